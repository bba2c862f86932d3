// Saving the two dates to date.dat and loading them again; a date saved as today at 00:00
// comes back as the current day.
#include "date_file.h"
#include "message_box.h"
#include "orvendal_dlg.h"
#include "paths.h"
#include "program_text.h"
#include "save_date.h"
#include "store_texts.h"

void COrvendalDlg::SaveDates()
{
    const calendar::CivilDate today = COleDateTime::GetCurrentTime().GetParts().date;
    m_dtToday.SetDate(today.year, today.month, today.day);
    CSaveDate save;
    save.m_dtDate1 = m_dtPick1 == m_dtToday ? TodayMarker() : m_dtPick1;
    save.m_dtDate2 = m_dtPick2 == m_dtToday ? TodayMarker() : m_dtPick2;
    CArchive sakla(CArchive::store);
    save.Serialize(sakla);
    if (const auto saved = ReplaceFile(paths::DateFile().string(), sakla.Bytes()); !saved) {
        //: %1 is a sentence that says why, naming the file
        AfxMessageBox(ProgramText(QT_TRANSLATE_NOOP("Velmora", "The dates could not be saved. %1"))
                          .arg(ProgramText(StoreMessage(saved.Error(), paths::kDateFileName))),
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
    const auto applied = ApplySavedDates();
    if (!applied) {
        Recalculate();
        ReportNotLoaded(applied.Error());
    }
    UpdateData(FALSE);
}

// The dates of date.dat, if its record is two dates of 1752 to 9999.
StoreResult<> COrvendalDlg::ApplySavedDates()
{
    const auto bytes = ReadFileStart(paths::DateFile().string(), kRecordSize);
    if (!bytes)
        return bytes.Error();
    const auto record = RecordFrom(*bytes);
    if (!record)
        return record.Error();
    m_dtPick1 = IsTodayMarker(record->m_dtDate1) ? m_dtToday : record->m_dtDate1;
    m_dtCal1 = m_dtPick1;
    m_dtPick2 = IsTodayMarker(record->m_dtDate2) ? m_dtToday : record->m_dtDate2;
    m_dtCal2 = m_dtPick2;
    Recalculate();
    UpdateDayOfYear1();
    UpdateDayOfYear2();
    return {};
}

// Nothing to say when there is no file to read; a record cut short is reported as the file
// archive reports reading past its end.
void COrvendalDlg::ReportNotLoaded(const StoreError& error)
{
    if (error.kind == StoreError::Kind::Unreadable)
        return;
    if (error.kind == StoreError::Kind::RecordShort) {
        AfxMessageBox(ProgramText(StoreMessage(error, paths::kDateFileName)), MB_ICONSTOP);
        return;
    }
    //: %1 is a sentence that says why, naming the file
    AfxMessageBox(ProgramText(QT_TRANSLATE_NOOP("Velmora", "The dates were not loaded. %1"))
                      .arg(ProgramText(StoreMessage(error, paths::kDateFileName))),
        MB_ICONEXCLAMATION);
}
