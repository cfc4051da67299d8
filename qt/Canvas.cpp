/*
 * Draws the windowless elements of one container of a form and turns mouse input over them into
 * clicks and drag-and-drop for the runtime. A subclass supplies the form and the background;
 * painting walks the form's elements last to first and skips those of other containers. A press
 * remembers the element's name: a release over the same element becomes a click, while moving far
 * enough first turns the press into a drag carrying the element as text in DragFormat. Clicks and
 * drops go through the front end's deliverTo, which hands the runtime's own element or form to the
 * action.
 */
#include "Canvas.h"

#include "Captions.h"
#include "Fonts.h"
#include "FrontEnd.h"
#include "Palette.h"
#include "Pictures.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

namespace lindora::qt {

namespace {

// Reads back what dragData wrote, "form/element/instance": exactly three parts with a numeric
// third, e.g. "a/b/2" gives form a, element b, instance 2; anything else, a name holding '/'
// included, gives nullopt.
std::optional<ElementRef> decodeDragged(const QByteArray& data)
{
    const QList<QByteArray> parts = data.split('/');
    bool isNumber = false;
    const std::uint64_t instance = parts.size() == 3 ? parts[2].toULongLong(&isNumber) : 0;
    if (!isNumber)
        return std::nullopt;
    return ElementRef{{parts[0].toStdString(), instance}, parts[1].toStdString()};
}

// The outline that follows the mouse while an item is dragged.
QPixmap dragOutline(QSize size)
{
    // At least 4 by 4 so a zero-sized element still gets a visible frame; the rect is inset by 1
    // so the 2-pixel pen isn't cut off at the edges.
    QPixmap outline(size.expandedTo(QSize(4, 4)));
    outline.fill(Qt::transparent);
    QPainter painter(&outline);
    painter.setPen(QPen(Qt::black, 2, Qt::DotLine));
    painter.drawRect(QRectF(outline.rect()).adjusted(1, 1, -1, -1));
    return outline;
}

} // namespace

QMimeData* Canvas::dragData(const ElementRef& dragged)
{
    // The caller owns the result; startDrag hands it to QDrag, which takes ownership.
    auto* data = new QMimeData;
    data->setData(DragFormat,
                  QByteArray::fromStdString(dragged.form.form + "/" + dragged.element + "/"
                                            + std::to_string(dragged.form.instance)));
    return data;
}

Canvas::Canvas(FrontEnd& frontEnd, std::string container, QWidget* parent)
    : QWidget(parent)
    , m_frontEnd(frontEnd)
    , m_container(std::move(container))
{
    // Mouse tracking delivers moves with no button held, which the cursor updates need.
    setMouseTracking(true);
    setAcceptDrops(true);
}

int Canvas::toPixels(float twips)
{
    // std::lround rounds halves away from zero, so a value exactly half a pixel past a boundary
    // goes to the pixel farther from zero.
    return int(std::lround(twips / Runtime::TwipsPerPixel));
}

QRect Canvas::toPixels(const RectTwips& rect)
{
    return QRect(toPixels(rect.left), toPixels(rect.top), toPixels(rect.width),
                 toPixels(rect.height));
}

float Canvas::toTwips(int pixels)
{
    // the middle of the pixel
    return float(pixels * Runtime::TwipsPerPixel + Runtime::TwipsPerPixel / 2);
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    Form* shown = form();
    if (!shown)
        return;
    const auto& elements = shown->elements();
    // Walking back to front paints the list's first element last, on top of the rest.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if ((*element)->visible() && (*element)->container() == m_container
            && !isWindowed((*element)->kind()))
            paintElement(painter, **element);
    }
}

