#include "win_app.h"

#include "dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

namespace {

CWinApp* theApp = nullptr;

constexpr Qt::KeyboardModifiers kCountedModifiers
    = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Cut, copy, paste, select all and undo belong to the text field that has the focus, before any
// accelerator with the same key: Ctrl+X there cuts. A date picker is no such field: a part of a
// date cut out is of no use, and Ctrl+X there is the table's.
bool EditsTheFocusedText(const QKeyEvent& key)
{
    const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    if (!edit || edit->isReadOnly())
        return false;
    for (const QKeySequence::StandardKey standard : { QKeySequence::Cut, QKeySequence::Copy,
             QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Undo }) {
        if (key.matches(standard))
            return true;
    }
    return false;
}

// The dialog that a menu or a message box was opened over, if any.
const CDialog* OwningDialog(const QWidget* window)
{
    for (const QWidget* parent = window->parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto* dialog = dynamic_cast<const CDialog*>(parent->window()))
            return dialog;
    }
    return nullptr;
}

} // namespace

CWinApp* AfxGetApp()
{
    return theApp;
}

int VirtualKeyOf(int qtKey)
{
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // the same character codes
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    default:
        return 0;
    }
}

BOOL TranslateAccelerator(CDialog* dialog, std::span<const ACCEL> table, const MSG* msg)
{
    if (!dialog || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    const Qt::KeyboardModifiers held = msg->modifiers & kCountedModifiers;
    for (const ACCEL& entry : table) {
        Qt::KeyboardModifiers wanted;
        if (entry.fVirt & ACCEL::FSHIFT)
            wanted |= Qt::ShiftModifier;
        if (entry.fVirt & ACCEL::FCONTROL)
            wanted |= Qt::ControlModifier;
        if (entry.key == msg->wParam && held == wanted) {
            dialog->OnCommand(entry.cmd);
            return TRUE;
        }
    }
    return FALSE;
}

CWinApp::CWinApp()
{
    theApp = this;
    qApp->installEventFilter(this);
}

CWinApp::~CWinApp()
{
    if (theApp == this)
        theApp = nullptr;
}

BOOL CWinApp::ProcessMessageFilter(int /*code*/, MSG* /*msg*/)
{
    return FALSE;
}

bool CWinApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_pMainWnd)
        return QObject::eventFilter(watched, event);
    // An unaccepted key comes here again for each parent of its widget; a key that was not
    // consumed the first time is not the second time either.
    auto* key = static_cast<QKeyEvent*>(event);
    const int virtualKey = VirtualKeyOf(key->key());
    if (virtualKey == 0 || EditsTheFocusedText(*key))
        return QObject::eventFilter(watched, event);
    MSG msg { watched, (key->modifiers() & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN,
        virtualKey, key->modifiers() };
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (auto* dialog = dynamic_cast<CDialog*>(window))
        return dialog->PreTranslateMessage(&msg);
    // A menu or message box of another dialog of the program keeps its keys, as that dialog.
    const CDialog* owner = OwningDialog(window);
    if (owner && owner != m_pMainWnd)
        return QObject::eventFilter(watched, event);
    if (qobject_cast<QMenu*>(window))
        return ProcessMessageFilter(MSGF_MENU, &msg);
    if (qobject_cast<QMessageBox*>(window))
        return ProcessMessageFilter(MSGF_MESSAGEBOX, &msg);
    return QObject::eventFilter(watched, event);
}

QString KeyText(const char* keys)
{
    return QKeySequence(QString::fromLatin1(keys), QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}
