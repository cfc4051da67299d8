#pragma once

#include "runtime/Layout.h"

#include <QFont>
#include <QString>

namespace lindora::qt {

// Makes the fonts built into the program known to Qt. Call once, after the
// application object exists.
void registerBundledFonts();

// The bundled face that stands in for a font the layouts name.
QString fontFamilyFor(const std::string& layoutName);

// A layout font at its point size on a 96 dpi screen, as the windows were laid out.
QFont toQFont(const FontSpec& layoutFont);

} // namespace lindora::qt
