/*
 * Shows one runtime form as a top-level Qt window. The constructor applies the layout's flags,
 * size, icon and font, creates a child widget for each windowed element keyed by name, then syncs.
 * sync does nothing while the form's revision is unchanged; otherwise it moves, shows and
 * refreshes every child. Clicks and close requests go through the front end's deliverTo with
 * name-plus-instance references, so they are dropped if the form has since gone. The form is
 * looked up anew for each use, so a window outliving its form paints nothing.
 */
#include "FormWindow.h"

#include "Captions.h"
#include "Fonts.h"
#include "FrontEnd.h"
#include "Palette.h"
#include "Pictures.h"
#include "runtime/Runtime.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace lindora::qt {

namespace {

// A picture box: a child window that shows its picture and the windowless
// elements placed inside it. It lies in the window or in another picture box.
class PictureBoxCanvas : public Canvas {
public:
    PictureBoxCanvas(FrontEnd& frontEnd, FormWindow& window, const Element& box, QWidget* parent)
        : Canvas(frontEnd, box.name(), parent)
        , m_window(window)
    {
    }

    Form* form() const override { return m_window.form(); }

protected:
    void paintBackground(QPainter& painter) override
    {
        painter.fillRect(rect(), toQColor(SystemColor::ButtonFace));
        Form* shown = form();
        // The box is looked up by name on every paint; without a form or element, only the button
        // face fill is drawn.
        const Element* box = shown ? shown->findElement(container()) : nullptr;
        if (box && !box->picture().empty())
            painter.drawPixmap(0, 0, frontEnd().pictures().pixmap(box->picture()));
    }

private:
    FormWindow& m_window;
};

QString displayText(const std::string& text)
{
    // Each CRLF becomes a single line break in the text box.
    return QString::fromStdString(text).replace("\r\n", "\n");
}

// Sets the chosen background role plus both text roles, so one helper serves buttons, text boxes
// and list boxes.
void setColors(QWidget* widget, QPalette::ColorRole background, QColor back, QColor fore)
{
    QPalette palette = widget->palette();
    palette.setColor(background, back);
    palette.setColor(QPalette::Text, fore);
    palette.setColor(QPalette::ButtonText, fore);
    widget->setPalette(palette);
}

} // namespace

FormWindow::FormWindow(FrontEnd& frontEnd, Form& form)
    : Canvas(frontEnd, {})
    , m_form(FormRef::of(form))
{
    setUpWindow(form.layout());
    // Children must exist before the first sync, which walks m_children.
    createChildren(form);
    sync(form);
}

Form* FormWindow::form() const
{
    // Null once this instance of the form is unloaded, even if one with the same name is loaded
    // again.
    return m_form.find(frontEnd().runtime());
}

void FormWindow::setUpWindow(const FormLayout& layout)
{
    setWindowTitle(QString::fromStdString(layout.caption));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint;
    // The close button appears only when the layout asks for it, and min/max buttons only for a
    // sizable border.
    if (layout.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    if (layout.border == Border::Sizable)
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);

    const QRect client = toPixels(layout.client);
    if (layout.border == Border::Fixed)
        setFixedSize(client.size());
    else
        resize(client.size());
    // Start-up position 3 leaves the place to the window system.
    if (layout.startUpPosition != 3)
        setGeometry(client);

    if (!layout.icon.empty())
        setWindowIcon(QIcon(frontEnd().pictures().pixmap(layout.icon)));
    setFont(toQFont(layout.font));
}

void FormWindow::createChildren(Form& form)
{
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const auto& element : form.elements()) {
        if (!isWindowed(element->kind()))
            continue;
        QWidget* child = createChild(*element);
        m_children[element->name()] = child;
        tabOrder.emplace_back(element->design().tabIndex, child);
    }
    // Windowed elements keep their stored stacking order: the earlier one on top.
    for (auto child = tabOrder.rbegin(); child != tabOrder.rend(); ++child)
        child->second->raise();
    // The stable sort keeps stored order among equal tab indices; focus then goes to the lowest.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    if (!tabOrder.empty())
        tabOrder.front().second->setFocus();
}

