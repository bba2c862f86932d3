// How keys reach the main dialog: Enter moves on like Tab, the accelerator table turns keys
// with exactly its modifiers into commands before the focused control sees them, Escape ends
// the program.
#include "main_window.h"
#include "resource.h"
#include "shell.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <set>

namespace {

TEST_F(MainWindow, EnterMovesTheFocusOnAndRunsNoCommand)
{
    Item(IDC_INTERVAL)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Item(IDC_INTERVAL));
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_AGO));
    Press(Qt::Key_Enter); // the keypad's
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_LATER));
    Press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_AGO));
    ASSERT_TRUE(static_cast<QPushButton*>(Item(IDC_TODAY))->isDefault()) << "drawn as default";
    Item(IDC_TODAY)->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_SKIP_MONDAY));
    EXPECT_TRUE(dlg.commands.empty()) << "not even the default button";
    EXPECT_TRUE(dlg.isVisible()) << "Enter never closes the dialog";
}

TEST_F(MainWindow, AcceleratorsMatchExactlyTheirModifiers)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int command; // 0: none
    };
    const Case cases[] = {
        { "F1", Qt::Key_F1, Qt::NoModifier, ID_HELP_README },
        { "Ctrl+F1", Qt::Key_F1, Qt::ControlModifier, ID_HELP_README },
        { "Ctrl+S", Qt::Key_S, Qt::ControlModifier, ID_FILE_SAVE_DATES },
        { "Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, 0 },
        { "Shift+F7", Qt::Key_F7, Qt::ShiftModifier, 0 },
        { "Alt+F6", Qt::Key_F6, Qt::AltModifier, 0 },
        { "Ctrl+F7", Qt::Key_F7, Qt::ControlModifier, 0 },
        { "S alone", Qt::Key_S, Qt::NoModifier, 0 },
        { "F9", Qt::Key_F9, Qt::NoModifier, ID_EDIT_FOCUS_EDIT_BOX },
        { "Ctrl+3", Qt::Key_3, Qt::ControlModifier, IDC_BOTH_CALENDARS },
        { "Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, ID_TIME_INTERVAL_YEARS },
        { "Ctrl+F3", Qt::Key_F3, Qt::ControlModifier, ID_HELP_DONATE },
        { "F3", Qt::Key_F3, Qt::NoModifier, IDC_SUBSTITUTE },
    };
    // The read-me and the donation page go to a stand-in desktop, whose answer comes at once:
    // the real one's would come to a later test.
    const ShellHandler desktop = SetShellHandler([](const QUrl&) { return true; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item(IDC_CROSS_OPERATION)->setFocus();
        dlg.commands.clear();
        Press(c.key, c.modifiers);
        const std::vector<int> expected
            = c.command ? std::vector<int> { c.command } : std::vector<int> {};
        EXPECT_EQ(dlg.commands, expected);
    }
    SetShellHandler(desktop);
}

// Counts the key presses that reach a widget.
class KeySpy : public QObject
{
public:
    explicit KeySpy(QWidget* widget) { widget->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        presses += event->type() == QEvent::KeyPress ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(MainWindow, AKeyOfTheTableInADatePickerRunsItsCommandAndNeverReachesIt)
{
    auto* picker = static_cast<QDateTimeEdit*>(Item(IDC_PICK2));
    picker->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), picker);
    const KeySpy spy(picker);
    Press(Qt::Key_F4);
    EXPECT_EQ(dlg.commands, std::vector<int> { IDC_COPY_2TO1 });
    EXPECT_EQ(spy.presses, 0) << "the picker never sees it, so it cannot open its drop-down";
    picker->setFocus(); // the copy moved it to its button
    Press(Qt::Key_Up);
    EXPECT_EQ(spy.presses, 1) << "keys outside the table do reach it";
}

TEST_F(MainWindow, TheMenuRunsTheSameCommandsAsTheKeys)
{
    QList<QAction*> actions;
    for (QAction* top : dlg.MenuBar()->actions())
        actions += top->menu()->actions();
    for (QAction* action : actions) {
        if (action->text().startsWith("Later")) {
            EXPECT_EQ(action->text(), "Later\tF7");
            action->trigger();
        }
    }
    EXPECT_EQ(dlg.commands, std::vector<int> { IDC_LATER });
}

// Whatever the interval box holds, leaving the window asks nothing.
TEST_F(MainWindow, EscapeCtrlQTheExitItemAndTheCloseBoxEndTheDialog)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        { "Escape", [this] { Press(Qt::Key_Escape); } },
        { "Ctrl+Q", [this] { Press(Qt::Key_Q, Qt::ControlModifier); } },
        { "File, Exit",
            [this] {
                ChooseMenuItem({ "File", "Exit" });
            } },
        { "close box", [this] { dlg.close(); } },
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        dlg.setResult(-1);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        TypeInterval(QStringLiteral("abc"));
        close();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_TRUE(messages.empty());
    }
}

