/*
 * Turns a layout Color into a QColor. An ordinary colour goes by its red, green and blue bytes; a
 * system colour goes by its number in a fixed table.
 */
#include "Palette.h"

#include <array>

namespace lindora::qt {

QColor toQColor(Color color)
{
    if (!color.isSystem())
        return QColor(color.red(), color.green(), color.blue());
    // The standard scheme's colours, by system colour number.
    static constexpr std::array<QRgb, 25> scheme{
        0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
        0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
        0xFFFFE1};
    const int index = color.systemIndex();
    // A system number past the table's 25 entries gives black instead of reading out of range.
    return index < int(scheme.size()) ? QColor(scheme[index]) : QColor(Qt::black);
}

QColor toQColor(std::optional<Color> color, Color fallback)
{
    return toQColor(color.value_or(fallback));
}

} // namespace lindora::qt
