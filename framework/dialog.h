#pragma once

#include "afx_types.h"
#include "dialog_template.h"
#include "wnd.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

class COleDateTime;
class FocusMark;
class QButtonGroup;
class QMenuBar;

// The direction and the state of one data exchange.
class CDataExchange
{
public:
    CDataExchange(class CDialog* dialog, BOOL saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate)
    { }
    // Ends the exchange: the controls after the failed one are not exchanged.
    [[noreturn]] void Fail();

    class CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate; // TRUE reads controls into members, FALSE writes members to controls
};

void DDX_Check(CDataExchange* pDX, int id, BOOL& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
void DDX_Radio(CDataExchange* pDX, int id, int& index);
// The same for a choice named by an enumeration whose values count the buttons from 0.
template<typename Choice>
requires std::is_enum_v<Choice>
void DDX_Radio(CDataExchange* pDX, int id, Choice& choice)
{
    int index = static_cast<int>(choice);
    DDX_Radio(pDX, id, index);
    choice = static_cast<Choice>(index);
}
void DDX_DateTimeCtrl(CDataExchange* pDX, int id, COleDateTime& value);
void DDX_MonthCalCtrl(CDataExchange* pDX, int id, COleDateTime& value);
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// Reads int text as "%d" does: leading white space, an optional sign and digits; anything
// after the digits is ignored. False when there are no digits or the number is beyond int.
bool ScanInt(const QString& text, int& value);

// What a push button keeps between its frame and its text, both sides together: its frame and
// the style's margin, so that no text touches the frame.
int ButtonTextPadding(const QPushButton& button);

// A modal dialog built from a template. Controls are children of the dialog in template order,
// found again by id; notifications from them reach OnCommand and OnNotify.
class CDialog : public QDialog
{
public:
    CDialog(const DialogTemplate& dialogTemplate, QWidget* parent);
    ~CDialog() override;

    // Creates the window and its controls and runs OnInitDialog; DoModal does this and then
    // runs the dialog until it ends. A dialog with an owner is modal to it; one without is a
    // main window of its own. A dialog ended while OnInitDialog runs ends as soon as it starts.
    void Create();
    int DoModal();
    void done(int result) override;

    QWidget* GetDlgItem(int id) const;
    // Gives a label or a button whose text changed the room it needs: from its place in the
    // template it grows into free space, as at the start.
    void FitText(int id);
    // The days a date picker or month calendar offers; a value outside them is not shown.
    void SetDateRange(int id, const COleDateTime& first, const COleDateTime& last);
    // What a screen reader says for a control, also for the part of it that takes the focus.
    void SetAccessibleName(int id, const QString& name, const QString& toolTip = QString());
    // The radio buttons of the group that starts at id, in template order.
    std::vector<class QRadioButton*> RadioGroup(int firstId) const;
    int GetDlgCtrlID(const QWidget* widget) const; // the id of the control a widget belongs to
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // The program's own prompt about a control was answered: the control gains the focus anew,
    // also where the window system quietly gave it back. Leaving for the prompt was no leaving
    // of the window.
    void FocusAfterPrompt(QWidget* control);

    // The dialog's key handling before the focused control sees a key: the accelerator step
    // (through the application) and Tab. True when the key went no further.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // A command (click, menu item, accelerator key) or a notification of a control.
    // The base ends the dialog for IDOK and IDCANCEL.
    virtual void OnCommand(int id);
    virtual void OnNotify(int code, int id) { (void)code, (void)id; }
    virtual void OnSysCommand(unsigned id, long param);
    virtual void OnOK() { QDialog::accept(); }
    virtual void OnCancel() { QDialog::reject(); }

    QMenuBar* MenuBar() const { return m_menuBar; }
    void SetMenuBar(QMenuBar* menuBar);
    // The window commands and the program's own items, offered from a right click on the
    // dialog's background and Alt+Space.
    void AppendSystemMenuItem(int id, const QString& text);
    void ShowSystemMenu(const QPoint& globalPosition);

    // Pixels of a length in dialog units, from the dialog font's average character size.
    QRect DialogUnitsToPixels(int x, int y, int cx, int cy) const;

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX) { (void)pDX; }
    // The control of an owner-drawn button of the template: the dialog's own, which draws
    // itself and takes the template's place, text and order; a plain push button by default.
    virtual QPushButton* OwnerDrawnButton(int id);

    void reject() override { OnCancel(); }
    void accept() override { OnOK(); }
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QWidget* CreateControl(const ControlTemplate& control);
    void FitText(QWidget* widget, const ControlTemplate& control);
    bool HasRoomFor(const QWidget* widget, const QRect& place) const;
    void ConnectNotifications(QWidget* widget, const ControlTemplate& control);
    void FocusNextTabStop(QWidget* from, bool forward);
    void OnFocusChanged(QWidget* old, QWidget* now);
    void NotifyFocusGained(QWidget* widget);
    int CalendarIdOf(const QWidget* widget) const; // 0 for a widget of no calendar
    int RunAsMainWindow();
    static QSize BaseUnits(const QFont& font);

    const DialogTemplate& m_template;
    QSize m_baseUnits;                           // measured once: the font does not change
    std::map<int, QPointer<QWidget>> m_controls; // a control the dialog owns as a member goes first
    QMenuBar* m_menuBar = nullptr;
    std::vector<std::pair<int, QString>> m_systemMenuItems;
    bool m_created = false;
    bool m_ended = false;
    int m_menuBarHeight = 0;
    QPointer<QWidget> m_focusWhenLeft; // the control that had the focus when the window lost it
    FocusMark* m_focusMark = nullptr;  // made for a template with controls that need one
};