// Ctrl+X cuts in a text field the user can edit, as in every Linux program, and ends the program
// anywhere else; Ctrl+C, Ctrl+V and Ctrl+A work in the field as usual.
TEST_F(MainWindow, CtrlXCutsWhileEditingAndExitsElsewhere)
{
    auto* interval = static_cast<QLineEdit*>(Item(IDC_INTERVAL));
    TypeInterval(QStringLiteral("42"));
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(interval->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "42");
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(interval->text(), "4242");
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "4242");

    // A date picker cuts nothing: a part of a date is no use to anyone.
    const QString date = static_cast<QDateTimeEdit*>(Item(IDC_PICK1))->text();
    for (const int id : { IDC_PICK1, IDC_DAYS }) {
        SCOPED_TRACE(id);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.commands.clear();
        Item(id)->setFocus();
        Press(Qt::Key_X, Qt::ControlModifier);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_EQ(dlg.commands, std::vector<int> { ID_FILE_EXIT });
    }
    EXPECT_EQ(static_cast<QDateTimeEdit*>(Item(IDC_PICK1))->text(), date);
}

// Tab goes on from the control that has the focus in the window's order, also from one that
// Tab itself passes over: from the months chosen by Ctrl+M it reaches the interval box after
// them, so that the interval typed there steps the date chosen before.
TEST_F(MainWindow, TabGoesOnFromTheFocusInTheWindowsOrder)
{
    SetDates(COleDateTime(2026, 1, 31, 0, 0, 0), COleDateTime(2026, 1, 31, 0, 0, 0));
    Press(Qt::Key_2, Qt::ControlModifier);
    Press(Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), Item(IDC_UNIT_MONTHS));
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Item(IDC_INTERVAL));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    Press(Qt::Key_F7);
    EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2026, 1, 31));
    EXPECT_EQ(Shown(Item(IDC_PICK2)).date(), QDate(2026, 4, 30));

    struct Case
    {
        const char* name;
        std::function<void()> reach;
        Qt::KeyboardModifiers tab;
        int expected;
    };
    const Case cases[] = {
        { "Ctrl+M, Shift+Tab", [this] { Press(Qt::Key_M, Qt::ControlModifier); }, Qt::ShiftModifier,
            IDC_COPY_2TO1 },
        { "Ctrl+3, Tab", [this] { Press(Qt::Key_3, Qt::ControlModifier); }, Qt::NoModifier,
            IDC_SKIP_MONDAY },
        { "Ctrl+3, Shift+Tab", [this] { Press(Qt::Key_3, Qt::ControlModifier); }, Qt::ShiftModifier,
            IDC_TODAY },
        { "a unit clicked, Tab", [this] { Click(IDC_UNIT_WEEKS); }, Qt::NoModifier, IDC_INTERVAL },
        { "Auto Calculate clicked, Tab", [this] { Click(IDC_AUTO_CALCULATE); }, Qt::NoModifier,
            IDC_CROSS_OPERATION },
        { "Auto Calculate clicked again, Shift+Tab", [this] { Click(IDC_AUTO_CALCULATE); },
            Qt::ShiftModifier, IDC_ALL_DAYS }, // the hidden Calculate button passed over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.reach();
        Press(Qt::Key_Tab, c.tab);
        EXPECT_EQ(dlg.GetDlgCtrlID(QApplication::focusWidget()), c.expected);
    }

    // A radio button that had the focus does not become a stop of Tab.
    std::set<int> reached;
    Item(IDC_PICK1)->setFocus();
    for (int i = 0; i < 30; ++i) {
        reached.insert(dlg.GetDlgCtrlID(QApplication::focusWidget()));
        Press(Qt::Key_Tab);
    }
    for (const int radio : { IDC_UNIT_DAYS, IDC_UNIT_WEEKS, IDC_UNIT_MONTHS, IDC_UNIT_YEARS,
             IDC_CALENDAR1, IDC_CALENDAR2, IDC_BOTH_CALENDARS, IDC_AUTO_CALCULATE })
        EXPECT_EQ(reached.count(radio), 0U) << radio;
}

