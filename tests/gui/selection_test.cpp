// The calendar choice, the pickers and the calendars, copy and swap, on the real widgets.
#include "main_window.h"
#include "resource.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

// The cast is unchecked, so a caller must pass the item of a month calendar, IDC_MONTH_CAL1 or
// IDC_MONTH_CAL2, and no other control.
QDate Selected(QWidget* calendar)
{
    return static_cast<QCalendarWidget*>(calendar)->selectedDate();
}

// The 1st date stays at 1 March 2006 for the first click, so 20 March gives 19 days less the
// Saturdays 4, 11 and 18, which is 16. Its day of the year is 31 + 28 + 20 = 79.
TEST_F(MainWindow, AClickOnADayPutsItInThePickerAndRecalculatesOnce)
{
    SkipSaturdays();
    ClickDay(IDC_MONTH_CAL2, 20);
    EXPECT_EQ(Shown(Item(IDC_PICK2)), QDateTime(QDate(2006, 3, 20), QTime(0, 0)));
    EXPECT_TRUE(IsChecked(IDC_CALENDAR2));
    // QCalendarWidget hands the focus to a view inside it, so the focus is compared by control id
    // and not by pointer.
    EXPECT_EQ(dlg.GetDlgCtrlID(QApplication::focusWidget()), IDC_MONTH_CAL2);
    EXPECT_EQ(dlg.resultsShownAgain, 1);
    EXPECT_EQ(Text(IDC_DAYS), "16") << "19 days less three Saturdays";
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "79");
    // A click must leave this at 1, the state in which the next selection change recalculates;
    // OfSelectionChangesInARowEverySecondRecalculates steps its counterpart for the 1st calendar
    // through both states.
    EXPECT_EQ(dlg.m_wRecalcOnSel2, 1);

    ClickDay(IDC_MONTH_CAL1, 10);
    EXPECT_TRUE(IsChecked(IDC_CALENDAR1));
    EXPECT_EQ(Text(IDC_DAYS), "8") << "10 to 20 March less two Saturdays";
    EXPECT_EQ(dlg.resultsShownAgain, 2);
}

