// How keys reach the main dialog: Enter moves on like Tab, the accelerator table turns keys
// with exactly its modifiers into commands before the focused control sees them, Escape ends
// the program.
#include "main_window.h"
#include "resource.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <functional>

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
    EXPECT_TRUE(dlg.commands.empty());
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item(IDC_CROSS_OPERATION)->setFocus();
        dlg.commands.clear();
        Press(c.key, c.modifiers);
        const std::vector<int> expected
            = c.command ? std::vector<int> { c.command } : std::vector<int> {};
        EXPECT_EQ(dlg.commands, expected);
    }
}

TEST_F(MainWindow, AKeyOfTheTableInADatePickerRunsItsCommandAndOpensNothing)
{
    auto* picker = static_cast<QDateTimeEdit*>(Item(IDC_PICK2));
    picker->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), picker);
    Press(Qt::Key_F4);
    EXPECT_EQ(dlg.commands, std::vector<int> { IDC_COPY_2TO1 });
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(picker->calendarWidget()->isVisible());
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

TEST_F(MainWindow, CtrlXTheExitItemAndTheCloseBoxEndTheDialog)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        { "Ctrl+X", [this] { Press(Qt::Key_X, Qt::ControlModifier); } },
        { "File, Exit", [this] { dlg.OnCommand(ID_FILE_EXIT); } },
        { "close box", [this] { dlg.close(); } },
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        dlg.setResult(-1);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        Item(IDC_INTERVAL)->setFocus();
        close();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
}

// The real program: InitInstance runs the dialog until Escape, then returns.
TEST(Program, EscapeEndsItWithoutSaving)
{
    COrvendalApp app;
    bool pressed = false;
    QTimer poll; // until the dialog runs modally, for a few seconds at most
    int attempts = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog && ++attempts < 500)
            return;
        poll.stop();
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key_Escape);
        pressed = true;
    });
    poll.start(10);
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

} // namespace
