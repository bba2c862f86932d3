// Saving the two dates to date.dat and loading them again; a date saved as today at 00:00
// comes back as the current day.
#include "date_file.h"
#include "message_box.h"
#include "orvendal_dlg.h"
#include "program_text.h"
#include "save_date.h"

namespace {

constexpr std::size_t kRecordSize = 24;

} // namespace

void COrvendalDlg::SaveDates()
{
    const calendar::CivilDate today = COleDateTime::GetCurrentTime().GetParts().date;
    m_dtToday.SetDate(today.year, today.month, today.day);
    CSaveDate save;
    save.m_dtDate1 = m_dtPick1 == m_dtToday ? TodayMarker() : m_dtPick1;
    save.m_dtDate2 = m_dtPick2 == m_dtToday ? TodayMarker() : m_dtPick2;
    CArchive sakla(CArchive::store);
    save.Serialize(sakla);
    if (const auto error = ReplaceFile(kDateFileName, sakla.Bytes())) {
        AfxMessageBox(
            ProgramText(QT_TRANSLATE_NOOP("Velmora", "The dates could not be saved to %1: %2."))
                .arg(QString::fromLatin1(kDateFileName), ProgramText(*error)),
            MB_ICONEXCLAMATION);
    }
}

// Both dates start at the current date and time; a readable file then gives them. However the
// load ends, the window shows the dates it leaves, their days of the year and their results.
void COrvendalDlg::LoadDates()
{
    m_dtToday = COleDateTime::GetCurrentTime();
    m_dtCal1 = m_dtCal2 = m_dtPick1 = m_dtPick2 = m_dtToday;
    UpdateDayOfYear1();
    UpdateDayOfYear2();
    bool loaded = false;
    try {
        loaded = ApplySavedDates();
    } catch (...) {
        Recalculate();
        throw;
    }
    if (!loaded)
        Recalculate();
    UpdateData(FALSE);
}

// The dates of date.dat; false when there is no file or its record is not applied.
bool COrvendalDlg::ApplySavedDates()
{
    const auto bytes = ReadFileStart(kDateFileName, kRecordSize);
    if (!bytes)
        return false;
    CArchive load(CArchive::load, *bytes);
    CSaveDate get;
    get.Serialize(load); // a short file ends the command here, with the archive's error
    if (const auto problem = ProblemWith(get)) {
        AfxMessageBox(
            ProgramText(QT_TRANSLATE_NOOP("Velmora", "The dates in %1 were not loaded: %2."))
                .arg(QString::fromLatin1(kDateFileName), ProgramText(*problem)),
            MB_ICONEXCLAMATION);
        return false;
    }
    m_dtPick1 = IsTodayMarker(get.m_dtDate1) ? m_dtToday : get.m_dtDate1;
    m_dtCal1 = m_dtPick1;
    m_dtPick2 = IsTodayMarker(get.m_dtDate2) ? m_dtToday : get.m_dtDate2;
    m_dtCal2 = m_dtPick2;
    Recalculate();
    UpdateDayOfYear1();
    UpdateDayOfYear2();
    return true;
}
