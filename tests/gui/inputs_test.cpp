// The interval box, its unit, the skip days, the calculation switches and the stepping commands,
// driven by keys and clicks.
#include "main_window.h"
#include "resource.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSignalBlocker>

#include <functional>

namespace {

// Leaving the emptied box untouched is taken as zero and written back as "0", without a prompt.
// Entry empties the box both by mouse and by F9, so what is typed next never joins an older
// number.
TEST_F(MainWindow, TheIntervalBoxEmptiesOnEntryAndReadsEmptyAsZero)
{
    auto* interval = static_cast<QLineEdit*>(Item(IDC_INTERVAL));
    // A count other than zero is put in the box first, so the empty text after the click and the 0
    // after Tab are both visible changes.
    dlg.m_nInterval = 5;
    dlg.UpdateData(FALSE);
    ClickAt(interval, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), interval);
    EXPECT_EQ(interval->text(), "");
    Press(Qt::Key_Tab);
    EXPECT_EQ(interval->text(), "0");
    EXPECT_EQ(dlg.m_nInterval, 0);

    // The focus is moved away from the box first, so F9 has to bring it back and empty the "0"
    // again.
    Item(IDC_MONTH_CAL2)->setFocus();
    Press(Qt::Key_F9);
    EXPECT_EQ(QApplication::focusWidget(), interval);
    EXPECT_EQ(interval->text(), "");
}

// The step is asked for while the focus is still in the box. The text must be read as 12 with its
// blanks, the time of day 10:30 must survive the step, and the focus must end on the button that
// stands for F7.
TEST_F(MainWindow, BlanksAroundTheCountStillStep)
{
    TypeInterval(QStringLiteral(" 12 "));
    Press(Qt::Key_F7);
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(QDate(2006, 3, 13), QTime(10, 30)));
    EXPECT_EQ(Text(IDC_DAYS), "12");
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_LATER));
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindow, TextAfterTheDigitsIsIgnoredAndTextBeforeThemPrompts)
{
    // The two halves share one dialog: the 12 read from "12a" is what the rejected "a12" must
    // leave in place.
    auto* interval = static_cast<QLineEdit*>(Item(IDC_INTERVAL));
    TypeInterval(QStringLiteral("12a"));
    Press(Qt::Key_Tab);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dlg.m_nInterval, 12);

    TypeInterval(QStringLiteral("a12"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(messages, std::vector<QString> { "Please enter an integer." });
    EXPECT_EQ(QApplication::focusWidget(), interval);
    EXPECT_EQ(interval->text(), "");
    // The prompt leaves the held count alone. The box is now empty but still has the focus, so
    // that emptiness has not been read as 0 yet.
    EXPECT_EQ(dlg.m_nInterval, 12);
}

// Typed as a person types, answered as a person answers the real box: one prompt, the box empty
// when it has the focus back, and the step reads that as 0, however the step is asked for.
TEST_F(MainWindow, AMistypedIntervalPromptsOnceAndMovesNoDate)
{
    // Each way of asking moves the focus differently: the keys are pressed inside the box, while a
    // click goes to a button. All four must end with the same single prompt.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        { "F7", [this] { Press(Qt::Key_F7); } },
        { "F6", [this] { Press(Qt::Key_F6); } },
        { "Later clicked", [this] { Click(IDC_LATER); } },
        { "Ago clicked", [this] { Click(IDC_AGO); } },
    };
    auto* interval = static_cast<QLineEdit*>(Item(IDC_INTERVAL));
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        SetDates(COleDateTime(2006, 3, 1, 0, 0, 0), COleDateTime(2006, 3, 20, 0, 0, 0));
        // A valid 5 is typed and committed by Tab before the bad text. Without it, the final 0
        // could not be told from a count that was never changed, and a step that fell back on the
        // old count would go unnoticed.
        ClickAt(interval, QPoint(5, 5));
        QTest::keyClicks(interval, QStringLiteral("5"));
        Press(Qt::Key_Tab);
        ASSERT_EQ(dlg.m_nInterval, 5);
        ClickAt(interval, QPoint(5, 5));
        QTest::keyClicks(interval, QStringLiteral("a12"));
        // It has to exist before the step runs, as the prompt comes up inside step(). It is made
        // anew in each round, so its texts belong to one way of stepping.
        const AnswerEveryBox boxes;
        step();
        // The whole list is compared, so a second prompt, or a refusal after it, fails as well.
        EXPECT_EQ(boxes.texts, QStringList { "Please enter an integer." });
        EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2006, 3, 1));
        EXPECT_EQ(Shown(Item(IDC_PICK2)).date(), QDate(2006, 3, 20));
        EXPECT_EQ(dlg.m_nInterval, 0);
        EXPECT_EQ(interval->text(), "0");
    }
}