QWidget* FormWindow::createChild(Element& element)
{
    const ElementLayout& design = element.design();
    QWidget* parent = this;
    // A container is used only if it was created earlier in the element list; otherwise the widget
    // sits directly on the window.
    if (!design.container.empty() && m_children.contains(design.container))
        parent = m_children[design.container];

    QWidget* widget = nullptr;
    switch (element.kind()) {
    case ElementKind::CommandButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(true); // Enter on the focused button clicks it, as Space does
        if (design.backColor) {
            setColors(button, QPalette::Button, toQColor(*design.backColor),
                      toQColor(SystemColor::ButtonText));
        }
        // The element is captured by reference rather than by pointer, so a click arriving after
        // the form is unloaded is dropped.
        connect(button, &QPushButton::clicked, this, [this, clicked = ElementRef::of(element)] {
            frontEnd().deliverTo(clicked, [](Runtime& runtime, Element& button) {
                runtime.click(button);
            });
        });
        widget = button;
        break;
    }
    case ElementKind::TextBox: {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        // With a horizontal scroll bar, lines run on instead of wrapping.
        const bool horizontal = design.scrollBars & 1;
        box->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        box->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(design.scrollBars & 2 ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
        box->document()->setDocumentMargin(2);
        // The system colours stand in when the design gives no colour.
        setColors(box, QPalette::Base, toQColor(design.backColor, SystemColor::Window),
                  toQColor(design.foreColor, SystemColor::WindowText));
        widget = box;
        break;
    }
    case ElementKind::ListBox: {
        auto* list = new QListWidget(parent);
        setColors(list, QPalette::Base, toQColor(design.backColor, SystemColor::Window),
                  toQColor(design.foreColor, SystemColor::WindowText));
        widget = list;
        break;
    }
    case ElementKind::PictureBox:
        widget = new PictureBoxCanvas(frontEnd(), *this, element, parent);
        break;
    default:
        // Other kinds get no widget here.
        return nullptr;
    }
    widget->setObjectName(QString::fromStdString(element.name()));
    widget->setFont(toQFont(design.font));
    return widget;
}

void FormWindow::syncChild(QWidget* widget, const Element& element)
{
    widget->setGeometry(toPixels(element.rect()));
    widget->setVisible(element.visible());
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // The caption is rewrapped on every sync, because the button's width may have changed with
        // its rectangle.
        button->setText(buttonCaption(button->font(), button->width(), element.caption()));
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        // Caching the shown text avoids replacing the document, and with it the scroll position,
        // when the text is unchanged.
        std::string& shown = m_shownTexts[element.name()];
        if (shown != element.text()) {
            shown = element.text();
            box->setPlainText(displayText(shown));
        }
    } else {
        // List boxes and picture boxes only repaint.
        widget->update();
    }
}

void FormWindow::sync(Form& form)
{
    // m_revision starts at all ones, so the first sync always runs.
    if (form.revision() == m_revision)
        return;
    m_revision = form.revision();
    for (const auto& [name, widget] : m_children)
        syncChild(widget, form.element(name));
    update();
}

void FormWindow::paintBackground(QPainter& painter)
{
    Form* shown = form();
    if (!shown)
        return;
    // A form with no back colour falls back to the button face colour.
    painter.fillRect(rect(), toQColor(shown->backColor(), SystemColor::ButtonFace));
    if (!shown->picture().empty())
        painter.drawPixmap(0, 0, frontEnd().pictures().pixmap(shown->picture()));
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The runtime decides: the window goes away when its form is unloaded or the game ends.
    event->ignore();
    // Ignoring the event keeps the window open until the runtime's sync removes it.
    frontEnd().deliverTo(m_form, [](Runtime& runtime, Form& form) { runtime.closeBox(form); });
}

} // namespace lindora::qt
