#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lindora {

// A colour as the layouts write it: 0x00BBGGRR, or 0x800000nn for the window
// system's colour number nn.
struct Color {
    std::uint32_t value = 0;

    bool isSystem() const { return (value & 0x80000000u) != 0; }
    int systemIndex() const { return static_cast<int>(value & 0xFFu); }
    int red() const { return static_cast<int>(value & 0xFFu); }
    int green() const { return static_cast<int>((value >> 8) & 0xFFu); }
    int blue() const { return static_cast<int>((value >> 16) & 0xFFu); }

    bool operator==(const Color&) const = default;
};

// The system colours that stand in where a layout stores no colour.
namespace SystemColor {
inline constexpr Color Window{0x80000005u};
inline constexpr Color WindowText{0x80000008u};
inline constexpr Color ButtonFace{0x8000000Fu};
inline constexpr Color ButtonText{0x80000012u};
} // namespace SystemColor

std::optional<Color> parseColor(std::string_view text);

} // namespace lindora