// Whatever the box holds, a step either moves by what it reads or is refused: never a wrong or
// impossible date. Text that is no integer is reported once, when the command reads the box; the
// box gains the focus back and is emptied, so the step reads 0 when the focus leaves it for the
// button.
TEST_F(MainWindow, AnyIntervalTextStepsRightOrIsRefused)
{
    struct Case
    {
        const char* text;
        StepUnit unit;
        QDate expected;
        // Prompts count text that gives no integer. Refusals count integers that were read but
        // lead outside the allowed years. No row expects both.
        int prompts;
        int refusals;
    };
    constexpr StepUnit kDays = StepUnit::Days;
    constexpr StepUnit kWeeks = StepUnit::Weeks;
    // Reading stops at the first character that cannot continue a decimal number: "1e5" moves one
    // day and "0x10" none. 99999999999 does not fit 32 bits and prompts; 2147483647 fits and is
    // refused as a date. The lowest int in weeks would overflow 32 bits when multiplied by seven,
    // yet must still be refused. 400000 weeks are 2800000 days and land in 9672, while 500000
    // weeks pass 9999 and 300000 days back fall before 1752.
    const Case cases[] = {
        { "", kDays, QDate(2006, 3, 1), 0, 0 },
        { "   ", kWeeks, QDate(2006, 3, 1), 1, 0 },
        { "+3", kDays, QDate(2006, 3, 4), 0, 0 },
        { "-3", kWeeks, QDate(2006, 2, 8), 0, 0 },
        { "-", kDays, QDate(2006, 3, 1), 1, 0 },
        { "abc", kDays, QDate(2006, 3, 1), 1, 0 },
        { "1e5", kDays, QDate(2006, 3, 2), 0, 0 },
        { "0x10", kDays, QDate(2006, 3, 1), 0, 0 },
        { "99999999999", kDays, QDate(2006, 3, 1), 1, 0 },
        { "2147483647", kDays, QDate(2006, 3, 1), 0, 1 },
        { "-2147483648", kWeeks, QDate(2006, 3, 1), 0, 1 },
        { "400000", kWeeks, QDate(9672, 4, 20), 0, 0 },
        { "500000", kWeeks, QDate(2006, 3, 1), 0, 1 },
        { "-300000", kDays, QDate(2006, 3, 1), 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetDates(COleDateTime(2006, 3, 1, 0, 0, 0), COleDateTime(2006, 3, 1, 0, 0, 0));
        // The rows share one dialog, so dates, count and unit are set back and pushed to the
        // controls before the messages are cleared; otherwise a row could pass or fail on what the
        // one before left behind.
        dlg.m_nInterval = 0;
        dlg.m_nUnit = c.unit;
        dlg.UpdateData(FALSE);
        messages.clear();
        TypeInterval(QString::fromLatin1(c.text));
        Press(Qt::Key_F7);
        EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), c.expected);
        // The picker and the calendar show the same date through separate controls, so a step that
        // updated just one of them would be caught here.
        EXPECT_EQ(static_cast<QCalendarWidget*>(Item(IDC_MONTH_CAL1))->selectedDate(), c.expected);
        const auto count = [this](const char* text) {
            return static_cast<int>(std::count(messages.begin(), messages.end(), text));
        };
        EXPECT_EQ(count("Please enter an integer."), c.prompts);
        EXPECT_EQ(count("The date is not within 1752 and 9999."), c.refusals);
    }
}

TEST_F(MainWindow, ARefusedStepSaysSoOnceAndChangesNothing)
{
    SetDates(COleDateTime(2006, 1, 1, 0, 0, 0), COleDateTime(9999, 12, 31, 0, 0, 0));
    TypeInterval(QStringLiteral("1"));
    Click(IDC_LATER);
    EXPECT_EQ(messages, std::vector<QString> { "The date is not within 1752 and 9999." });
    EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2006, 1, 1));
    EXPECT_EQ(Shown(Item(IDC_PICK2)).date(), QDate(9999, 12, 31));
    // From 1 January 2006 to 31 December 9999 there are 7993 full years, so the results still
    // belong to the dates that were set.
    EXPECT_EQ(Text(IDC_YEARS), "7993");
}