// Paging a calendar by its arrows, its month menu or its year, then clicking a day, picks the
// day clicked, in the month paged to.
TEST_F(MainWindow, ADayClickedAfterPagingIsTheDayPicked)
{
    // One way of paging and the day then clicked. The page step is a function, so that arrows,
    // month menu and year field share the checks in the loop below.
    struct Case
    {
        const char* name;
        int calendarId;
        std::function<void(QCalendarWidget*)> page;
        int day;
        QDate picked;
    };
    // Clicks on the arrows: a positive count forward, a negative one back.
    const auto arrows = [](std::initializer_list<int> clicks) {
        // The counts are copied into a vector because the array behind an initializer_list is gone
        // by the time the loop below calls this function.
        return [counts = std::vector<int>(clicks)](QCalendarWidget* calendar) {
            for (const int count : counts) {
                // Qt gives the calendar's inner buttons these object names, and they are the only
                // handle on them here; the null check turns a changed name into a failure instead
                // of a crash. An ASSERT returns from this lambda alone, which is why the lambda
                // has to return void.
                auto* button = calendar->findChild<QToolButton*>(count > 0
                        ? QStringLiteral("qt_calendar_nextmonth")
                        : QStringLiteral("qt_calendar_prevmonth"));
                ASSERT_NE(button, nullptr);
                for (int click = 0; click < std::abs(count); ++click)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        };
    };
    const auto month = [](int month) {
        return [month](QCalendarWidget* calendar) {
            auto* button
                = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
            ASSERT_NE(button, nullptr);
            ASSERT_NE(button->menu(), nullptr);
            // The menu's actions count from 0, so month 11 triggers the action at index 10,
            // November.
            button->menu()->actions().at(month - 1)->trigger();
        };
    };
    const auto year = [](int year) {
        return [year](QCalendarWidget* calendar) {
            auto* button
                = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
            ASSERT_NE(button, nullptr);
            // The year field becomes visible only once the year button is clicked, so the click
            // has to come before the check below.
            QTest::mouseClick(button, Qt::LeftButton);
            auto* edit = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isVisible());
            // With the old year selected, the typed digits replace it instead of being added to
            // it; Return then commits the new year.
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(year));
            QTest::keyClick(edit, Qt::Key_Return);
        };
    };
    // Paging starts from March 2006: two forward is May, three forward and one back is May too,
    // two back and one forward is February. The days 27, 28 and 31 exist in the month reached but
    // lie near its edge, where a grid also shows days of its neighbours.
    const Case cases[] = {
        { "forward twice, 2nd", IDC_MONTH_CAL2, arrows({ 2 }), 10, QDate(2006, 5, 10) },
        { "back, 1st", IDC_MONTH_CAL1, arrows({ -1 }), 27, QDate(2006, 2, 27) },
        { "forward three times and back, 1st", IDC_MONTH_CAL1, arrows({ 3, -1 }), 31,
            QDate(2006, 5, 31) },
        { "back twice and forward, 2nd", IDC_MONTH_CAL2, arrows({ -2, 1 }), 1, QDate(2006, 2, 1) },
        { "month menu, 1st", IDC_MONTH_CAL1, month(11), 3, QDate(2006, 11, 3) },
        { "month menu, 2nd", IDC_MONTH_CAL2, month(1), 28, QDate(2006, 1, 28) },
        { "year, 2nd", IDC_MONTH_CAL2, year(2031), 15, QDate(2031, 3, 15) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts afresh from 1 March in both calendars. Otherwise the paging would count
        // from the month the case before had reached, and the day count below would have no fixed
        // other end.
        SetDates(COleDateTime(2006, 3, 1, 0, 0, 0), COleDateTime(2006, 3, 1, 0, 0, 0));
        auto* calendar = static_cast<QCalendarWidget*>(Item(c.calendarId));
        c.page(calendar);
        ClickDay(c.calendarId, c.day);
        const int pickerId = c.calendarId == IDC_MONTH_CAL1 ? IDC_PICK1 : IDC_PICK2;
        const int dayOfYearId
            = c.calendarId == IDC_MONTH_CAL1 ? IDC_DAY_OF_YEAR1 : IDC_DAY_OF_YEAR2;
        EXPECT_EQ(Selected(calendar), c.picked);
        EXPECT_EQ(calendar->monthShown(), c.picked.month());
        EXPECT_EQ(Shown(Item(pickerId)), QDateTime(c.picked, QTime(0, 0)));
        EXPECT_EQ(Text(dayOfYearId), QString::number(c.picked.dayOfYear()));
        // The date picked may lie before the other one: 27 February is 2 days before 1 March, and
        // the window shows 2, not -2.
        EXPECT_EQ(Text(IDC_DAYS), QString::number(std::abs(QDate(2006, 3, 1).daysTo(c.picked))));
    }
}

