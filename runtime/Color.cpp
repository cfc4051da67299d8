/*
 * Parses a colour written in hexadecimal, with or without a 0x prefix.
 */
#include "Color.h"

#include <charconv>

namespace lindora {

std::optional<Color> parseColor(std::string_view text)
{
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Empty text, characters left after the digits, and values wider than 32 bits all give no
    // colour. "0x8000000F" gives system colour 15.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return Color{value};
}

} // namespace lindora
