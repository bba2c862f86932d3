/*
 * Gives each bitmap, control and command a distinct integer, by which the dialog template, the
 * menu and the accelerator table name the same thing. A menu item or key that carries a control's
 * id stands for that control, as F8 does with IDC_TODAY. No id may be 0 or -1: the menu gives 0 to
 * separators and submenus, the template -1 to controls that need no id.
 */
#pragma once

// Resource and control ids of the program. The numbers are fixed: the menu, the accelerator
// table and the dialog templates refer to them, and a command id is shared by a button, its
// menu item and its key.

// Bitmaps of the image buttons.
constexpr int IDB_SUBSTITUTE = 154;
constexpr int IDB_COPY_1TO2 = 157;
constexpr int IDB_COPY_2TO1 = 159;

// System menu item that opens the About box.
constexpr int IDM_ABOUTBOX = 0x0010;

// Controls of the main dialog.
constexpr int IDC_DAYS = 1008;
constexpr int IDC_INTERVAL = 1009;
constexpr int IDC_LATER = 1010;
constexpr int IDC_AGO = 1011;
// IDC_UNIT_DAYS (1014) lies among the three calendar choices, so compare with each of them, not
// with the range 1012 to 1015.
constexpr int IDC_CALENDAR1 = 1012;
constexpr int IDC_CALENDAR2 = 1013;
constexpr int IDC_UNIT_DAYS = 1014;
constexpr int IDC_BOTH_CALENDARS = 1015;
constexpr int IDC_TODAY = 1016;
// Monday to Sunday follow without a gap, while Weekend counts from Sunday = 1: day d has its box
// at IDC_SKIP_MONDAY + (d + 5) % 7, so Sunday is 1017 + 6 = 1023.
constexpr int IDC_SKIP_MONDAY = 1017;
constexpr int IDC_SKIP_TUESDAY = 1018;
constexpr int IDC_SKIP_WEDNESDAY = 1019;
constexpr int IDC_SKIP_THURSDAY = 1020;
constexpr int IDC_SKIP_FRIDAY = 1021;
constexpr int IDC_SKIP_SATURDAY = 1022;
constexpr int IDC_SKIP_SUNDAY = 1023;
constexpr int IDC_WEEKDAYS = 1024;
constexpr int IDC_ALL_DAYS = 1026;
constexpr int IDC_PICK1 = 1027;
constexpr int IDC_PICK2 = 1028;
constexpr int IDC_AUTO_CALCULATE = 1029;
constexpr int IDC_CALCULATE = 1030;
constexpr int IDC_UNIT_LABEL = 1031;
constexpr int IDC_CROSS_OPERATION = 1032;
constexpr int IDC_IN_DAYS_LABEL = 1035;
constexpr int IDC_IN_WEEKS_LABEL = 1036;
constexpr int IDC_YEARS = 1040;
constexpr int IDC_YEAR_MONTHS = 1041;
constexpr int IDC_YEAR_DAYS = 1042;
// The days left over after IDC_WEEKS, 17 days being 2 and 3; IDC_WEEKDAYS is a preset button.
constexpr int IDC_WEEK_DAYS = 1043;
constexpr int IDC_DAY_OF_YEAR1 = 1048;
constexpr int IDC_DAY_OF_YEAR2 = 1049;
constexpr int IDC_WEEKS = 1050;
constexpr int IDC_WEEK_DAYS_HEADING = 1051;
constexpr int IDC_MONTH_CAL1 = 1056;
constexpr int IDC_MONTH_CAL2 = 1057;
constexpr int IDC_CALCULATING = 1059;
constexpr int IDC_PROGRESS = 1060;
constexpr int IDC_IN_YEARS_LABEL = 1061;
constexpr int IDC_YEARS_HEADING = 1062;
constexpr int IDC_YEAR_MONTHS_HEADING = 1063;
constexpr int IDC_YEAR_DAYS_HEADING = 1064;
constexpr int IDC_WEEKEND = 1065;
constexpr int IDC_UNIT_WEEKS = 1066;
constexpr int IDC_UNIT_MONTHS = 1067;
constexpr int IDC_UNIT_YEARS = 1068;
constexpr int IDC_DAYS_HEADING = 1070;
constexpr int IDC_MONTH_DAYS = 1071;
constexpr int IDC_MONTHS = 1072;
constexpr int IDC_IN_MONTHS_LABEL = 1073;
constexpr int IDC_MONTHS_HEADING = 1074;
constexpr int IDC_WEEKS_HEADING = 1075;
constexpr int IDC_MONTH_DAYS_HEADING = 1077;
constexpr int IDC_COPY_1TO2 = 1078;
constexpr int IDC_SUBSTITUTE = 1079;
constexpr int IDC_COPY_2TO1 = 1080;
constexpr int IDC_SKIP_GROUP = 1081;
constexpr int IDC_DIFFERENCE_GROUP = 1082;
// A static text, not a check box like the IDC_SKIP ids of the weekdays.
constexpr int IDC_SKIP_HOLIDAYS = 1083;

// Menu commands.
constexpr int ID_FILE_EXIT = 32775;
constexpr int ID_HELP_README = 32776;
constexpr int ID_HELP_ABOUT = 32778;
constexpr int ID_HELP_WEBSITE = 32780;
constexpr int ID_HELP_DONATE = 32781;
constexpr int ID_FILE_SAVE_DATES = 32786;
constexpr int ID_EDIT_FOCUS_EDIT_BOX = 32812;
// Unlike the calendar choices, the units have menu ids apart from their radio buttons
// (IDC_UNIT_DAYS and the rest), so a unit can be chosen under either id.
constexpr int ID_TIME_INTERVAL_DAYS = 32826;
constexpr int ID_TIME_INTERVAL_WEEKS = 32827;
constexpr int ID_TIME_INTERVAL_MONTHS = 32828;
constexpr int ID_TIME_INTERVAL_YEARS = 32829;
constexpr int ID_FILE_LOAD_DATES = 32834;
constexpr int ID_EDIT_HOLIDAYS = 32840;
constexpr int ID_EDIT_INCLUDE_END_DATE = 32841;
constexpr int ID_EDIT_COPY_RESULTS = 32842;
