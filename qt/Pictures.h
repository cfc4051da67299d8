#pragma once

#include "runtime/Layout.h"
#include "runtime/PictureCatalog.h"

#include <QCursor>
#include <QPixmap>
#include <map>
#include <string>

namespace lindora::qt {

// The embedded pictures, decoded once, and the game's cursors with their hot spots.
class Pictures {
public:
    explicit Pictures(const PictureCatalog& catalog) : m_catalog(catalog) {}

    const QPixmap& pixmap(const std::string& name);
    QCursor cursor(CursorKind kind);

private:
    const PictureCatalog& m_catalog;
    std::map<std::string, QPixmap> m_pixmaps;
};

} // namespace lindora::qt