TEST_F(MainWindow, CrossOperationPutsTheSteppedDateInTheOtherCalendar)
{
    SetDates(COleDateTime(2006, 3, 1, 0, 0, 0), COleDateTime(2006, 3, 5, 0, 0, 0));
    Click(IDC_CROSS_OPERATION);
    EXPECT_EQ(Text(IDC_DAYS), "4") << "the box alone changes nothing";
    TypeInterval(QStringLiteral("10"));
    Press(Qt::Key_F7);
    // The first date is the source and stays at 1 March; 1 March plus 10 days goes to the second.
    // F6 starts from the first date again: 1 March less 10 is 19 February, day 31 + 19 = 50.
    // Stepping the second date back from 11 March would have given 1 March.
    EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2006, 3, 1));
    EXPECT_EQ(Shown(Item(IDC_PICK2)).date(), QDate(2006, 3, 11));
    EXPECT_EQ(Text(IDC_DAYS), "10");
    Press(Qt::Key_F6);
    EXPECT_EQ(Shown(Item(IDC_PICK2)).date(), QDate(2006, 2, 19));
    // The second date now lies before the first, and the count is still shown without a sign.
    EXPECT_EQ(Text(IDC_DAYS), "10");
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "50");
}

// Calculate takes the dates as the program holds them; a control changed without telling the
// program does not count, and nothing is read, so junk in the interval box is not reported.
TEST_F(MainWindow, CalculateRecomputesWithoutReadingTheControls)
{
    // With automatic calculation on, the results could be refreshed before the button is pressed,
    // and the test would not show what the button does.
    Click(IDC_AUTO_CALCULATE); // off
    SetDates(COleDateTime(2006, 1, 1, 0, 0, 0), COleDateTime(2006, 2, 1, 0, 0, 0));
    // The program now holds 11 January while the picker still shows 1 February. Ten days in the
    // result prove that the held dates were used; the shown ones would give 31.
    dlg.m_dtPick2 = dlg.m_dtCal2 = COleDateTime(2006, 1, 11, 0, 0, 0);
    {
        // Setting the text from code also emits the change signal, so it is blocked to keep the
        // program unaware. The block ends with these braces, before the button is pressed.
        const QSignalBlocker silent(Item(IDC_INTERVAL));
        static_cast<QLineEdit*>(Item(IDC_INTERVAL))->setText(QStringLiteral("junk"));
    }
    Item(IDC_CALCULATE)->setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(Text(IDC_DAYS), "10");
    EXPECT_EQ(Shown(Item(IDC_PICK2)).date(), QDate(2006, 1, 11)) << "and shows them";
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindow, TheUnitFollowsTheRadiosAndTheTimeIntervalKeys)
{
    SkipSaturdays();
    Press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(IsChecked(IDC_UNIT_MONTHS));
    EXPECT_EQ(Text(IDC_UNIT_LABEL), "Month(s)");
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_UNIT_MONTHS));
    // This has to be checked before the F7 below, since a step does recalculate.
    EXPECT_EQ(dlg.resultsShownAgain, 0) << "no recalculation";
    Click(IDC_UNIT_WEEKS);
    EXPECT_TRUE(IsChecked(IDC_UNIT_WEEKS));
    EXPECT_EQ(Text(IDC_UNIT_LABEL), "Week(s)");
    TypeInterval(QStringLiteral("2"));
    Press(Qt::Key_F7);
    EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2006, 3, 15));
    EXPECT_EQ(dlg.m_nUnit, StepUnit::Weeks);
}

