// What a screen reader says for the controls whose template gives no text: the dates, the
// arrow buttons, the interval and the results, each result by its row and column.
#include "orvendal_dlg.h"
#include "program_text.h"
#include "resource.h"

#include <QLabel>

namespace {

struct AccessibleName
{
    int id;
    const char* name;
    bool toolTip; // also shown when the mouse rests on it: the control shows only a picture
};

constexpr AccessibleName kAccessibleNames[] = {
    { IDC_PICK1, QT_TRANSLATE_NOOP("Velmora", "1st date"), false },
    { IDC_PICK2, QT_TRANSLATE_NOOP("Velmora", "2nd date"), false },
    { IDC_MONTH_CAL1, QT_TRANSLATE_NOOP("Velmora", "1st date calendar"), false },
    { IDC_MONTH_CAL2, QT_TRANSLATE_NOOP("Velmora", "2nd date calendar"), false },
    { IDC_COPY_1TO2, QT_TRANSLATE_NOOP("Velmora", "Copy the 1st date to the 2nd"), true },
    { IDC_SUBSTITUTE, QT_TRANSLATE_NOOP("Velmora", "Swap the dates"), true },
    { IDC_COPY_2TO1, QT_TRANSLATE_NOOP("Velmora", "Copy the 2nd date to the 1st"), true },
    //: Name a screen reader says for the box with the number of units Ago and Later move by
    { IDC_INTERVAL, QT_TRANSLATE_NOOP("Velmora", "Interval"), false },
    //: Name a screen reader says for a result box: its row, then its column
    { IDC_DAYS, QT_TRANSLATE_NOOP("Velmora", "In Days, Day"), false },
    { IDC_WEEKS, QT_TRANSLATE_NOOP("Velmora", "In Weeks, Week"), false },
    { IDC_WEEK_DAYS, QT_TRANSLATE_NOOP("Velmora", "In Weeks, Day"), false },
    { IDC_MONTHS, QT_TRANSLATE_NOOP("Velmora", "In Months, Month"), false },
    { IDC_MONTH_DAYS, QT_TRANSLATE_NOOP("Velmora", "In Months, Day"), false },
    { IDC_YEARS, QT_TRANSLATE_NOOP("Velmora", "In Years, Year"), false },
    { IDC_YEAR_MONTHS, QT_TRANSLATE_NOOP("Velmora", "In Years, Month"), false },
    { IDC_YEAR_DAYS, QT_TRANSLATE_NOOP("Velmora", "In Years, Day"), false },
    { IDC_PROGRESS, QT_TRANSLATE_NOOP("Velmora", "Calculation progress"), false },
};

// Each row's label names the first box of its row.
constexpr std::pair<int, int> kBuddies[] = {
    { IDC_IN_DAYS_LABEL, IDC_DAYS },
    { IDC_IN_WEEKS_LABEL, IDC_WEEKS },
    { IDC_IN_MONTHS_LABEL, IDC_MONTHS },
    { IDC_IN_YEARS_LABEL, IDC_YEARS },
    { IDC_UNIT_LABEL, IDC_INTERVAL },
};

} // namespace

void COrvendalDlg::NameControlsForScreenReaders()
{
    for (const AccessibleName& control : kAccessibleNames) {
        const QString name = ProgramText(control.name);
        SetAccessibleName(control.id, name, control.toolTip ? name : QString());
    }
    for (const auto& [label, box] : kBuddies)
        static_cast<QLabel*>(GetDlgItem(label))->setBuddy(GetDlgItem(box));
    GetDlgItem(IDC_DAY_OF_YEAR1)
        ->setAccessibleDescription(
            ProgramText(QT_TRANSLATE_NOOP("Velmora", "Day of the year of the 1st date")));
    GetDlgItem(IDC_DAY_OF_YEAR2)
        ->setAccessibleDescription(
            ProgramText(QT_TRANSLATE_NOOP("Velmora", "Day of the year of the 2nd date")));
}
