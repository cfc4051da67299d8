#pragma once

#include "InputTarget.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <string>

class QMimeData;

namespace lindora {
class Element;
class Form;
struct RectTwips;
struct FormLayout;
} // namespace lindora

namespace lindora::qt {

class FrontEnd;

// A surface that shows the windowless elements of one container of a form (the
// window's client area, or a picture box) and turns the mouse over it into
// clicks, drags and drops for the runtime.
class Canvas : public QWidget {
public:
    Canvas(FrontEnd& frontEnd, std::string container, QWidget* parent = nullptr);

    // What a drag of an item carries from one window to another.
    static constexpr const char* DragFormat = "application/x-lindora-element";
    static QMimeData* dragData(const ElementRef& dragged);

    static int toPixels(float twips); // the nearest pixel
    static QRect toPixels(const RectTwips& rect);
    static float toTwips(int pixels);

    virtual Form* form() const = 0;
    const std::string& container() const { return m_container; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    virtual void paintBackground(QPainter& painter) = 0;
    FrontEnd& frontEnd() const { return m_frontEnd; }

private:
    void paintElement(QPainter& painter, const Element& element);
    Element* elementAt(QPoint position) const;
    void updateCursor(QPoint position);
    void startDrag(Element& element);

    FrontEnd& m_frontEnd;
    std::string m_container;
    std::string m_pressed; // the element under the last press, for its click
    bool m_dragCandidate = false;
    QPoint m_pressPosition;
};

} // namespace lindora::qt
