#include "menu.h"

#include "resource.h"

namespace {

constexpr MenuItem kSeparator = { "", "", 0, {} };

constexpr MenuItem kFileMenu[] = {
    { "Save Dates", "Ctrl+S", ID_FILE_SAVE_DATES, {} },
    { "Load Dates", "Ctrl+L", ID_FILE_LOAD_DATES, {} },
    kSeparator,
    { "Exit", "Ctrl+X", ID_FILE_EXIT, {} },
};

constexpr MenuItem kTimeIntervalMenu[] = {
    { "Day(s)", "Ctrl+D", ID_TIME_INTERVAL_DAYS, {} },
    { "Week(s)", "Ctrl+W", ID_TIME_INTERVAL_WEEKS, {} },
    { "Month(s)", "Ctrl+M", ID_TIME_INTERVAL_MONTHS, {} },
    { "Year(s)", "Ctrl+Y", ID_TIME_INTERVAL_YEARS, {} },
};

constexpr MenuItem kSelectCalendarMenu[] = {
    { "1th Calendar", "Ctrl+1", IDC_CALENDAR1, {} },
    { "2nd Calendar", "Ctrl+2", IDC_CALENDAR2, {} },
    { "Both Calendars", "Ctrl+3", IDC_BOTH_CALENDARS, {} },
};

constexpr MenuItem kEditMenu[] = {
    { "Copy 1th to 2nd", "F2 ", IDC_COPY_1TO2, {} },
    { "Substitute", "F3", IDC_SUBSTITUTE, {} },
    { "Copy 2nd to 1th", "F4", IDC_COPY_2TO1, {} },
    kSeparator,
    { "Ago", "F6", IDC_AGO, {} },
    { "Later", "F7", IDC_LATER, {} },
    kSeparator,
    { "Today", "F8", IDC_TODAY, {} },
    kSeparator,
    { "Time Interval", "", 0, kTimeIntervalMenu },
    { "Select Calendar", "", 0, kSelectCalendarMenu },
    kSeparator,
    { "Focus on Edit Box", "F9", ID_EDIT_FOCUS_EDIT_BOX, {} },
};

constexpr MenuItem kHelpMenu[] = {
    { "Readme", "Ctrl+F1", ID_HELP_README, {} },
    { "Visit Application Site", "Ctrl+F2", ID_HELP_WEBSITE, {} },
    kSeparator,
    { "Make a Donation", "Ctrl+F3", ID_HELP_DONATE, {} },
    kSeparator,
    { "About Velmora", "", ID_HELP_ABOUT, {} },
};

constexpr MenuItem kMenuBar[] = {
    { "&File", "", 0, kFileMenu },
    { "&Edit", "", 0, kEditMenu },
    { "&Help", "", 0, kHelpMenu },
};

constexpr unsigned kPlain = ACCEL::FVIRTKEY | ACCEL::FNOINVERT;
constexpr unsigned kCtrl = kPlain | ACCEL::FCONTROL;

// In the table's stored order.
constexpr ACCEL kAccelerators[] = {
    { kPlain, VK_F1, ID_HELP_README },
    { kCtrl, VK_F1, ID_HELP_README },
    { kCtrl, 'X', ID_FILE_EXIT },
    { kCtrl, 'S', ID_FILE_SAVE_DATES },
    { kCtrl, VK_F1 + 1, ID_HELP_WEBSITE },
    { kCtrl, VK_F1 + 2, ID_HELP_DONATE },
    { kPlain, VK_F1 + 7, IDC_TODAY },
    { kPlain, VK_F1 + 2, IDC_SUBSTITUTE },
    { kPlain, VK_F1 + 3, IDC_COPY_2TO1 },
    { kPlain, VK_F1 + 5, IDC_AGO },
    { kPlain, VK_F1 + 1, IDC_COPY_1TO2 },
    { kPlain, VK_F1 + 6, IDC_LATER },
    { kPlain, VK_F1 + 8, ID_EDIT_FOCUS_EDIT_BOX },
    { kCtrl, '1', IDC_CALENDAR1 },
    { kCtrl, '2', IDC_CALENDAR2 },
    { kCtrl, '3', IDC_BOTH_CALENDARS },
    { kCtrl, 'M', ID_TIME_INTERVAL_MONTHS },
    { kCtrl, 'D', ID_TIME_INTERVAL_DAYS },
    { kCtrl, 'W', ID_TIME_INTERVAL_WEEKS },
    { kCtrl, 'Y', ID_TIME_INTERVAL_YEARS },
    { kCtrl, 'L', ID_FILE_LOAD_DATES },
};
static_assert(std::size(kAccelerators) == 21);

} // namespace

const std::span<const MenuItem> kMainMenu = kMenuBar;
const std::span<const ACCEL> kAcceleratorTable = kAccelerators;
const char* const kAboutMenuText = "&About Orvendal...";

const char* const kApplicationTitle = "Velmora";
