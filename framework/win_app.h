#pragma once

#include "afx_types.h"

#include <QObject>
#include <QString>

#include <span>

class CDialog;

// One entry of an accelerator table: a key with exactly these modifiers becomes a command.
struct ACCEL
{
    enum : unsigned {
        FSHIFT = 1U << 0,
        FCONTROL = 1U << 1,
    };
    unsigned fVirt; // the modifiers held with the key, and no others
    int key;        // virtual key
    int cmd;
};

// Sends the command of the entry that msg matches to dialog. True when one matched.
BOOL TranslateAccelerator(CDialog* dialog, std::span<const ACCEL> table, const MSG* msg);

// The key code of a Qt key as the accelerator table and the dialog's key handling name it;
// 0 for keys they do not know.
int VirtualKeyOf(int qtKey);

// A key as a menu shows it ("Ctrl+S" written as Qt reads it), in the names of the user's
// language that Qt's own translation gives ("Strg+S").
QString KeyText(const char* keys);

// The application: runs the main window and sees every key press first. A key meant for the
// main dialog or one of its controls goes to the dialog's PreTranslateMessage; one pressed in a
// menu or a message box of the program goes to ProcessMessageFilter. A key either step
// consumes goes no further.
class CWinApp : public QObject
{
public:
    CWinApp();
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual BOOL ProcessMessageFilter(int code, MSG* msg);

    CDialog* m_pMainWnd = nullptr;
    // The caption of the program's message boxes. Windows carry their own titles: nothing is
    // added to them.
    const char* m_pszAppName = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The one application object.
CWinApp* AfxGetApp();

constexpr int MSGF_DIALOGBOX = 0;
constexpr int MSGF_MESSAGEBOX = 1;
constexpr int MSGF_MENU = 2;
