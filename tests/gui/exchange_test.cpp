// Data exchange between the members and the controls, and what the controls report.
#include "main_window.h"
#include "resource.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>

#include <climits>
#include <functional>

namespace {

// Checks how text and choices in the controls become values in the dialog's members and back, and
// what the user's keys and clicks lead to. UpdateData(TRUE) reads the controls into the members
// and UpdateData(FALSE) writes them out, so the window tests set one side and look at the other.
// They share the fixture's dlg and its growing records of messages and notifications, which a test
// clears before the step it judges.
TEST(ScanInt, ReadsAsPercentDDoes)
{
    struct Case
    {
        const char* text;
        bool read;
        int value;
    };
    // Leading white space is skipped, a sign needs a digit right after it, and reading stops at
    // the first other character, so "12a" gives 12. Values beyond int fail instead of wrapping,
    // and so does a digit behind a very long run of spaces.
    const Case cases[] = {
        { "12", true, 12 },
        { " 12 ", true, 12 },
        { "\t-5x", true, -5 },
        { "12a", true, 12 },
        { "+7", true, 7 },
        { "-0", true, 0 },
        { "2147483647", true, INT_MAX },
        { "-2147483648", true, INT_MIN },
        { "a12", false, 0 },
        { "", false, 0 },
        { "   ", false, 0 },
        { "- 5", false, 0 },
        { "+", false, 0 },
        { "2147483648", false, 0 },
        { "-2147483649", false, 0 },
        { "99999999999999999999999", false, 0 },
        { "                                                               5", false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int value = 0;
        EXPECT_EQ(ScanInt(QString::fromLatin1(c.text), value), c.read);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(MainWindow, TextThatIsNoIntegerStopsTheReadWithAPrompt)
{
    auto* interval = static_cast<QLineEdit*>(Item(IDC_INTERVAL));
    interval->setText(QStringLiteral("a12"));
    static_cast<QAbstractButton*>(Item(IDC_CROSS_OPERATION))->setChecked(true); // after #19
    static_cast<QAbstractButton*>(Item(IDC_SKIP_FRIDAY))->setChecked(true);     // before it
    // Neither 0 nor anything the text could give, so a member overwritten by the failed read would
    // show.
    dlg.m_nInterval = 5;

    EXPECT_EQ(dlg.UpdateData(TRUE), FALSE);
    EXPECT_EQ(messages, std::vector<QString> { "Please enter an integer." });
    // Index 4 is Friday. Its exchange comes before the interval's, so a read that fails still
    // leaves the earlier members changed.
    EXPECT_EQ(dlg.m_bSkipDay[4], TRUE);
    EXPECT_EQ(dlg.m_nInterval, 5);
    EXPECT_EQ(dlg.m_bCrossOperation, FALSE) << "the exchanges after the interval are not made";
    EXPECT_EQ(QApplication::focusWidget(), interval);
    EXPECT_EQ(interval->text(), "") << "gaining the focus empties the box";

    messages.clear();
    // The text has to be set anew, because the prompt moved the focus here and that emptied the
    // box.
    interval->setText(QStringLiteral("99999999999"));
    EXPECT_EQ(dlg.UpdateData(TRUE), FALSE) << "beyond int is not an integer";
    EXPECT_EQ(messages.size(), 1U);
    // The space is skipped and " days" ignored, which leaves -12; the read then goes on to the
    // controls after the interval.
    interval->setText(QStringLiteral(" -12 days"));
    EXPECT_EQ(dlg.UpdateData(TRUE), TRUE);
    EXPECT_EQ(dlg.m_nInterval, -12);
    EXPECT_EQ(dlg.m_bCrossOperation, TRUE);
}

TEST_F(MainWindow, ProgramWritesRaiseNoNotifications)
{
    dlg.notifications.clear();
    dlg.m_dtPick1 = dlg.m_dtCal1 = COleDateTime(2010, 7, 4, 8, 0, 0);
    dlg.m_nInterval = 42;
    dlg.m_bSkipDay[0] = TRUE;
    dlg.UpdateData(FALSE);
    EXPECT_TRUE(dlg.notifications.empty());
    EXPECT_TRUE(dlg.commands.empty());
    EXPECT_EQ(
        static_cast<QCalendarWidget*>(Item(IDC_MONTH_CAL1))->selectedDate(), QDate(2010, 7, 4));
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(QDate(2010, 7, 4), QTime(8, 0)));

    // The user's changes do report.
    auto* calendar = static_cast<QCalendarWidget*>(Item(IDC_MONTH_CAL2));
    calendar->setFocus();
    // A key press takes the user's path to a new selection, unlike the member writes above.
    Press(Qt::Key_Right);
    const std::pair<int, int> selectionChange { MCN_SELCHANGE, IDC_MONTH_CAL2 };
    // Searched for, not compared as a whole list, since the focus change is recorded along with
    // the selection.
    EXPECT_NE(std::find(dlg.notifications.begin(), dlg.notifications.end(), selectionChange),
        dlg.notifications.end());
    const std::pair<int, int> focus { NM_SETFOCUS, IDC_MONTH_CAL2 };
    EXPECT_NE(std::find(dlg.notifications.begin(), dlg.notifications.end(), focus),
        dlg.notifications.end());
}

TEST_F(MainWindow, ARadioIndexOfMinusOneClearsTheGroup)
{
    dlg.m_nCalendar = CalendarChoice::None;
    dlg.UpdateData(FALSE);
    for (const int id : { IDC_CALENDAR1, IDC_CALENDAR2, IDC_BOTH_CALENDARS })
        EXPECT_FALSE(static_cast<QAbstractButton*>(Item(id))->isChecked()) << id;
    // With no button checked, the read must give None again, not the first choice.
    dlg.UpdateData(TRUE);
    EXPECT_EQ(dlg.m_nCalendar, CalendarChoice::None);
    dlg.m_nCalendar = CalendarChoice::Both;
    dlg.UpdateData(FALSE);
    EXPECT_TRUE(static_cast<QAbstractButton*>(Item(IDC_BOTH_CALENDARS))->isChecked());
    EXPECT_TRUE(static_cast<QAbstractButton*>(Item(IDC_UNIT_DAYS))->isChecked())
        << "the unit group is a group of its own";
}

TEST_F(MainWindow, TabFollowsTheTemplateOverTabStops)
{
    // Starts with the stop after IDC_PICK1 and ends with IDC_PICK1 itself, so the last Tab also
    // proves that the order wraps round.
    const int expected[] = { IDC_PICK2, IDC_COPY_1TO2, IDC_SUBSTITUTE, IDC_COPY_2TO1, IDC_INTERVAL,
        IDC_AGO, IDC_LATER, IDC_TODAY, IDC_SKIP_MONDAY, IDC_SKIP_TUESDAY, IDC_SKIP_WEDNESDAY,
        IDC_SKIP_THURSDAY, IDC_SKIP_FRIDAY, IDC_SKIP_SATURDAY, IDC_SKIP_SUNDAY, IDC_WEEKDAYS,
        IDC_WEEKEND, IDC_ALL_DAYS, IDC_CROSS_OPERATION, IDC_MONTH_CAL1, IDC_MONTH_CAL2, IDC_PICK1 };
    Item(IDC_PICK1)->setFocus();
    for (const int id : expected) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(dlg.GetDlgCtrlID(QApplication::focusWidget()), id);
    }
}

// What the window menu holds, opened by the given action and closed again at once.
QStringList WindowMenuItems(const std::function<void()>& open)
{
    QStringList items;
    // Set up before open() runs, so that it is waiting when the popup appears. If none appears,
    // the list stays empty.
    const WhenWindowOpens menu([&](QWidget* popup) {
        for (QAction* action : popup->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        popup->close();
    });
    open();
    return items;
}

TEST_F(MainWindow, OffersTheAboutItemOnTheWindowMenu)
{
    const QStringList fromClick = WindowMenuItems([this] { RightClickBackground(); });
    EXPECT_EQ(fromClick, QStringList({ "Mi&nimize", "&Close\tAlt+F4", "-", "&About Orvendal..." }));
    // Window managers keep Alt+Space for their own window menu; where one leaves the key to the
    // window, it opens this one.
    EXPECT_EQ(WindowMenuItems([this] { Press(Qt::Key_Space, Qt::AltModifier); }), fromClick);
}

// The window commands of the menu act on the window as the title bar's buttons do.
TEST_F(MainWindow, TheWindowMenuMinimizesAndCloses)
{
    const auto choose = [this](const QString& text) {
        const WhenWindowOpens menu([&](QWidget* popup) {
            for (QAction* action : popup->actions()) {
                // The whole text must match, with the access key mark and the tab before the
                // shortcut; otherwise nothing is clicked.
                if (action->text() == text)
                    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier,
                        static_cast<QMenu*>(popup)->actionGeometry(action).center());
            }
        });
        RightClickBackground();
        // A failed ASSERT leaves only this lambda; the test itself goes on.
        ASSERT_TRUE(menu.Ran());
    };
    choose(QStringLiteral("Mi&nimize"));
    EXPECT_TRUE(dlg.isMinimized());
    // Qt counts a minimized window as visible, which tells minimizing from closing.
    EXPECT_TRUE(dlg.isVisible());
    // The window must be back on screen before its background can be clicked again.
    dlg.showNormal();
    choose(QStringLiteral("&Close\tAlt+F4"));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

} // namespace
