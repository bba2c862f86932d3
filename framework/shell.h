#pragma once

#include <functional>

class QUrl;

// Hands an address to the desktop: a web page to the browser, a mailto: address to the mail
// program, a local file to its viewer. Never through a shell; the program does not wait. The
// desktop may be replaced (tests record the addresses instead).
bool ShellOpen(const QUrl& address);

using ShellHandler = std::function<bool(const QUrl& address)>;
// Installs a replacement for the desktop; an empty one restores it. Returns the one before.
ShellHandler SetShellHandler(ShellHandler handler);