TEST_F(MainWindow, SkipPresetsSetTheBoxesThatTheCountsRead)
{
    SetDates(COleDateTime(2006, 3, 1, 0, 0, 0), COleDateTime(2006, 3, 15, 0, 0, 0));
    Click(IDC_WEEKDAYS);
    // The loop relies on the seven ids being consecutive from Monday to Sunday, with Saturday and
    // Sunday last.
    for (int id = IDC_SKIP_MONDAY; id <= IDC_SKIP_SUNDAY; ++id)
        EXPECT_EQ(IsChecked(id), id >= IDC_SKIP_SATURDAY) << id;
    // The mask starts at Sunday while the boxes start at Monday, so a box's place in the window is
    // not its bit.
    constexpr unsigned kSunday = 1U << 0;
    constexpr unsigned kFriday = 1U << 5;
    constexpr unsigned kSaturday = 1U << 6;
    constexpr unsigned kEveryDay = 0x7F;
    // The days counted, bit d - 1 for day of week d: the boxes read by day of week.
    EXPECT_EQ(dlg.Skipped().CountedMask(), kEveryDay & ~(kSaturday | kSunday));
    // 1 to 15 March 2006 spans 14 days with two Saturdays and two Sundays: 10 weekdays here, and 4
    // days for the weekend preset below.
    EXPECT_EQ(Text(IDC_DAYS), "10");

    Click(IDC_WEEKEND);
    EXPECT_EQ(dlg.Skipped().CountedMask(), kSaturday | kSunday);
    EXPECT_EQ(Text(IDC_DAYS), "4");

    Click(IDC_AUTO_CALCULATE); // off: the presets no longer recalculate
    EXPECT_TRUE(Item(IDC_CALCULATE)->isVisible());
    Click(IDC_ALL_DAYS);
    for (int id = IDC_SKIP_MONDAY; id <= IDC_SKIP_SUNDAY; ++id)
        EXPECT_FALSE(IsChecked(id)) << id;
    EXPECT_EQ(dlg.Skipped().CountedMask(), kEveryDay);
    // The mask already follows the boxes, but the shown 4 is left from the weekend preset until
    // something recalculates. Skipping the two Fridays then gives 14 - 2 = 12 on Calculate, and
    // clearing that box gives 14 once the automatic mode is back.
    EXPECT_EQ(Text(IDC_DAYS), "4");
    Click(IDC_SKIP_FRIDAY);
    EXPECT_EQ(dlg.Skipped().CountedMask(), kEveryDay & ~kFriday);
    EXPECT_EQ(Text(IDC_DAYS), "4");
    Click(IDC_CALCULATE);
    EXPECT_EQ(Text(IDC_DAYS), "12");
    Click(IDC_SKIP_FRIDAY);
    EXPECT_EQ(dlg.Skipped().CountedMask(), kEveryDay);
    Click(IDC_AUTO_CALCULATE); // on again: recalculates at once
    EXPECT_FALSE(Item(IDC_CALCULATE)->isVisible());
    EXPECT_EQ(Text(IDC_DAYS), "14");
}

TEST_F(MainWindow, TodayMovesTheChosenDatesToMidnight)
{
    // Both dates start at five in the morning, so the midnight expected below can only come from
    // the Today command. The first date is not chosen and must keep its day.
    SetDates(COleDateTime(2001, 1, 1, 5, 0, 0), COleDateTime(2002, 2, 2, 5, 0, 0));
    Press(Qt::Key_2, Qt::ControlModifier);
    Press(Qt::Key_F8);
    EXPECT_EQ(Shown(Item(IDC_PICK2)), QDateTime(QDate(2006, 3, 1), QTime(0, 0)));
    EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2001, 1, 1));
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "60");
    // Five years with one leap day are 1826 days, and 59 more reach 1 March. The first date's 5:00
    // against midnight does not shorten this, so whole dates are counted.
    EXPECT_EQ(Text(IDC_DAYS), "1885");
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_TODAY));
}

TEST_F(MainWindow, ALongCountFillsTheProgressBarAndShowsTheResultsAgain)
{
    SetDates(COleDateTime(1752, 10, 1, 0, 0, 0), COleDateTime(9999, 12, 31, 0, 0, 0));
    Click(IDC_SKIP_SUNDAY);
    EXPECT_EQ(dlg.shownAtSteps, std::vector<QString>(10, QStringLiteral("Calculating...")))
        << "the label in place of the results at every step";
    // The bar keeps its final value after it is hidden, which is why it can still be read here.
    EXPECT_EQ(static_cast<QProgressBar*>(Item(IDC_PROGRESS))->value(), 100) << "ten steps of ten";
    EXPECT_FALSE(Item(IDC_PROGRESS)->isVisible());
    EXPECT_TRUE(Item(IDC_DAYS)->isVisible());
    EXPECT_TRUE(Item(IDC_YEAR_DAYS)->isVisible());
    EXPECT_EQ(Text(IDC_CALCULATING), "");
    EXPECT_EQ(Text(IDC_DAYS), "2581924");
    // With Sundays skipped a week has six counted days: 430320 * 6 + 4 = 2581924.
    EXPECT_EQ(Text(IDC_WEEKS), "430320");
    EXPECT_EQ(Text(IDC_WEEK_DAYS), "4");
}

