#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

ShellHandler& InstalledHandler()
{
    static ShellHandler handler;
    return handler;
}

} // namespace

ShellHandler SetShellHandler(ShellHandler handler)
{
    ShellHandler previous = std::move(InstalledHandler());
    InstalledHandler() = std::move(handler);
    return previous;
}

bool ShellOpen(const QUrl& address)
{
    if (const ShellHandler& handler = InstalledHandler())
        return handler(address);
    return QDesktopServices::openUrl(address);
}
