// The everyday options: the end date included, the results copied as the command line prints
// them, the choices kept between starts, and the holidays marked on the calendars.
#include "difference_lines.h"
#include "orvendal_dlg.h"
#include "paths.h"
#include "program_text.h"
#include "resource.h"
#include "settings_file.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGroupBox>
#include <QTextCharFormat>

#include <algorithm>

namespace {

constexpr const char* kWeekdayKeys[] = { "mon", "tue", "wed", "thu", "fri", "sat", "sun" };
constexpr const char* kUnitKeys[] = { "days", "weeks", "months", "years" };
constexpr const char* kCalendarKeys[] = { "first", "second", "both" };

// The place of a key in a list of keys; -1 for none.
template<std::size_t N> int IndexOf(const char* const (&keys)[N], const QString& key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (key == QLatin1String(keys[i]))
            return static_cast<int>(i);
    }
    return -1;
}

QString Flag(BOOL value)
{
    return QString::fromLatin1(value == TRUE ? "true" : "false");
}

} // namespace

void COrvendalDlg::OnIncludeEndDate()
{
    m_bIncludeEndDate = m_bIncludeEndDate == TRUE ? FALSE : TRUE;
    KeepSettings();
    ShowIncludeEndDate();
    RecalculateIfAuto();
}

// The menu item's tick and the results' title say whether the end date is included, so that
// no screenshot misleads.
void COrvendalDlg::ShowIncludeEndDate()
{
    m_includeEndDateItem->setChecked(m_bIncludeEndDate == TRUE);
    static_cast<QGroupBox*>(GetDlgItem(IDC_DIFFERENCE_GROUP))
        ->setTitle(m_bIncludeEndDate == TRUE
                //: Group title over the results while they count through the later date
                ? ProgramText(QT_TRANSLATE_NOOP("Velmora", "Date Difference (end date included)"))
                : ProgramText(QT_TRANSLATE_NOOP("Velmora", "Date Difference")));
}

// What velmora diff prints for the two dates with the same options, worked out anew: the
// results shown may wait for Calculate.
void COrvendalDlg::OnCopyResults()
{
    CDateEngine results;
    const auto day = [](const COleDateTime& date) {
        return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
    };
    results.SetDates(day(m_dtCal1), day(m_dtCal2));
    std::copy(std::begin(m_bSkipDay), std::end(m_bSkipDay), std::begin(results.m_bSkipDay));
    results.m_pHolidays = m_pHolidays;
    results.m_bIncludeEndDate = m_bIncludeEndDate;
    results.Recalculate();
    QApplication::clipboard()->setText(ProgramText(DifferenceLines(results)));
}

// A file that is not there, cannot be read or says something else gives the choices of a
// first start, one by one.
void COrvendalDlg::RestoreSettings()
{
    settings_file::RemoveLeftovers();
    const settings_file::Values kept = settings_file::Read();
    const auto value = [&kept](const char* key) {
        const auto found = kept.find(QString::fromLatin1(key));
        return found == kept.end() ? QString() : found->second;
    };
    const QStringList skipped = value("skippedDays").split(u',', Qt::SkipEmptyParts);
    for (int box = 0; box < 7; ++box) {
        const bool listed = std::any_of(skipped.begin(), skipped.end(), [box](const QString& day) {
            return day.trimmed() == QLatin1String(kWeekdayKeys[box]);
        });
        m_bSkipDay[box] = listed ? TRUE : FALSE;
    }
    if (const int unit = IndexOf(kUnitKeys, value("unit")); unit >= 0)
        m_nUnit = static_cast<StepUnit>(unit);
    if (const int calendar = IndexOf(kCalendarKeys, value("calendar")); calendar >= 0)
        m_nCalendar = static_cast<CalendarChoice>(calendar);
    bool number = false;
    if (const int interval = value("interval").toInt(&number); number)
        m_nInterval = interval;
    const auto flag = [&value](const char* key, BOOL& setting) {
        const QString text = value(key);
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            setting = text == QLatin1String("true") ? TRUE : FALSE;
    };
    flag("crossOperation", m_bCrossOperation);
    flag("autoCalculate", m_bAutoCalculate);
    flag("includeEndDate", m_bIncludeEndDate);
    ShowUnitLabel(m_nUnit);
    m_btnCalculate.ShowWindow(m_bAutoCalculate == TRUE ? SW_HIDE : SW_SHOWNORMAL);
    ShowIncludeEndDate();
    m_keptSettings = SettingsValues();
}

settings_file::Values COrvendalDlg::SettingsValues() const
{
    QStringList skipped;
    for (int box = 0; box < 7; ++box) {
        if (m_bSkipDay[box] == TRUE)
            skipped << QString::fromLatin1(kWeekdayKeys[box]);
    }
    const auto key = [](const auto& keys, int index) {
        return QString::fromLatin1(
            index >= 0 && index < static_cast<int>(std::size(keys)) ? keys[index] : keys[0]);
    };
    return { { QStringLiteral("skippedDays"), skipped.join(u',') },
        { QStringLiteral("unit"), key(kUnitKeys, static_cast<int>(m_nUnit)) },
        { QStringLiteral("interval"), QString::number(m_nInterval) },
        { QStringLiteral("calendar"), key(kCalendarKeys, static_cast<int>(m_nCalendar)) },
        { QStringLiteral("crossOperation"), Flag(m_bCrossOperation) },
        { QStringLiteral("autoCalculate"), Flag(m_bAutoCalculate) },
        { QStringLiteral("includeEndDate"), Flag(m_bIncludeEndDate) } };
}

// Only the choices changed here are written, onto the file as it is then: another window's
// choices stay. A file that cannot be written is left for the next change.
void COrvendalDlg::KeepSettings()
{
    if (m_keptSettings.empty())
        return; // not restored yet
    const settings_file::Values values = SettingsValues();
    settings_file::Values changed;
    for (const auto& [key, value] : values) {
        if (m_keptSettings[key] != value)
            changed[key] = value;
    }
    if (!changed.empty() && settings_file::Write(changed))
        m_keptSettings = values;
}

// Every day of the holiday list that the calendar shows is in bold and underlined, keeping its
// colour, with the holiday's name as its tooltip.
void COrvendalDlg::MarkHolidays(int calendarId)
{
    auto* calendar = static_cast<QCalendarWidget*>(GetDlgItem(calendarId));
    calendar->setDateTextFormat(QDate(), QTextCharFormat());
    // The page shows six weeks around the month.
    const QDate month(calendar->yearShown(), calendar->monthShown(), 1);
    m_markedPage[calendarId == IDC_MONTH_CAL1 ? 0 : 1] = month;
    const QDate first = month.addDays(-7);
    const QDate last = month.addDays(45);
    const auto serial = [](QDate date) {
        return calendar::SerialFromCivil(date.year(), date.month(), date.day());
    };
    for (const auto& [day, name] :
        NamedDaysBetween(m_holidayBook.List().events, serial(first), serial(last))) {
        const calendar::CivilDate date = calendar::CivilFromSerial(day);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setFontUnderline(true);
        format.setToolTip(QString::fromStdString(name));
        calendar->setDateTextFormat(QDate(date.year, date.month, date.day), format);
    }
}

void COrvendalDlg::MarkNewPages()
{
    for (const int id : { IDC_MONTH_CAL1, IDC_MONTH_CAL2 }) {
        const auto* calendar = static_cast<const QCalendarWidget*>(GetDlgItem(id));
        if (QDate(calendar->yearShown(), calendar->monthShown(), 1)
            != m_markedPage[id == IDC_MONTH_CAL1 ? 0 : 1])
            MarkHolidays(id);
    }
}
