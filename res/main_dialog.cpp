#include "main_dialog.h"

#include "resource.h"

#include <QtGlobal>

namespace {

using enum ControlKind;

constexpr unsigned kResult = ES_READONLY | SS_CENTER;

// In creation order, which is also the Tab order.
constexpr ControlTemplate kControls[] = {
    { IDC_PICK1, DatePicker, "", 7, 114, 140, 15,
        WS_TABSTOP | WS_GROUP | DTS_LONGDATEFORMAT | DTS_RIGHTALIGN },
    { IDC_PICK2, DatePicker, "", 148, 114, 140, 15,
        WS_TABSTOP | DTS_LONGDATEFORMAT | DTS_RIGHTALIGN },
    { IDC_COPY_1TO2, OwnerDrawButton, "", 8, 130, 18, 14, WS_TABSTOP },
    { IDC_SUBSTITUTE, OwnerDrawButton, "", 135, 130, 23, 14, WS_TABSTOP },
    { IDC_COPY_2TO1, OwnerDrawButton, "", 269, 130, 18, 14, WS_TABSTOP },
    //: Unit of the interval by which Ago and Later step a date (radio button)
    { IDC_UNIT_DAYS, RadioButton, QT_TRANSLATE_NOOP("Velmora", "&Day(s)"), 225, 168, 36, 10,
        WS_GROUP },
    { IDC_UNIT_WEEKS, RadioButton, QT_TRANSLATE_NOOP("Velmora", "Wee&k(s)"), 225, 182, 43, 10, 0 },
    { IDC_UNIT_MONTHS, RadioButton, QT_TRANSLATE_NOOP("Velmora", "Mo&nth(s)"), 225, 196, 43, 10,
        0 },
    { IDC_UNIT_YEARS, RadioButton, QT_TRANSLATE_NOOP("Velmora", "Y&ear(s)"), 225, 210, 38, 10, 0 },
    { IDC_INTERVAL, Edit, "", 129, 181, 36, 14, WS_TABSTOP },
    //: Button: moves the chosen date back (earlier) by the interval
    { IDC_AGO, PushButton, QT_TRANSLATE_NOOP("Velmora", "<< A&go"), 92, 181, 35, 14, WS_TABSTOP },
    //: Button: moves the chosen date forward (later) by the interval
    { IDC_LATER, PushButton, QT_TRANSLATE_NOOP("Velmora", "Late&r >>"), 167, 181, 35, 14,
        WS_TABSTOP },
    //: Button: sets the chosen date to today
    { IDC_TODAY, DefaultPushButton, QT_TRANSLATE_NOOP("Velmora", "T&oday"), 129, 199, 35, 14,
        WS_TABSTOP },
    //: Ago, Later and Today act on the first (left) calendar; the English reads "1th", say "1st"
    { IDC_CALENDAR1, RadioButton, QT_TRANSLATE_NOOP("Velmora", "&1th Calendar"), 18, 168, 56, 10,
        WS_GROUP },
    //: Ago, Later and Today act on the second (right) calendar
    { IDC_CALENDAR2, RadioButton, QT_TRANSLATE_NOOP("Velmora", "&2nd Calendar"), 18, 183, 58, 10,
        0 },
    //: Ago, Later and Today act on both calendars
    { IDC_BOTH_CALENDARS, RadioButton, QT_TRANSLATE_NOOP("Velmora", "&Both Calendars"), 18, 198, 64,
        10, 0 },
    { IDC_SKIP_MONDAY, CheckBox, QT_TRANSLATE_NOOP("Velmora", "&Monday"), 308, 30, 49, 10,
        WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_TUESDAY, CheckBox, QT_TRANSLATE_NOOP("Velmora", "Tue&sday"), 308, 43, 49, 10,
        WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_WEDNESDAY, CheckBox, QT_TRANSLATE_NOOP("Velmora", "&Wednesday"), 308, 56, 49, 10,
        WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_THURSDAY, CheckBox, QT_TRANSLATE_NOOP("Velmora", "T&hursday"), 308, 69, 49, 10,
        WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_FRIDAY, CheckBox, QT_TRANSLATE_NOOP("Velmora", "&Friday"), 308, 82, 49, 10,
        WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_SATURDAY, CheckBox, QT_TRANSLATE_NOOP("Velmora", "S&aturday"), 308, 95, 49, 10,
        WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_SUNDAY, CheckBox, QT_TRANSLATE_NOOP("Velmora", "S&unday"), 308, 108, 49, 10,
        WS_TABSTOP | BS_LEFTTEXT },
    //: Preset button: ticks Saturday and Sunday, so that Monday to Friday are counted
    { IDC_WEEKDAYS, PushButton, QT_TRANSLATE_NOOP("Velmora", "Weekda&ys"), 307, 158, 50, 14,
        WS_TABSTOP },
    //: Preset button: ticks Monday to Friday, so that only the weekend is counted
    { IDC_WEEKEND, PushButton, QT_TRANSLATE_NOOP("Velmora", "Weekend"), 307, 172, 50, 14,
        WS_TABSTOP },
    //: Preset button: ticks no day, so that every day is counted
    { IDC_ALL_DAYS, PushButton, QT_TRANSLATE_NOOP("Velmora", "A&ll"), 307, 186, 50, 14,
        WS_TABSTOP },
    { IDC_CALCULATE, PushButton, QT_TRANSLATE_NOOP("Velmora", "&Calculate"), 307, 205, 50, 14,
        WS_TABSTOP },
    //: Check box: the results are counted again at every change of a date
    { IDC_AUTO_CALCULATE, CheckBox, QT_TRANSLATE_NOOP("Velmora", "Auto Calculate"), 301, 220, 62,
        10, SS_CENTER },
    //: Check box: the date that Ago or Later gives lands in the other calendar; say what it does
    { IDC_CROSS_OPERATION, CheckBox, QT_TRANSLATE_NOOP("Velmora", "Cross Operation"), 18, 218, 65,
        10, WS_TABSTOP },
    { IDC_MONTH_CAL1, MonthCalendar, "", 7, 13, 140, 100, WS_TABSTOP | WS_GROUP | MCS_WEEKNUMBERS },
    { IDC_MONTH_CAL2, MonthCalendar, "", 148, 13, 140, 100, WS_TABSTOP | MCS_WEEKNUMBERS },
    //: Row of results: the difference in days
    { IDC_IN_DAYS_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "In Days:"), 45, 258, 32, 8, 0 },
    { IDC_DAYS, Edit, "", 81, 255, 36, 14, kResult },
    //: Group title over the results: the difference between the two dates
    { IDC_DIFFERENCE_GROUP, GroupBox, QT_TRANSLATE_NOOP("Velmora", "Date Difference"), 7, 234, 366,
        70, 0 },
    //: Group title over the weekday boxes: the days ticked are left out of the counts
    { IDC_SKIP_GROUP, GroupBox, QT_TRANSLATE_NOOP("Velmora", "Skip Day(s)"), 292, 3, 81, 142, 0 },
    //: Under the weekday boxes of Skip Day(s), while the holidays are left out of the counts too
    { IDC_SKIP_HOLIDAYS, Static, QT_TRANSLATE_NOOP("Velmora", "+ holidays"), 296, 126, 73, 8,
        SS_CENTER },
    //: Label: the number of the date's day in its year (1 to 366) follows
    { -1, Static, QT_TRANSLATE_NOOP("Velmora", "Day of Year:"), 49, 132, 43, 8, SS_CENTER },
    { -1, Static, QT_TRANSLATE_NOOP("Velmora", "Day of Year:"), 190, 132, 43, 8, SS_CENTER },
    { IDC_DAY_OF_YEAR1, Static, "Static", 94, 132, 19, 8, 0 }, // a number at once
    { IDC_DAY_OF_YEAR2, Static, "Static", 235, 132, 19, 8, 0 },
    { IDC_IN_WEEKS_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "In Weeks:"), 45, 289, 34, 8, 0 },
    { IDC_WEEKS, Edit, "", 81, 286, 36, 14, kResult },
    { IDC_WEEK_DAYS, Edit, "", 117, 286, 36, 14, kResult },
    //: Column heading over a result: the days (left over after whole weeks, months or years)
    { IDC_WEEK_DAYS_HEADING, Static, QT_TRANSLATE_NOOP("Velmora", "Day"), 128, 274, 14, 8,
        SS_CENTER },
    { IDC_PROGRESS, ProgressBar, "", 146, 272, 88, 14, 0 },
    //: Shown in place of the results while a long count runs
    { IDC_CALCULATING, Static, QT_TRANSLATE_NOOP("Velmora", "Calculating..."), 169, 259, 43, 8, 0 },
    //: Column heading over a result: whole weeks
    { IDC_WEEKS_HEADING, Static, QT_TRANSLATE_NOOP("Velmora", "Week"), 90, 274, 19, 8, SS_CENTER },
    { IDC_DAYS_HEADING, Static, QT_TRANSLATE_NOOP("Velmora", "Day"), 92, 243, 14, 8, SS_CENTER },
    { IDC_MONTH_DAYS, Edit, "", 297, 255, 36, 14, kResult },
    { IDC_IN_MONTHS_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "In Months:"), 220, 258, 40, 8, 0 },
    //: Column heading over a result: whole months
    { IDC_MONTHS_HEADING, Static, QT_TRANSLATE_NOOP("Velmora", "Month"), 269, 243, 21, 8,
        SS_CENTER },
    { IDC_MONTHS, Edit, "", 261, 255, 36, 14, kResult },
    { IDC_MONTH_DAYS_HEADING, Static, QT_TRANSLATE_NOOP("Velmora", "Day"), 308, 243, 14, 8,
        SS_CENTER },
    { IDC_IN_YEARS_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "In Years:"), 220, 289, 37, 8, 0 },
    //: Column heading over a result: whole years
    { IDC_YEARS_HEADING, Static, QT_TRANSLATE_NOOP("Velmora", "Year"), 271, 274, 16, 8, SS_CENTER },
    { IDC_YEAR_MONTHS_HEADING, Static, QT_TRANSLATE_NOOP("Velmora", "Month"), 305, 274, 21, 8,
        SS_CENTER },
    { IDC_YEAR_DAYS_HEADING, Static, QT_TRANSLATE_NOOP("Velmora", "Day"), 344, 274, 14, 8,
        SS_CENTER },
    { IDC_YEARS, Edit, "", 261, 286, 36, 14, kResult },
    { IDC_YEAR_MONTHS, Edit, "", 297, 286, 36, 14, kResult },
    { IDC_YEAR_DAYS, Edit, "", 333, 286, 36, 14, kResult },
    //: Group title of the first (left) calendar; the English reads "1th", say "1st"
    { -1, GroupBox, QT_TRANSLATE_NOOP("Velmora", "1th Calendar"), 7, 3, 140, 142, 0 },
    { -1, GroupBox, QT_TRANSLATE_NOOP("Velmora", "2nd Calendar"), 148, 3, 140, 142, 0 },
    //: Group title over the presets Weekdays, Weekend and All: which days are counted
    { -1, GroupBox, QT_TRANSLATE_NOOP("Velmora", "Include"), 292, 146, 81, 87, 0 },
    //: Group title over what moves a date: Ago, Later, Today, the interval and its unit
    { -1, GroupBox, QT_TRANSLATE_NOOP("Velmora", "Date Navigation"), 7, 146, 281, 87, 0 },
    { IDC_UNIT_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "Day(s)"), 130, 169, 34, 8, SS_CENTER },
};

} // namespace

const DialogTemplate kMainDialogTemplate = {
    //: Window title: %1 is the version number
    QT_TRANSLATE_NOOP("Velmora", "Velmora %1"), 380, 311, "Verdana", 9, kControls, WS_MINIMIZEBOX
};