// Every arrow, page or Home/End move recalculates at once, as a click does.
TEST_F(MainWindow, EveryKeyMoveInACalendarRecalculates)
{
    SkipSaturdays();
    Item(IDC_MONTH_CAL1)->setFocus();
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(QDate(2006, 3, 3), QTime(0, 0)));
    EXPECT_EQ(dlg.resultsShownAgain, 2);
    EXPECT_EQ(Text(IDC_DAYS), "2");
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), "62");
    // Each move starts where the one before ended, so the order matters: 3 March, a week down to
    // the 10th, a month on to 10 April, then the end and the start of April, and a month back to 1
    // March.
    const std::pair<Qt::Key, QDate> moves[] = { { Qt::Key_Down, QDate(2006, 3, 10) },
        { Qt::Key_PageDown, QDate(2006, 4, 10) }, { Qt::Key_End, QDate(2006, 4, 30) },
        { Qt::Key_Home, QDate(2006, 4, 1) }, { Qt::Key_PageUp, QDate(2006, 3, 1) } };
    for (const auto& [key, date] : moves) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        Press(key);
        EXPECT_EQ(Selected(Item(IDC_MONTH_CAL1)), date);
        EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), QString::number(date.dayOfYear()));
        // Negative once the calendar is past 1 March, hence the absolute value below.
        const int days = date.daysTo(QDate(2006, 3, 1));
        int saturdays = 0;
        // The earlier date counts and the later one does not. For 1 April, itself a Saturday, that
        // leaves 31 days less 4, 11, 18 and 25 March, which is 27. With both dates on 1 March the
        // loop does not run and 0 is expected.
        for (QDate d = std::min(date, QDate(2006, 3, 1)); d < std::max(date, QDate(2006, 3, 1));
             d = d.addDays(1))
            saturdays += d.dayOfWeek() == 6 ? 1 : 0;
        EXPECT_EQ(Text(IDC_DAYS), QString::number(std::abs(days) - saturdays));
    }
}

// The calendar's own rule, with its notifications sent as a calendar that reports changes of
// its selection and nothing else would send them: of several in a row, every second
// recalculates.
TEST_F(MainWindow, OfSelectionChangesInARowEverySecondRecalculates)
{
    SkipSaturdays();
    // Starting from 0 makes the first change one that does not recalculate; the value then goes 1,
    // 0, 1, and the results are written on the step from 1 to 0.
    dlg.m_wRecalcOnSel1 = 0;
    auto* calendar = static_cast<QCalendarWidget*>(Item(IDC_MONTH_CAL1));
    // The changes select 2, 3 and 4 March. The picker follows every one of them, while the results
    // stay at those for the 3rd.
    for (int change = 1; change <= 3; ++change) {
        calendar->setSelectedDate(QDate(2006, 3, 1 + change)); // reports the change
        EXPECT_EQ(dlg.m_wRecalcOnSel1, change == 2 ? 0 : 1) << change;
    }
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(QDate(2006, 3, 4), QTime(0, 0)));
    EXPECT_EQ(dlg.resultsShownAgain, 1) << "the second change only";
    EXPECT_EQ(Text(IDC_DAYS), "2") << "as at the second change, 3 March";
}

TEST_F(MainWindow, AClickWithAutoCalculateOffMovesThePickerOnly)
{
    SetDates(COleDateTime(2006, 3, 1, 0, 0, 0), COleDateTime(2006, 3, 1, 0, 0, 0));
    // The option is on at the start, so this click turns it off.
    Click(IDC_AUTO_CALCULATE);
    ClickDay(IDC_MONTH_CAL2, 11);
    EXPECT_EQ(Shown(Item(IDC_PICK2)).date(), QDate(2006, 3, 11));
    EXPECT_TRUE(IsChecked(IDC_CALENDAR2));
    EXPECT_EQ(Text(IDC_DAYS), "0");
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "60") << "computed at the next recalculation";
    // The results catch up only here: 1 to 11 March is 10 days, with no weekday skipped in this
    // test.
    Click(IDC_CALCULATE);
    EXPECT_EQ(Text(IDC_DAYS), "10");
}