// The controls a long count hides and shows, in the window's own order.
TEST_F(MainWindow, ALongCountHidesAndShowsTheResultsInOrder)
{
    SetDates(COleDateTime(1752, 10, 1, 0, 0, 0), COleDateTime(9999, 12, 31, 0, 0, 0));
    // Cleared after the dates are set, so the list holds only what the click below causes.
    dlg.visibilityChanges.clear();
    Click(IDC_SKIP_SUNDAY);
    std::vector<std::string> expected = { "show 1060", "hide 1008" };
    // The order and the repeats matter, as the whole sequence is compared. 1051 is hidden twice,
    // after 1042 and after 1075, but shown once, so the second list is not a copy of this one.
    for (const int id : { 1050, 1040, 1041, 1043, 1042, 1051, 1035, 1036, 1061, 1062, 1063, 1064,
             1072, 1071, 1073, 1070, 1075, 1051, 1074, 1077 })
        expected.push_back("hide " + std::to_string(id));
    expected.push_back("show 1008");
    for (const int id : { 1050, 1040, 1041, 1043, 1042, 1035, 1036, 1061, 1062, 1063, 1064, 1072,
             1071, 1073, 1070, 1075, 1051, 1074, 1077 })
        expected.push_back("show " + std::to_string(id));
    expected.push_back("hide 1060");
    EXPECT_EQ(dlg.visibilityChanges, expected);
}

TEST_F(MainWindow, TheTimeIntervalMenuSetsTheUnit)
{
    for (QAction* top : dlg.MenuBar()->actions()) {
        for (QAction* item : top->menu()->actions()) {
            if (!item->menu() || item->text() != "Time Interval")
                continue;
            for (QAction* unit : item->menu()->actions()) {
                // Only the start of the text is compared, so a shortcut written after the label
                // does not matter. If no entry matched, nothing would be triggered and the checks
                // below would fail.
                if (unit->text().startsWith("Year(s)"))
                    unit->trigger();
            }
        }
    }
    EXPECT_TRUE(IsChecked(IDC_UNIT_YEARS));
    EXPECT_EQ(Text(IDC_UNIT_LABEL), "Year(s)");
}

// Everything from the keyboard: unit, interval, skip days, both dates stepped, swapped, read.
TEST_F(MainWindow, KeyboardOnly)
{
    Press(Qt::Key_W, Qt::ControlModifier); // weeks
    Press(Qt::Key_F9);
    // F9 has put the focus in the emptied box, so the keys go to whichever widget has the focus
    // and the count is exactly 2.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    Press(Qt::Key_2, Qt::ControlModifier); // the 2nd date
    Press(Qt::Key_F7);                     // 2nd: 15 March 2006
    // The count of tabs starts from Later, where F7 leaves the focus. A control added to the tab
    // order between it and Saturday changes the number needed.
    for (int tab = 0; tab < 7; ++tab)      // Later, Today, Monday ... Saturday
        Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Item(IDC_SKIP_SATURDAY));
    Press(Qt::Key_Space);
    Press(Qt::Key_D, Qt::ControlModifier); // days
    Press(Qt::Key_F9);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    Press(Qt::Key_3, Qt::ControlModifier); // both dates
    Press(Qt::Key_F6);                     // 3 counted days back: 26 February and 12 March 2006
    Press(Qt::Key_F3);                     // swap

    EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2006, 3, 12));
    EXPECT_EQ(Shown(Item(IDC_PICK2)).date(), QDate(2006, 2, 26));
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), "71");
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "57");
    // From 26 February to 12 March are 14 days, less the Saturdays 4 and 11 March: 12, or two
    // weeks of six counted days with none left over. The swap put the later date first, and the
    // results stay positive.
    const std::pair<int, const char*> results[] = { { IDC_DAYS, "12" }, { IDC_WEEKS, "2" },
        { IDC_WEEK_DAYS, "0" }, { IDC_MONTHS, "0" }, { IDC_MONTH_DAYS, "12" }, { IDC_YEARS, "0" },
        { IDC_YEAR_MONTHS, "0" }, { IDC_YEAR_DAYS, "12" } };
    for (const auto& [id, text] : results)
        EXPECT_EQ(Text(id), text) << id;
    EXPECT_TRUE(messages.empty());
}

} // namespace
