#include "main_dialog.h"

#include "resource.h"

namespace {

using enum ControlKind;

constexpr unsigned kResult = ES_READONLY | SS_CENTER | WS_EX_CLIENTEDGE;

// In creation order, which is also the Tab order.
constexpr ControlTemplate kControls[] = {
    { IDC_PICK1, DatePicker, "", 7, 114, 140, 15,
        WS_TABSTOP | WS_GROUP | DTS_LONGDATEFORMAT | DTS_RIGHTALIGN },
    { IDC_PICK2, DatePicker, "", 148, 114, 140, 15,
        WS_TABSTOP | DTS_LONGDATEFORMAT | DTS_RIGHTALIGN | WS_EX_RIGHT },
    { IDC_COPY_1TO2, OwnerDrawButton, "", 8, 130, 18, 14, WS_TABSTOP },
    { IDC_SUBSTITUTE, OwnerDrawButton, "", 135, 130, 23, 14, WS_TABSTOP | WS_EX_TRANSPARENT },
    { IDC_COPY_2TO1, OwnerDrawButton, "", 269, 130, 18, 14, WS_TABSTOP },
    { IDC_UNIT_DAYS, RadioButton, "&Day(s)", 225, 168, 36, 10, WS_GROUP },
    { IDC_UNIT_WEEKS, RadioButton, "Wee&k(s)", 225, 182, 43, 10, 0 },
    { IDC_UNIT_MONTHS, RadioButton, "Mo&nth(s)", 225, 196, 43, 10, 0 },
    { IDC_UNIT_YEARS, RadioButton, "Y&ear(s)", 225, 210, 38, 10, 0 },
    { IDC_INTERVAL, Edit, "", 129, 181, 36, 14, WS_TABSTOP | WS_BORDER },
    { IDC_AGO, PushButton, "<< A&go", 92, 181, 35, 14, WS_TABSTOP },
    { IDC_LATER, PushButton, "Late&r >>", 167, 181, 35, 14, WS_TABSTOP },
    { IDC_TODAY, DefaultPushButton, "T&oday", 129, 199, 35, 14, WS_TABSTOP },
    { IDC_CALENDAR1, RadioButton, "&1th Calendar", 18, 168, 56, 10, WS_GROUP },
    { IDC_CALENDAR2, RadioButton, "&2nd Calendar", 18, 183, 58, 10, 0 },
    { IDC_BOTH_CALENDARS, RadioButton, "&Both Calendars", 18, 198, 64, 10, 0 },
    { IDC_SKIP_MONDAY, CheckBox, "&Monday", 308, 30, 49, 10, WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_TUESDAY, CheckBox, "Tue&sday", 308, 43, 49, 10, WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_WEDNESDAY, CheckBox, "&Wednesday", 308, 56, 49, 10, WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_THURSDAY, CheckBox, "T&hursday", 308, 69, 49, 10, WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_FRIDAY, CheckBox, "&Friday", 308, 82, 49, 10, WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_SATURDAY, CheckBox, "S&aturday", 308, 95, 49, 10, WS_TABSTOP | BS_LEFTTEXT },
    { IDC_SKIP_SUNDAY, CheckBox, "S&unday", 308, 108, 49, 10, WS_TABSTOP | BS_LEFTTEXT },
    { IDC_WEEKDAYS, PushButton, "Weekda&ys", 307, 158, 50, 14, WS_TABSTOP },
    { IDC_WEEKEND, PushButton, "Weekend", 307, 172, 50, 14, WS_TABSTOP },
    { IDC_ALL_DAYS, PushButton, "A&ll", 307, 186, 50, 14, WS_TABSTOP },
    { IDC_CALCULATE, PushButton, "&Calculate", 307, 205, 50, 14, WS_TABSTOP },
    { IDC_AUTO_CALCULATE, CheckBox, "Auto Calculate", 301, 220, 62, 10, SS_CENTER },
    { IDC_CROSS_OPERATION, CheckBox, "Cross Operation", 18, 218, 65, 10, WS_TABSTOP },
    { IDC_MONTH_CAL1, MonthCalendar, "", 7, 13, 140, 100, WS_TABSTOP | WS_GROUP | MCS_WEEKNUMBERS },
    { IDC_MONTH_CAL2, MonthCalendar, "", 148, 13, 140, 100, WS_TABSTOP | MCS_WEEKNUMBERS },
    { IDC_IN_DAYS_LABEL, Static, "In Days:", 45, 258, 32, 8, 0 },
    { IDC_DAYS, Edit, "", 81, 255, 36, 14, kResult },
    { -1, GroupBox, "Date Difference", 7, 234, 366, 70, 0 },
    { -1, GroupBox, "Skip Day(s)", 292, 3, 81, 142, 0 },
    { -1, Static, "Day of Year:", 49, 132, 43, 8, SS_CENTER },
    { -1, Static, "Day of Year:", 190, 132, 43, 8, SS_CENTER },
    { IDC_DAY_OF_YEAR1, Static, "Static", 94, 132, 19, 8, 0 },
    { IDC_DAY_OF_YEAR2, Static, "Static", 235, 132, 19, 8, 0 },
    { IDC_IN_WEEKS_LABEL, Static, "In Weeks:", 45, 289, 34, 8, 0 },
    { IDC_WEEKS, Edit, "", 81, 286, 36, 14, kResult },
    { IDC_WEEK_DAYS, Edit, "", 117, 286, 36, 14, kResult },
    { IDC_WEEK_DAYS_HEADING, Static, "Day", 128, 274, 14, 8, SS_CENTER },
    { IDC_PROGRESS, ProgressBar, "", 146, 272, 88, 14, WS_BORDER },
    { IDC_CALCULATING, Static, "Calculating...", 169, 259, 43, 8, 0 },
    { IDC_WEEKS_HEADING, Static, "Week", 90, 274, 19, 8, SS_CENTER },
    { IDC_DAYS_HEADING, Static, "Day", 92, 243, 14, 8, SS_CENTER },
    { IDC_MONTH_DAYS, Edit, "", 297, 255, 36, 14, kResult },
    { IDC_IN_MONTHS_LABEL, Static, "In Months:", 220, 258, 40, 8, 0 },
    { IDC_MONTHS_HEADING, Static, "Month", 269, 243, 21, 8, SS_CENTER },
    { IDC_MONTHS, Edit, "", 261, 255, 36, 14, kResult },
    { IDC_MONTH_DAYS_HEADING, Static, "Day", 308, 243, 14, 8, SS_CENTER },
    { IDC_IN_YEARS_LABEL, Static, "In Years:", 220, 289, 37, 8, 0 },
    { IDC_YEARS_HEADING, Static, "Year", 271, 274, 16, 8, SS_CENTER },
    { IDC_YEAR_MONTHS_HEADING, Static, "Month", 305, 274, 21, 8, SS_CENTER },
    { IDC_YEAR_DAYS_HEADING, Static, "Day", 344, 274, 14, 8, SS_CENTER },
    { IDC_YEARS, Edit, "", 261, 286, 36, 14, kResult },
    { IDC_YEAR_MONTHS, Edit, "", 297, 286, 36, 14, kResult },
    { IDC_YEAR_DAYS, Edit, "", 333, 286, 36, 14, kResult },
    { -1, GroupBox, "1th Calendar", 7, 3, 140, 142, 0 },
    { -1, GroupBox, "2nd Calendar", 148, 3, 140, 142, 0 },
    { -1, GroupBox, "Include", 292, 146, 81, 87, 0 },
    { -1, GroupBox, "Date Navigation", 7, 146, 281, 87, WS_EX_TRANSPARENT },
    { IDC_UNIT_LABEL, Static, "Day(s)", 130, 169, 34, 8, SS_CENTER },
};

} // namespace

const DialogTemplate kMainDialogTemplate
    = { IDD_ORVENDAL_DIALOG, "Velmora 1.2", 380, 311, "Verdana", 9, kControls, WS_MINIMIZEBOX };
