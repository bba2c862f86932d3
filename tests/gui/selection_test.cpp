// The calendar choice, the pickers and the calendars, copy and swap, on the real widgets.
#include "main_window.h"
#include "resource.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>

namespace {

QDateTime Shown(QWidget* picker)
{
    return static_cast<QDateTimeEdit*>(picker)->dateTime();
}
QDate Selected(QWidget* calendar)
{
    return static_cast<QCalendarWidget*>(calendar)->selectedDate();
}

TEST_F(MainWindow, AClickOnADayPutsItInThePickerAndRecalculatesOnce)
{
    SkipSaturdays();
    ClickDay(IDC_MONTH_CAL2, 20);
    EXPECT_EQ(Shown(Item(IDC_PICK2)), QDateTime(QDate(2006, 3, 20), QTime(0, 0)));
    EXPECT_TRUE(IsChecked(IDC_CALENDAR2));
    EXPECT_EQ(dlg.GetDlgCtrlID(QApplication::focusWidget()), IDC_MONTH_CAL2);
    EXPECT_EQ(dlg.resultsShownAgain, 1);
    EXPECT_EQ(Text(IDC_DAYS), "16") << "19 days less three Saturdays";
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "79");
    EXPECT_EQ(dlg.m_wRecalcOnSel2, 1);

    ClickDay(IDC_MONTH_CAL1, 10);
    EXPECT_TRUE(IsChecked(IDC_CALENDAR1));
    EXPECT_EQ(Text(IDC_DAYS), "8") << "10 to 20 March less two Saturdays";
    EXPECT_EQ(dlg.resultsShownAgain, 2);
}

TEST_F(MainWindow, OfSelectionChangesInARowEverySecondRecalculates)
{
    SkipSaturdays();
    dlg.m_wRecalcOnSel1 = 0;
    Item(IDC_MONTH_CAL1)->setFocus();
    for (int press = 0; press < 3; ++press)
        Press(Qt::Key_Right);
    EXPECT_EQ(Selected(Item(IDC_MONTH_CAL1)), QDate(2006, 3, 4));
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(QDate(2006, 3, 4), QTime(0, 0)));
    EXPECT_EQ(dlg.resultsShownAgain, 1) << "the second change only";
    EXPECT_EQ(Text(IDC_DAYS), "2") << "as at the second change, 3 March";
}

TEST_F(MainWindow, APickerChangeMovesItsCalendar)
{
    Item(IDC_PICK2)->setFocus();
    EXPECT_TRUE(IsChecked(IDC_CALENDAR2));
    Press(Qt::Key_Up);
    EXPECT_EQ(Shown(Item(IDC_PICK2)), QDateTime(QDate(2006, 3, 2), QTime(10, 30)));
    EXPECT_EQ(Selected(Item(IDC_MONTH_CAL2)), QDate(2006, 3, 2));
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "61");
    EXPECT_EQ(Text(IDC_DAYS), "1");

    Click(IDC_AUTO_CALCULATE); // off
    Item(IDC_PICK2)->setFocus();
    Press(Qt::Key_Up);
    EXPECT_EQ(Selected(Item(IDC_MONTH_CAL2)), QDate(2006, 3, 3));
    EXPECT_EQ(Text(IDC_DAYS), "1") << "no recalculation";
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "61") << "shown at the next write";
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
    Press(Qt::Key_2, Qt::ControlModifier); // the picker has the focus already
    EXPECT_TRUE(IsChecked(IDC_CALENDAR2));
    Click(IDC_CALENDAR1);
    EXPECT_TRUE(IsChecked(IDC_CALENDAR1));
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_PICK1));
    ClickAt(Item(IDC_PICK2), QPoint(20, 8));
    EXPECT_TRUE(IsChecked(IDC_CALENDAR2));
    EXPECT_EQ(Text(IDC_DAYS), "31") << "the choice changes no result";
    EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2006, 1, 1));
}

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
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_SUBSTITUTE));
}

TEST_F(MainWindow, CopyRecalculatesEvenWithAutoCalculateOff)
{
    Click(IDC_AUTO_CALCULATE);
    ASSERT_FALSE(IsChecked(IDC_AUTO_CALCULATE));
    SetDates(COleDateTime(2006, 1, 1, 6, 0, 0), COleDateTime(2007, 5, 9, 0, 0, 0));
    ASSERT_EQ(Text(IDC_YEARS), "1");
    Press(Qt::Key_F2);
    EXPECT_EQ(Shown(Item(IDC_PICK2)), QDateTime(QDate(2006, 1, 1), QTime(6, 0)));
    for (const int id : { IDC_DAYS, IDC_WEEKS, IDC_WEEK_DAYS, IDC_MONTHS, IDC_MONTH_DAYS, IDC_YEARS,
             IDC_YEAR_MONTHS, IDC_YEAR_DAYS })
        EXPECT_EQ(Text(id), "0") << id;
    Click(IDC_COPY_2TO1);
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(QDate(2006, 1, 1), QTime(6, 0)));
}

} // namespace
