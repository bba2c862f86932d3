#include "menu.h"

#include "resource.h"

#include <QtGlobal>

namespace {

constexpr MenuItem kSeparator = { "", "", 0, {} };

constexpr MenuItem kFileMenu[] = {
    { QT_TRANSLATE_NOOP("Velmora", "Save Dates"), "Ctrl+S", ID_FILE_SAVE_DATES, {} },
    { QT_TRANSLATE_NOOP("Velmora", "Load Dates"), "Ctrl+L", ID_FILE_LOAD_DATES, {} },
    kSeparator,
    { QT_TRANSLATE_NOOP("Velmora", "Exit"), "Ctrl+X", ID_FILE_EXIT, {} },
};

constexpr MenuItem kTimeIntervalMenu[] = {
    { QT_TRANSLATE_NOOP("Velmora", "Day(s)"), "Ctrl+D", ID_TIME_INTERVAL_DAYS, {} },
    { QT_TRANSLATE_NOOP("Velmora", "Week(s)"), "Ctrl+W", ID_TIME_INTERVAL_WEEKS, {} },
    { QT_TRANSLATE_NOOP("Velmora", "Month(s)"), "Ctrl+M", ID_TIME_INTERVAL_MONTHS, {} },
    { QT_TRANSLATE_NOOP("Velmora", "Year(s)"), "Ctrl+Y", ID_TIME_INTERVAL_YEARS, {} },
};

constexpr MenuItem kSelectCalendarMenu[] = {
    { QT_TRANSLATE_NOOP("Velmora", "1th Calendar"), "Ctrl+1", IDC_CALENDAR1, {} },
    { QT_TRANSLATE_NOOP("Velmora", "2nd Calendar"), "Ctrl+2", IDC_CALENDAR2, {} },
    { QT_TRANSLATE_NOOP("Velmora", "Both Calendars"), "Ctrl+3", IDC_BOTH_CALENDARS, {} },
};

constexpr MenuItem kEditMenu[] = {
    //: Menu item: copies the first date onto the second; the English reads "1th", say "1st"
    { QT_TRANSLATE_NOOP("Velmora", "Copy 1th to 2nd"), "F2", IDC_COPY_1TO2, {} },
    //: Menu item: swaps the two dates
    { QT_TRANSLATE_NOOP("Velmora", "Substitute"), "F3", IDC_SUBSTITUTE, {} },
    { QT_TRANSLATE_NOOP("Velmora", "Copy 2nd to 1th"), "F4", IDC_COPY_2TO1, {} },
    kSeparator,
    //: Menu item: moves the chosen date back (earlier) by the interval
    { QT_TRANSLATE_NOOP("Velmora", "Ago"), "F6", IDC_AGO, {} },
    //: Menu item: moves the chosen date forward (later) by the interval
    { QT_TRANSLATE_NOOP("Velmora", "Later"), "F7", IDC_LATER, {} },
    kSeparator,
    { QT_TRANSLATE_NOOP("Velmora", "Today"), "F8", IDC_TODAY, {} },
    kSeparator,
    //: Menu: the unit of the interval (days, weeks, months, years)
    { QT_TRANSLATE_NOOP("Velmora", "Time Interval"), "", 0, kTimeIntervalMenu },
    //: Menu: which calendar Ago, Later and Today act on
    { QT_TRANSLATE_NOOP("Velmora", "Select Calendar"), "", 0, kSelectCalendarMenu },
    kSeparator,
    //: Menu item: moves the keyboard focus to the box of the interval
    { QT_TRANSLATE_NOOP("Velmora", "Focus on Edit Box"), "F9", ID_EDIT_FOCUS_EDIT_BOX, {} },
    kSeparator,
    { QT_TRANSLATE_NOOP("Velmora", "&Holidays..."), "", ID_EDIT_HOLIDAYS, {} },
    //: Menu item, ticked or not: every result counts through the later date
    { QT_TRANSLATE_NOOP("Velmora", "Include End Date"), "Ctrl+E", ID_EDIT_INCLUDE_END_DATE, {},
        true },
    //: Menu item: copies the results as text to the clipboard
    { QT_TRANSLATE_NOOP("Velmora", "Copy Results"), "Ctrl+Shift+C", ID_EDIT_COPY_RESULTS, {} },
};

constexpr MenuItem kHelpMenu[] = {
    //: Menu item: opens the read-me document
    { QT_TRANSLATE_NOOP("Velmora", "Readme"), "Ctrl+F1", ID_HELP_README, {} },
    { QT_TRANSLATE_NOOP("Velmora", "Visit Application Site"), "Ctrl+F2", ID_HELP_WEBSITE, {} },
    kSeparator,
    { QT_TRANSLATE_NOOP("Velmora", "Make a Donation"), "Ctrl+F3", ID_HELP_DONATE, {} },
    kSeparator,
    { QT_TRANSLATE_NOOP("Velmora", "About Velmora"), "", ID_HELP_ABOUT, {} },
};

constexpr MenuItem kMenuBar[] = {
    { QT_TRANSLATE_NOOP("Velmora", "File"), "", 0, kFileMenu },
    { QT_TRANSLATE_NOOP("Velmora", "Edit"), "", 0, kEditMenu },
    { QT_TRANSLATE_NOOP("Velmora", "Help"), "", 0, kHelpMenu },
};

constexpr unsigned kPlain = 0;
constexpr unsigned kCtrl = ACCEL::FCONTROL;

// In the table's stored order, then the keys of the program's later commands.
constexpr ACCEL kAccelerators[] = {
    { kPlain, VK_F1, ID_HELP_README },
    { kCtrl, VK_F1, ID_HELP_README },
    { kCtrl, 'X', ID_FILE_EXIT },
    { kCtrl, 'S', ID_FILE_SAVE_DATES },
    { kCtrl, VK_F2, ID_HELP_WEBSITE },
    { kCtrl, VK_F3, ID_HELP_DONATE },
    { kPlain, VK_F8, IDC_TODAY },
    { kPlain, VK_F3, IDC_SUBSTITUTE },
    { kPlain, VK_F4, IDC_COPY_2TO1 },
    { kPlain, VK_F6, IDC_AGO },
    { kPlain, VK_F2, IDC_COPY_1TO2 },
    { kPlain, VK_F7, IDC_LATER },
    { kPlain, VK_F9, ID_EDIT_FOCUS_EDIT_BOX },
    { kCtrl, '1', IDC_CALENDAR1 },
    { kCtrl, '2', IDC_CALENDAR2 },
    { kCtrl, '3', IDC_BOTH_CALENDARS },
    { kCtrl, 'M', ID_TIME_INTERVAL_MONTHS },
    { kCtrl, 'D', ID_TIME_INTERVAL_DAYS },
    { kCtrl, 'W', ID_TIME_INTERVAL_WEEKS },
    { kCtrl, 'Y', ID_TIME_INTERVAL_YEARS },
    { kCtrl, 'L', ID_FILE_LOAD_DATES },
    // Ends the program as in every Linux program; Ctrl+X cuts while a text field has the focus.
    { kCtrl, 'Q', ID_FILE_EXIT },
    { kCtrl, 'E', ID_EDIT_INCLUDE_END_DATE },
    { kCtrl | ACCEL::FSHIFT, 'C', ID_EDIT_COPY_RESULTS },
};

} // namespace

const std::span<const MenuItem> kMainMenu = kMenuBar;
const std::span<const ACCEL> kAcceleratorTable = kAccelerators;
const char* const kAboutMenuText = QT_TRANSLATE_NOOP("Velmora", "&About Orvendal...");

const char* const kApplicationTitle = QT_TRANSLATE_NOOP("Velmora", "Velmora");
