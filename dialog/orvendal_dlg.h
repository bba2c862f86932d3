#pragma once

#include "date_engine.h"
#include "dialog.h"
#include "holiday_book.h"
#include "holiday_watch.h"
#include "image_button.h"
#include "message_map.h"
#include "paths.h"
#include "public_holiday_choice.h"
#include "settings_file.h"
#include "store_result.h"

#include <QDate>
#include <QIcon>

class CHolidaysDlg;
class QAction;

#include <memory>
#include <span>
#include <string>

// The main window: the engine's state shown in its controls, with its menu, keys and commands.
// The engine comes first, so that the message map's pointers to its handlers need no
// adjustment of the object's address.
class COrvendalDlg : public CDateEngine, public CDialog
{
public:
    explicit COrvendalDlg(QWidget* parent = nullptr);

    void OnCommand(int id) override;
    void OnNotify(int code, int id) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // Hooks of the engine.
    BOOL ValidateInterval() override;
    void WriteControls() override { UpdateData(FALSE); }
    void ShowProgressBar(bool show) override;
    void ShowDayResult(bool show) override;
    void ShowOtherResults(bool show) override;
    void StepProgress() override { m_ctlProgress.StepIt(); }
    void FocusButton(Button button) override;
    void ShowMessage(const Message& message) override;

    // Shows or hides these controls, in this order.
    virtual void ShowControls(std::span<const int> ids, bool show);
    void FocusControl(int id);

    void OnSysCommand(unsigned id, long param) override;
    void OnExit() { OnCancel(); }
    void OnReadme();
    void OnAbout();
    void OnHolidays();
    void OnIncludeEndDate();
    void OnCopyResults();
    void OnAppWebsite();
    void OnDonate();
    void SaveDates();
    void LoadDates();

    // The calendar choice, the pickers, the calendars, copy and swap.
    void OnCalendar1();
    void OnCalendar2();
    void OnBothCalendars();
    void OnPick1SetFocus(NMHDR* header, LRESULT* result);
    void OnPick2SetFocus(NMHDR* header, LRESULT* result);
    void OnPick1Change(NMHDR* header, LRESULT* result);
    void OnPick2Change(NMHDR* header, LRESULT* result);
    void OnCal1ReleasedCapture(NMHDR* header, LRESULT* result);
    void OnCal2ReleasedCapture(NMHDR* header, LRESULT* result);
    void OnCal1SelChange(NMHDR* header, LRESULT* result);
    void OnCal2SelChange(NMHDR* header, LRESULT* result);
    void OnCal1Select(NMHDR* header, LRESULT* result);
    void OnCal2Select(NMHDR* header, LRESULT* result);
    void OnCopy1To2();
    void OnCopy2To1();
    void OnSubstitute();

    // The interval, its unit, the skip days and the calculation switches.
    void OnIntervalSetFocus();
    void OnFocusEditBox();
    void OnUnitDays();
    void OnUnitWeeks();
    void OnUnitMonths();
    void OnUnitYears();
    void OnTimeIntervalDays();
    void OnTimeIntervalWeeks();
    void OnTimeIntervalMonths();
    void OnTimeIntervalYears();
    void OnSkipMonday();
    void OnSkipTuesday();
    void OnSkipWednesday();
    void OnSkipThursday();
    void OnSkipFriday();
    void OnSkipSaturday();
    void OnSkipSunday();
    void OnWeekdays();
    void OnWeekend();
    void OnAllDays();
    void OnCalculate();
    void OnAutoCalculate();
    void OnCrossOperation();

    QIcon m_icon;
    CProgressCtrl m_ctlProgress;
    WORD m_wRecalcOnSel1 = 0;
    WORD m_wRecalcOnSel2 = 0;
    CButton m_btnCalculate;
    CStatic m_stcUnit;
    CImageButton m_btnCopy1To2;
    CImageButton m_btnSubstitute;
    CImageButton m_btnCopy2To1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    QPushButton* OwnerDrawnButton(int id) override;

private:
    static const MessageMapEntry<COrvendalDlg> kMessageMap[];

    void BuildMenuBar();
    void NameControlsForScreenReaders();
    StoreResult<> ApplySavedDates();
    void ReportNotLoaded(const StoreError& error);

    // The members of the 1st (index 0) or the 2nd date.
    struct DateSide
    {
        COleDateTime& pick;
        COleDateTime& cal;
        COleDateTime& work;
        WORD& recalcOnSelection;
        int calendarId;
    };
    DateSide Side(int index);
    void UpdateDayOfYear(int index);

    // Calendar choice: the focus to a control, then the choice read and, if it differs, set.
    void ChooseCalendar(int focusId, CalendarChoice calendar);
    void OnPickChange(int index);
    void OnCalReleasedCapture(int index);
    void OnCalSelect(int index);
    void OnCalSelChange(int index);
    void CopyDate(int from);
    void SelectUnitByRadio(StepUnit unit);
    void SelectUnitByMenu(StepUnit unit);
    void ShowUnitLabel(StepUnit unit);
    void OnSkip();
    void ApplySkipPreset(bool readFirst, const BOOL (&skipDays)[7]);
    // The weekday boxes of a preset: the rest days of the place whose public holidays count, else
    // Saturday and Sunday, ticked or (for the weekend alone) left clear.
    void WeekendPreset(bool skipWeekend, BOOL (&skipDays)[7]) const;
    void ShowIncludeEndDate();
    // The results' title: whether the end date is included, and whether the counts reach past the
    // years whose public holidays are known.
    void ShowResultsTitle();
    // The choices kept between starts: skipped weekdays, unit, interval, calendar, Cross
    // Operation, Auto Calculate and Include End Date.
    void RestoreSettings();
    void KeepSettings();
    settings_file::Values SettingsValues() const;
    void MarkHolidays(int calendarId);
    // Marks the calendars whose page changed since they were marked; the program's own writes
    // turn pages without a signal.
    void MarkNewPages();
    void RecalculateIfAuto();
    // Lets the counts leave the holidays out when the list says so, and the skip box's title
    // tell it.
    void UseHolidays();
    // The list as changed, in the counts, the marks and the results.
    void ShowHolidays();
    // Reads the holiday file again when another window has changed it, and shows what it holds,
    // in the Holidays box as well if it is open.
    void FollowHolidayFile();

    HolidayBook m_holidayBook { paths::HolidayFile().string() };
    PublicHolidayChoice m_publicHolidays { paths::InstalledData(kPublicHolidayFolder) };
    HolidayDays m_joinedDays; // the list's and the public holidays, while both count
    std::unique_ptr<HolidayWatch> m_holidayWatch; // from the first reading of the list
    CHolidaysDlg* m_holidaysBox = nullptr;        // while the Holidays box is open
    QString m_importFolder;                       // where the Holidays box last imported from
    QAction* m_includeEndDateItem = nullptr;
    settings_file::Values m_keptSettings; // as last read or written; empty until read
    bool m_settingsNotKeptSaid = false;   // since the choices were last written
    QDate m_markedPage[2];                // the month each calendar showed when it was marked
};