void Canvas::paintElement(QPainter& painter, const Element& element)
{
    const QRect rect = toPixels(element.rect());
    switch (element.kind()) {
    case ElementKind::Image:
        if (!element.picture().empty()) {
            const QPixmap& picture = m_frontEnd.pictures().pixmap(element.picture());
            // Unstretched pictures are drawn at their own size from the element's top-left corner,
            // not scaled into its rect.
            if (element.stretch())
                painter.drawPixmap(rect, picture);
            else
                painter.drawPixmap(rect.topLeft(), picture);
        }
        break;
    case ElementKind::Label: {
        const ElementLayout& design = element.design();
        painter.fillRect(rect, toQColor(design.backColor, SystemColor::ButtonFace));
        painter.setPen(toQColor(design.foreColor, SystemColor::ButtonText));
        painter.setFont(toQFont(design.font));
        drawLabelCaption(painter, rect, QString::fromStdString(element.caption()));
        break;
    }
    case ElementKind::Line: {
        const ElementLayout& design = element.design();
        // The design's endpoints are converted one by one, so a line is placed by its own
        // coordinates rather than by the element's rect.
        painter.setPen(QPen(toQColor(SystemColor::WindowText), 1));
        painter.drawLine(toPixels(design.x1), toPixels(design.y1), toPixels(design.x2),
                         toPixels(design.y2));
        break;
    }
    default:
        break;
    }
}

Element* Canvas::elementAt(QPoint position) const
{
    Form* shown = form();
    return shown ? shown->elementAt(toTwips(position.x()), toTwips(position.y()), m_container)
                 : nullptr;
}

void Canvas::updateCursor(QPoint position)
{
    Form* shown = form();
    if (!shown)
        return;
    const Element* element = elementAt(position);
    // An element's own cursor wins unless it is Arrow; then, as over an empty spot, the form's
    // cursor shows.
    const CursorKind kind = element && element->cursor() != CursorKind::Arrow
        ? element->cursor()
        : shown->layout().cursor;
    setCursor(m_frontEnd.pictures().cursor(kind));
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Element* element = elementAt(event->position().toPoint());
    // Kept by name and looked up again on release or drag; an empty name means the press hit
    // nothing.
    m_pressed = element ? element->name() : std::string();
    m_dragCandidate = element && m_frontEnd.runtime().canDrag(*element);
    m_pressPosition = event->position().toPoint();
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    updateCursor(position);
    if (!m_dragCandidate || !(event->buttons() & Qt::LeftButton))
        return;
    // Until the pointer travels the platform's drag distance, the press may still become a click.
    if ((position - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    // Both are cleared before dragging, so the later release delivers no click; canDrag is asked
    // again of the element found afresh by name.
    m_dragCandidate = false;
    const std::string pressed = std::exchange(m_pressed, {});
    Form* shown = form();
    Element* element = shown ? shown->findElement(pressed) : nullptr;
    if (element && m_frontEnd.runtime().canDrag(*element))
        startDrag(*element);
}

void Canvas::startDrag(Element& element)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData(ElementRef::of(element)));
    drag->setPixmap(dragOutline(toPixels(element.rect()).size()));
    // The hot spot keeps the outline where the press grabbed the element.
    drag->setHotSpot(m_pressPosition - toPixels(element.rect()).topLeft());
    FrontEnd& frontEnd = m_frontEnd; // this canvas may be gone once the drop is handled
    drag->exec(Qt::MoveAction);
    frontEnd.afterInput();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragCandidate = false;
    const std::string pressed = std::exchange(m_pressed, {});
    Element* element = elementAt(event->position().toPoint());
    // A click needs the release over the element the press hit, compared by name; a release after
    // a drag began finds pressed empty.
    if (!element || pressed.empty() || element->name() != pressed)
        return;
    m_frontEnd.deliverTo(ElementRef::of(*element),
                         [](Runtime& runtime, Element& clicked) { runtime.click(clicked); });
}

void Canvas::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(DragFormat))
        event->acceptProposedAction();
}

void Canvas::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(DragFormat))
        event->acceptProposedAction();
}

void Canvas::dropEvent(QDropEvent* event)
{
    const std::optional<ElementRef> dragged = decodeDragged(event->mimeData()->data(DragFormat));
    const Form* target = form();
    // A drop with foreign data, or onto a canvas showing no form, is left unaccepted.
    if (!dragged || !target)
        return;
    event->acceptProposedAction();
    const QPoint position = event->position().toPoint();
    m_frontEnd.deliverTo(FormRef::of(*target), [&](Runtime& runtime, Form& target) {
        // A source no longer found drops nothing; the coordinates are the centre of the drop pixel
        // within this canvas's container.
        if (Element* source = dragged->find(runtime)) {
            runtime.drop(*source, target, toTwips(position.x()), toTwips(position.y()),
                         m_container);
        }
    });
}

} // namespace lindora::qt
