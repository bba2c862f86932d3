#pragma once

#include "win_types.h"

#include <Qt>

class QObject;

// What a notification handler receives: which control sent it and what happened.
struct NMHDR
{
    int idFrom;
    int code;
};
using LRESULT = long;

// Notification codes of the controls. A command (a click, a menu item or an accelerator key)
// has the code 0.
enum Notification : int {
    BN_CLICKED = 0,
    EN_SETFOCUS,
    EN_KILLFOCUS,
    NM_SETFOCUS,
    NM_RELEASEDCAPTURE,
    DTN_DATETIMECHANGE,
    MCN_SELCHANGE,
    MCN_SELECT,
};

// Keyboard messages as the dialog's key handling and the accelerator table see them.
constexpr int WM_KEYDOWN = 0x0100;
constexpr int WM_SYSKEYDOWN = 0x0104; // a key pressed with Alt held

constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F6 = 0x75;
constexpr int VK_F7 = 0x76;
constexpr int VK_F8 = 0x77;
constexpr int VK_F9 = 0x78;
constexpr int VK_F10 = 0x79;

struct MSG
{
    QObject* target; // the widget the key was sent to
    int message;     // WM_KEYDOWN or WM_SYSKEYDOWN
    int wParam;      // the virtual key: a digit or capital letter as its character, or a VK_ code
    Qt::KeyboardModifiers modifiers;
};

// Message box types and answers.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;

// System menu commands besides the program's own.
constexpr int SC_MINIMIZE = 0xF020;
constexpr int SC_CLOSE = 0xF060;
