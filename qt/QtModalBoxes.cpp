#include "QtModalBoxes.h"

#include <QInputDialog>
#include <QMessageBox>

namespace lindora::qt {

void QtModalBoxes::message(const std::string& title, const std::string& prompt)
{
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(prompt));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::string QtModalBoxes::input(const std::string& title, const std::string& prompt)
{
    QInputDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

} // namespace lindora::qt
