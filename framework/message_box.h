#pragma once

#include "afx_types.h"

#include <functional>

class QString;

// Shows text in a modal message box with the application's title as caption; returns the
// button pressed. The answer can come from a replacement instead (tests answer OK at once).
int AfxMessageBox(const QString& text, unsigned type = MB_OK);

using MessageBoxHandler = std::function<int(const QString& text, unsigned type)>;
// Installs a replacement for the real box; an empty one restores it. Returns the one before.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
