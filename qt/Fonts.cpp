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

QString fontFamilyFor(const std::string& layoutName)
{
    // Each stand-in keeps the character of the face it replaces.
    static const std::map<std::string, QString> families{
        {"Kristen ITC", "Comic Neue"},         // a playful hand
        {"Harrington", "URW Bookman"},         // a decorative serif
        {"Square721 BdEx BT", "URW Gothic"},   // a wide bold sans
        {"Orator10 BT", "Nimbus Mono PS"},     // a typewriter face
        {"NewsGoth Dm BT", "Nimbus Sans"},     // a grotesque
        {"MS Sans Serif", "Liberation Sans"},  // a plain sans
    };
    const auto found = families.find(layoutName);
    return found == families.end() ? QStringLiteral("Liberation Sans") : found->second;
}

QFont toQFont(const FontSpec& layoutFont)
{
    QFont font(fontFamilyFor(layoutFont.name));
    font.setPixelSize(int(std::lround(layoutFont.size * 96.0 / 72.0)));
    font.setBold(layoutFont.bold);
    return font;
}

} // namespace lindora::qt
