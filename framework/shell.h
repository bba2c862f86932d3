#pragma once

#include <functional>

class QUrl;

// What becomes of an address handed to the desktop: true when it was opened.
using ShellResult = std::function<void(bool opened)>;

// Hands an address to the desktop: a web page to the browser, a mailto: address to the mail
// program, a local file to its viewer. Never through a shell's parsing of the address; the
// program does not wait. An opener that cannot be started is reported at once; otherwise the
// result comes from the event loop once the desktop has answered, which for a viewer that keeps
// its opener waiting is when the viewer ends. A viewer still open when the program ends stays
// open. The desktop may be replaced (tests record the addresses); its answer is reported at once.
void ShellOpen(const QUrl& address, ShellResult result);

using ShellHandler = std::function<bool(const QUrl& address)>;
// Installs a replacement for the desktop; an empty one restores it. Returns the one before.
ShellHandler SetShellHandler(ShellHandler handler);
