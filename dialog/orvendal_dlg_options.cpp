// The everyday options: the end date included, the results copied as the command line prints
// them, the choices kept between starts, and the holidays marked on the calendars.
#include "difference_lines.h"
#include "message_box.h"
#include "orvendal_dlg.h"
#include "paths.h"
#include "place_chooser.h"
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
// The place whose public holidays count, by its code (DE-BY), or kNoPlace; not there while the
// user has chosen neither.
constexpr const char* kPublicHolidaysKey = "publicHolidays";
constexpr const char* kNoPlace = "none";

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
    ShowResultsTitle();
}

void COrvendalDlg::ShowResultsTitle()
{
    QString title = m_bIncludeEndDate == TRUE
        //: Group title over the results while they count through the later date
        ? ProgramText(QT_TRANSLATE_NOOP("Velmora", "Date Difference (end date included)"))
        : ProgramText(QT_TRANSLATE_NOOP("Velmora", "Date Difference"));
    const auto serial = [](const COleDateTime& date) {
        return calendar::SerialFromCivil(date.GetYear(), date.GetMonth(), date.GetDay());
    };
    if (m_pHolidays && m_publicHolidays.ReachesPastData(serial(m_dtCal1), serial(m_dtCal2))) {
        const YearSpan years = m_publicHolidays.Region()->CoveredYears();
        //: Group title over the results while they reach past the years whose public holidays
        //: are known, so that those years count without them: %1 is the title ("Date
        //: Difference"), %2 and %3 the first and last year known
        title = ProgramText(QT_TRANSLATE_NOOP("Velmora", "%1 – public holidays known %2–%3 only"))
                    .arg(title)
                    .arg(years.first)
                    .arg(years.last);
    }
    static_cast<QGroupBox*>(GetDlgItem(IDC_DIFFERENCE_GROUP))->setTitle(title);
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
    if (const QString place = value(kPublicHolidaysKey); !place.isEmpty())
        (void)m_publicHolidays.Choose(place == QLatin1String(kNoPlace) ? "" : place.toStdString());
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
    settings_file::Values values { { QStringLiteral("skippedDays"), skipped.join(u',') },
        { QStringLiteral("unit"), key(kUnitKeys, static_cast<int>(m_nUnit)) },
        { QStringLiteral("interval"), QString::number(m_nInterval) },
        { QStringLiteral("calendar"), key(kCalendarKeys, static_cast<int>(m_nCalendar)) },
        { QStringLiteral("crossOperation"), Flag(m_bCrossOperation) },
        { QStringLiteral("autoCalculate"), Flag(m_bAutoCalculate) },
        { QStringLiteral("includeEndDate"), Flag(m_bIncludeEndDate) } };
    if (m_publicHolidays.Decided()) { // nothing until the user chose
        const RegionHolidays* region = m_publicHolidays.Region();
        values[QString::fromLatin1(kPublicHolidaysKey)]
            = QString::fromStdString(region ? region->Code() : kNoPlace);
    }
    return values;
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
    if (changed.empty())
        return;
    if (settings_file::Write(changed)) {
        m_keptSettings = values;
        m_settingsNotKeptSaid = false;
    } else if (!m_settingsNotKeptSaid) {
        // Said once: the next changes try again, and a box at each would be in the way.
        m_settingsNotKeptSaid = true;
        //: %1 is the name of the file that keeps the choices (velmora.conf)
        AfxMessageBox(ProgramText(QT_TRANSLATE_NOOP("Velmora",
                                      "The choices could not be kept for the next start: %1 "
                                      "cannot be written."))
                          .arg(QString::fromLatin1(paths::kSettingsFileName)),
            MB_ICONEXCLAMATION);
    }
}

// Every day of the holiday list and every public holiday of the place chosen that the calendar
// shows is in bold and underlined, keeping its colour, with the holidays' names as its tooltip.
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
    std::map<calendar::SerialDay, QStringList> names;
    for (const auto& [day, name] :
        NamedDaysBetween(m_holidayBook.List().events, serial(first), serial(last)))
        names[day] << QString::fromStdString(name);
    if (const RegionHolidays* region = m_publicHolidays.Region()) {
        for (const PublicHoliday& holiday :
            region->HolidaysBetween(serial(first), serial(last), PlaceNameLanguage())) {
            QStringList& onDay = names[holiday.day];
            if (const QString name = QString::fromStdString(holiday.name); !onDay.contains(name))
                onDay << name;
        }
    }
    for (const auto& [day, onDay] : names) {
        const calendar::CivilDate date = calendar::CivilFromSerial(day);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setFontUnderline(true);
        format.setToolTip(onDay.join(QStringLiteral(", ")));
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
