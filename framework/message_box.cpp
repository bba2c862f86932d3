#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

MessageBoxHandler& InstalledHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon IconFor(unsigned type)
{
    switch (type & 0xF0) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    default:
        return QMessageBox::Warning; // the framework's own icon for a plain message
    }
}

} // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = std::move(InstalledHandler());
    InstalledHandler() = std::move(handler);
    return previous;
}

int AfxMessageBox(const QString& text, unsigned type)
{
    if (const MessageBoxHandler& handler = InstalledHandler())
        return handler(text, type);
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(
        IconFor(type), QApplication::applicationDisplayName(), text, QMessageBox::Ok, owner);
    box.exec();
    // A closed modal does not give the activation back by itself.
    if (owner)
        QApplication::setActiveWindow(owner);
    return IDOK;
}
