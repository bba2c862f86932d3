#pragma once

#include "dialog.h"

#include <QString>

// Every control of the dialog inside it, none on another or on a group box's title, no text
// across a group box's frame.
void ExpectControlsApart(const CDialog& dlg);
// No text of a label, a button or a group box's title wider than its control.
void ExpectTextsWhole(const CDialog& dlg);
// No two controls of the dialog, labels and buttons, with the same access key: Alt and the
// letter reach one control, not each in turn.
void ExpectAccessKeysApart(const CDialog& dlg);
// Where a test run leaves its screenshots, for a look at the layout.
QString ScreenshotPath(const QString& name);
