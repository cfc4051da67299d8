/*
 * Decodes each picture from its resource path the first time it is asked for and keeps it. Cursors
 * are built from those cached pixmaps and the catalog's hot spots.
 */
#include "Pictures.h"

namespace lindora::qt {

const QPixmap& Pictures::pixmap(const std::string& name)
{
    auto found = m_pixmaps.find(name);
    // An unknown name makes at() throw before anything is cached. Map entries never move, so the
    // returned reference lasts as long as this object.
    if (found == m_pixmaps.end()) {
        const QString path = QString::fromStdString(m_catalog.at(name).resourcePath());
        found = m_pixmaps.emplace(name, QPixmap(path)).first;
    }
    return found->second;
}

QCursor Pictures::cursor(CursorKind kind)
{
    const char* name = nullptr;
    switch (kind) {
    case CursorKind::Look: name = "cursor_look"; break;
    case CursorKind::Take: name = "cursor_take"; break;
    case CursorKind::Talk: name = "cursor_talk"; break;
    case CursorKind::Walk: name = "cursor_walk"; break;
    case CursorKind::Crosshair: name = "cursor_crosshair"; break;
    // The arrow is the system cursor and needs no picture.
    case CursorKind::Arrow: return QCursor(Qt::ArrowCursor);
    }
    const PictureInfo& info = m_catalog.at(name);
    return QCursor(pixmap(name), info.hotX, info.hotY);
}

} // namespace lindora::qt
