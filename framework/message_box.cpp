#include "message_box.h"

#include "program_text.h"
#include "win_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <utility>

namespace {

MessageBoxHandler& InstalledHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

// A stop icon for errors, an information icon for news; otherwise the framework's exclamation,
// also for a plain message.
QMessageBox::Icon IconFor(unsigned type)
{
    switch (type & 0xF0) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::Warning;
    }
}

} // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(InstalledHandler(), std::move(handler));
}

int AfxMessageBox(const QString& text, unsigned type)
{
    if (const MessageBoxHandler& handler = InstalledHandler())
        return handler(text, type);
    QWidget* owner = QApplication::activeWindow();
    const CWinApp* app = AfxGetApp();
    const QString caption = app && app->m_pszAppName ? ProgramText(app->m_pszAppName)
                                                     : QApplication::applicationName();
    QMessageBox box(IconFor(type), caption, text, QMessageBox::Ok, owner);
    box.exec();
    // A closed modal does not give the activation back by itself.
    if (owner)
        QApplication::setActiveWindow(owner);
    return IDOK;
}
