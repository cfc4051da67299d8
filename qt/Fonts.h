#pragma once

#include "runtime/Layout.h"

#include <QFont>
#include <QString>

namespace lindora::qt {

// Makes the fonts built into the program known to Qt. Call once, after the
// application object exists.
void registerBundledFonts();

// The face built into the program that stands in for a font the layouts name:
// its family, a name of the game's own that no installed font carries, and
// its weight.
struct BundledFace {
    QString family;
    QFont::Weight weight;
};
BundledFace bundledFaceFor(const FontSpec& layoutFont);

// A layout font at its point size on a 96 dpi screen, as the windows were laid out.
QFont toQFont(const FontSpec& layoutFont);

} // namespace lindora::qt
