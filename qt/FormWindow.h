#pragma once

#include "Canvas.h"
#include "InputTarget.h"

#include <QString>
#include <cstdint>
#include <map>
#include <string>

namespace lindora::qt {

// One loaded form as a real top-level window: its caption, client rectangle,
// border, backdrop, its windowless elements painted in stacking order and its
// windowed ones (buttons, text boxes, list boxes, picture boxes) as child widgets.
class FormWindow : public Canvas {
public:
    FormWindow(FrontEnd& frontEnd, Form& form);

    Form* form() const override;
    const FormRef& formRef() const { return m_form; }
    std::uint64_t instance() const { return m_form.instance; }

    // Brings the window up to date with its form.
    void sync(Form& form);

protected:
    void paintBackground(QPainter& painter) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpWindow(const FormLayout& layout);
    void createChildren(Form& form);
    QWidget* createChild(Element& element);
    void syncChild(QWidget* widget, const Element& element);

    FormRef m_form;
    std::uint64_t m_revision = ~std::uint64_t(0);
    std::map<std::string, QWidget*> m_children;
    std::map<std::string, std::string> m_shownTexts;
};

} // namespace lindora::qt
