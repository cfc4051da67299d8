#include "Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <cmath>
#include <map>

namespace lindora::qt {

void registerBundledFonts()
{
    const QDir fonts(":/fonts");
    for (const QString& file : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

BundledFace bundledFaceFor(const FontSpec& layoutFont)
{
    // Each stand-in keeps the character of the face it replaces. The faces
    // that come in one cut only are drawn in that cut whatever weight the
    // layout stores: the wide face, for one, is bold by its very name.
    static const std::map<std::string, BundledFace, std::less<>> singleCut{
        {"Kristen ITC", {"Lindora Playful", QFont::Bold}},           // a playful hand
        {"Harrington", {"Lindora Ornate", QFont::Bold}},             // a decorative serif
        {"Square721 BdEx BT", {"Lindora Wide", QFont::DemiBold}},    // a wide bold sans
        {"Orator10 BT", {"Lindora Typewriter", QFont::Bold}},        // a typewriter face
        {"NewsGoth Dm BT", {"Lindora Grotesque", QFont::Normal}},    // a grotesque
    };
    if (const auto found = singleCut.find(layoutFont.name); found != singleCut.end())
        return found->second;
    // The dialog font, and the fallback for any other name: a plain sans in two cuts.
    return {"Lindora Sans", layoutFont.bold ? QFont::Bold : QFont::Normal};
}

QFont toQFont(const FontSpec& layoutFont)
{
    const BundledFace face = bundledFaceFor(layoutFont);
    QFont font(face.family);
    font.setPixelSize(int(std::lround(layoutFont.size * 96.0 / 72.0)));
    font.setWeight(face.weight);
    return font;
}

} // namespace lindora::qt