TEST_F(MainWindow, APickerChangeMovesItsCalendar)
{
    // Focus alone, before any key, already makes the 2nd calendar the chosen one.
    Item(IDC_PICK2)->setFocus();
    EXPECT_TRUE(IsChecked(IDC_CALENDAR2));
    Press(Qt::Key_Up); // the first field: the month, in "Wednesday, March 1, 2006"
    // Stepping the month leaves the time of day alone: the 10:30 the window opened with is still
    // there.
    EXPECT_EQ(Shown(Item(IDC_PICK2)), QDateTime(QDate(2006, 4, 1), QTime(10, 30)));
    EXPECT_EQ(Selected(Item(IDC_MONTH_CAL2)), QDate(2006, 4, 1));
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "91");
    EXPECT_EQ(Text(IDC_DAYS), "31");

    Click(IDC_AUTO_CALCULATE); // off
    // The click on the check box may have taken the focus, and the next key must reach the picker.
    Item(IDC_PICK2)->setFocus();
    Press(Qt::Key_Up);
    EXPECT_EQ(Selected(Item(IDC_MONTH_CAL2)), QDate(2006, 5, 1));
    EXPECT_EQ(Text(IDC_DAYS), "31") << "no recalculation";
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "91") << "shown at the next write";
}

// Ticking Auto Calculate again reads each day of the year back from its label before it
// recalculates: the one a picker change computed while it was off, never shown, gives way to the
// label's old number until a later change computes it anew. Kept on purpose: the window has
// always read every control, these labels among them, in one order.
TEST_F(MainWindow, AutoCalculateTickedAgainShowsTheDayOfYearItsLabelHad)
{
    SetDates(COleDateTime(2026, 12, 17, 0, 0, 0), COleDateTime(2026, 12, 31, 0, 0, 0));
    const auto stepDay = [this] {
        // Focus given as by Tab starts at the first field every time, so Right and Up add one day
        // on the second call as they did on the first.
        Item(IDC_PICK1)->setFocus(
            Qt::TabFocusReason); // the month, in "Thursday, December 17, 2026"
        Press(Qt::Key_Right);
        Press(Qt::Key_Up);
    };
    Click(IDC_AUTO_CALCULATE); // off
    stepDay();
    EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2026, 12, 18));
    // 17 December is day 351 of 2026. The picker is now on day 352, but nothing has written that
    // to the label.
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), "351");
    Click(IDC_AUTO_CALCULATE); // on
    EXPECT_EQ(Text(IDC_DAYS), "13") << "recalculated from the new date";
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), "351") << "the label's number, read back";
    stepDay();
    // The second step reaches 19 December and computes the number from the date again, so 352 is
    // never shown.
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), "353");
}

// Each picker's drop-down calendar opens under it, lined up with its right edge, and offers the
// supported years.
TEST_F(MainWindow, APickersDropDownOpensRightAligned)
{
    for (const int id : { IDC_PICK1, IDC_PICK2 }) {
        SCOPED_TRACE(id);
        auto* picker = static_cast<QDateTimeEdit*>(Item(id));
        QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier,
            QPoint(picker->width() - 6, picker->height() / 2)); // its arrow
        QWidget* dropDown = QApplication::activePopupWidget();
        ASSERT_NE(dropDown, nullptr);
        // Copied before the popup is closed, as the checks below need its place on the screen
        // afterwards.
        const QRect popup = dropDown->geometry();
        const auto* days = dropDown->findChild<QCalendarWidget*>();
        ASSERT_NE(days, nullptr);
        EXPECT_EQ(days->minimumDate(), QDate(1752, 1, 1));
        EXPECT_EQ(days->maximumDate(), QDate(9999, 12, 31));
        dropDown->close();
        // The popup's geometry is in screen coordinates, so the picker's corner is mapped to them
        // before the two are compared.
        const QRect edit(picker->mapToGlobal(QPoint(0, 0)), picker->size());
        ASSERT_NE(popup.width(), edit.width()) << "else the alignment would not show";
        EXPECT_EQ(popup.right(), edit.right());
        // QRect::bottom() is the last row inside the rectangle, so a popup placed directly below
        // starts at bottom() + 1; sharing that last row is accepted too.
        EXPECT_GE(popup.top(), edit.bottom());
    }
}

