#pragma once

#include <map>
#include <string>

namespace lindora {

struct PictureInfo {
    std::string name;
    std::string format; // jpg, bmp, cur or ico
    int width = 0;
    int height = 0;
    int hotX = 0; // a cursor's hot spot
    int hotY = 0;

    // Where the embedded picture lives among the program's resources.
    std::string resourcePath() const;
};

// The list of every picture of the game with its pixel size (pictures.txt).
class PictureCatalog {
public:
    static PictureCatalog parse(const std::string& text);

    const PictureInfo* find(const std::string& name) const;
    const PictureInfo& at(const std::string& name) const; // throws on an unknown name
    const std::map<std::string, PictureInfo>& all() const { return m_pictures; }

private:
    std::map<std::string, PictureInfo> m_pictures;
};

} // namespace lindora
