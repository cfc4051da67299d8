/*
 * Reads pictures.txt into a map keyed by name, one picture per line: name, format, width, height
 * and an optional hot spot.
 */
#include "PictureCatalog.h"

#include <sstream>
#include <stdexcept>

namespace lindora {

std::string PictureInfo::resourcePath() const
{
    const bool withAlpha = format == "cur" || format == "ico";
    // Cursors and icons are embedded as PNG, so a picture "x" in format ico resolves to
    // ":/pictures/x.png"; other formats keep their own extension.
    return ":/pictures/" + name + "." + (withAlpha ? std::string("png") : format);
}

PictureCatalog PictureCatalog::parse(const std::string& text)
{
    PictureCatalog catalog;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        PictureInfo info;
        // A line missing any of the four required fields, or with a non-numeric size, is skipped
        // without error.
        if (!(fields >> info.name >> info.format >> info.width >> info.height))
            continue;
        // A missing hot spot leaves 0, 0. A later line with the same name replaces the earlier
        // one.
        fields >> info.hotX >> info.hotY;
        catalog.m_pictures[info.name] = info;
    }
    return catalog;
}

const PictureInfo* PictureCatalog::find(const std::string& name) const
{
    const auto found = m_pictures.find(name);
    return found == m_pictures.end() ? nullptr : &found->second;
}

const PictureInfo& PictureCatalog::at(const std::string& name) const
{
    if (const PictureInfo* info = find(name))
        return *info;
    throw std::out_of_range("no picture named " + name);
}

} // namespace lindora
