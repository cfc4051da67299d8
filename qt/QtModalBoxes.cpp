/*
 * Shows the runtime's message and input boxes as modal Qt dialogs. Before each box is built it
 * calls the beforeOpen hook, if one was given.
 */
#include "QtModalBoxes.h"

#include <QInputDialog>
#include <QMessageBox>

namespace lindora::qt {

QtModalBoxes::QtModalBoxes(std::function<void()> beforeOpen)
    : m_beforeOpen(std::move(beforeOpen))
{
}

void QtModalBoxes::message(const std::string& title, const std::string& prompt)
{
    if (m_beforeOpen)
        m_beforeOpen();
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(prompt));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // exec() blocks until the user closes the box and runs a nested event loop meanwhile.
    box.exec();
}

// OK gives the typed text as it stands; Cancel, Escape and the close box give "".
std::string QtModalBoxes::input(const std::string& title, const std::string& prompt)
{
    if (m_beforeOpen)
        m_beforeOpen();
    QInputDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

} // namespace lindora::qt