TEST_F(MainWindow, TheCalendarChoiceFollowsKeysRadiosAndPickers)
{
    SetDates(COleDateTime(2006, 1, 1, 0, 0, 0), COleDateTime(2006, 2, 1, 0, 0, 0));
    Press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_TRUE(IsChecked(IDC_BOTH_CALENDARS));
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_BOTH_CALENDARS));
    Press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(IsChecked(IDC_CALENDAR2));
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_PICK2));
    // A widget that already has the focus gets no new focus event, so the choice must hold without
    // one.
    Press(Qt::Key_2, Qt::ControlModifier); // the picker has the focus already
    EXPECT_TRUE(IsChecked(IDC_CALENDAR2));
    Press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(IsChecked(IDC_CALENDAR1));
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_PICK1));
    // Moves the choice away first, so that the click on the 1st calendar's radio button really
    // changes something.
    Press(Qt::Key_3, Qt::ControlModifier);
    Click(IDC_CALENDAR1);
    EXPECT_TRUE(IsChecked(IDC_CALENDAR1));
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_PICK1));
    // A point in the text, well away from the drop-down arrow at the right end.
    ClickAt(Item(IDC_PICK2), QPoint(20, 8));
    EXPECT_TRUE(IsChecked(IDC_CALENDAR2));
    EXPECT_EQ(Text(IDC_DAYS), "31") << "the choice changes no result";
    EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2006, 1, 1));
}

// The 1st date starts at 9:00, yet the count is the full 364: the time of day does not shorten it.
// Swapping turns the order round but not the results: 1 January to 1 December is 11 months, and 30
// days remain to the 31st.
TEST_F(MainWindow, SwapExchangesTheDatesAndKeepsTheResults)
{
    SetDates(COleDateTime(2006, 1, 1, 9, 0, 0), COleDateTime(2006, 12, 31, 0, 0, 0));
    ASSERT_EQ(Text(IDC_DAYS), "364");
    dlg.resultsShownAgain = 0;
    Press(Qt::Key_F3);
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(QDate(2006, 12, 31), QTime(0, 0)));
    EXPECT_EQ(Selected(Item(IDC_MONTH_CAL1)), QDate(2006, 12, 31));
    EXPECT_EQ(Shown(Item(IDC_PICK2)), QDateTime(QDate(2006, 1, 1), QTime(0, 0)))
        << "taken from the calendar, the picker's time of day is lost";
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), "365");
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "1");
    EXPECT_EQ(Text(IDC_DAYS), "364");
    EXPECT_EQ(Text(IDC_MONTHS), "11");
    EXPECT_EQ(Text(IDC_MONTH_DAYS), "30");
    // Swapping by key also moves the focus, to this control.
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_SUBSTITUTE));
}

TEST_F(MainWindow, CopyRecalculatesEvenWithAutoCalculateOff)
{
    Click(IDC_AUTO_CALCULATE);
    ASSERT_FALSE(IsChecked(IDC_AUTO_CALCULATE));
    SetDates(COleDateTime(2006, 1, 1, 6, 0, 0), COleDateTime(2007, 5, 9, 0, 0, 0));
    // SetDates brings the results up to date even with the option off. Having a non-zero result
    // here is what makes the zeros after the copy prove a recalculation.
    ASSERT_EQ(Text(IDC_YEARS), "1");
    Press(Qt::Key_F2);
    // Unlike a swap, a copy carries the time of day along, here 6:00.
    EXPECT_EQ(Shown(Item(IDC_PICK2)), QDateTime(QDate(2006, 1, 1), QTime(6, 0)));
    for (const int id : { IDC_DAYS, IDC_WEEKS, IDC_WEEK_DAYS, IDC_MONTHS, IDC_MONTH_DAYS, IDC_YEARS,
             IDC_YEAR_MONTHS, IDC_YEAR_DAYS })
        EXPECT_EQ(Text(id), "0") << id;
    // Both dates are equal by now, so this checks that copying back leaves the date and its 6:00
    // as they were.
    Click(IDC_COPY_2TO1);
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(QDate(2006, 1, 1), QTime(6, 0)));
}

} // namespace