// Each access key of the window acts at once, as a click on its control: no menu title shares
// a letter with a control.
TEST_F(MainWindow, AccessKeysActOnTheirControls)
{
    SetDates(COleDateTime(2006, 3, 1, 0, 0, 0), COleDateTime(2006, 3, 31, 0, 0, 0));
    Item(IDC_CROSS_OPERATION)->setFocus();
    Press(Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(IsChecked(IDC_UNIT_YEARS));
    EXPECT_EQ(Text(IDC_UNIT_LABEL), "Year(s)");
    EXPECT_EQ(dlg.m_nUnit, StepUnit::Years);

    Press(Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(IsChecked(IDC_SKIP_FRIDAY));
    EXPECT_EQ(Text(IDC_DAYS), "26") << "five Fridays left out at once";
    Press(Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(IsChecked(IDC_SKIP_THURSDAY));
    EXPECT_EQ(Text(IDC_DAYS), "21");
}

// The menus open from the keyboard without an access key of their own: F10 opens the first,
// Alt pressed and released alone goes to the menu bar.
TEST_F(MainWindow, F10AndAltAloneReachTheMenus)
{
    QMenuBar* menuBar = dlg.MenuBar();
    Item(IDC_CROSS_OPERATION)->setFocus();
    Press(Qt::Key_F10);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "File");
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);

    QApplication::setActiveWindow(&dlg);
    Item(IDC_CROSS_OPERATION)->setFocus();
    QTest::keyPress(Item(IDC_CROSS_OPERATION), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(Item(IDC_CROSS_OPERATION), Qt::Key_Alt);
    ASSERT_NE(menuBar->activeAction(), nullptr);
    EXPECT_EQ(menuBar->activeAction()->text(), "File");
    QTest::keyClick(menuBar, Qt::Key_Down);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "File");
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(dlg.commands.empty());
}

// Switching to another window and back is no move of the focus within the window: the
// interval box neither prompts nor loses what was typed.
TEST_F(MainWindow, SwitchingWindowsKeepsTheIntervalBoxAsItIs)
{
    TypeInterval(QStringLiteral("1x2"));
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_TRUE(messages.empty());
    QApplication::setActiveWindow(&dlg);
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_INTERVAL));
    EXPECT_EQ(Text(IDC_INTERVAL), "1x2");
    TypeInterval(QStringLiteral("a"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(messages, std::vector<QString> { "Please enter an integer." });
}

// The real program in a folder of its own, with the date.dat given.
class Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
    }
    void TearDown() override { QDir::setCurrent(m_previousFolder); }

    static void WriteDateFile(const QByteArray& bytes)
    {
        QFile file(QStringLiteral("date.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray ReadDateFile()
    {
        QFile file(QStringLiteral("date.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A key to the window, as the keyboard sends it.
    static void PressIn(QWidget* window, int key, Qt::KeyboardModifiers modifiers = {})
    {
        QApplication::setActiveWindow(window);
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
};

// 1 January 2006 and today, as Save Dates writes them.
const QByteArray kSaved
    = QByteArray::fromHex("00000000 00000000C0E7E240 00000000 00000000A044EAC0");

// InitInstance runs the main window, an ordinary window, until Escape, then returns; the dates
// changed on the way are not saved.
TEST_F(Program, EscapeEndsItWithoutSaving)
{
    WriteDateFile(kSaved);
    COrvendalApp app;
    QString loaded;
    bool normalWindow = false;
    const WhenWindowOpens window([&](QWidget* dialog) {
        normalWindow = dialog->windowType() == Qt::Window && !dialog->isModal();
        loaded = static_cast<QDateTimeEdit*>(app.m_pMainWnd->GetDlgItem(IDC_PICK1))
                     ->date()
                     .toString(Qt::ISODate);
        PressIn(dialog, Qt::Key_3, Qt::ControlModifier);
        PressIn(dialog, Qt::Key_F8); // both dates today
        PressIn(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_TRUE(window.Ran());
    EXPECT_EQ(loaded, "2006-01-01");
    EXPECT_TRUE(normalWindow);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(ReadDateFile(), kSaved);
}

// Ctrl+X in the message box that reports a short date.dat at start-up ends the program once
// the box is answered; the main window never opens.
TEST_F(Program, CtrlXInTheStartUpMessageEndsIt)
{
    WriteDateFile(kSaved.left(10));
    COrvendalApp app;
    QString message;
    QString caption;
    bool windowOpened = false;
    std::optional<WhenWindowOpens> mainWindow; // watches for what opens after the box
    const WhenWindowOpens box([&](QWidget* messageBox) {
        message = static_cast<QMessageBox*>(messageBox)->text();
        caption = messageBox->windowTitle();
        mainWindow.emplace([&](QWidget* dialog) {
            windowOpened = true;
            static_cast<QDialog*>(dialog)->reject();
        });
        PressIn(messageBox, Qt::Key_X, Qt::ControlModifier);
        EXPECT_TRUE(messageBox->isVisible()) << "the box waits for its answer";
        PressIn(messageBox, Qt::Key_Space); // OK
    });
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_TRUE(box.Ran());
    EXPECT_EQ(message, "An attempt was made to access an unnamed file past its end.");
    EXPECT_EQ(caption, "Velmora");
    EXPECT_FALSE(windowOpened);
}

} // namespace
