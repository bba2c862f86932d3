/*
 * Runs the main window: sets it up, sends its events to handlers, and keeps controls, settings and
 * holidays in step. Clicks and menu items come in through OnCommand, other control events through
 * OnNotify, and both look up kMessageMap. Handlers work on members, which DoDataExchange reads
 * from the controls or shows in them. The holiday book is shared with the Holidays box by
 * reference; a change made there or in the file ends in ShowHolidays, which settles m_pHolidays
 * before marking the calendars and counting again. OnInitDialog depends on its order: defaults,
 * saved settings, holidays, then dates.
 */
#include "orvendal_dlg.h"

#include "about_dlg.h"
#include "date_range.h"
#include "holidays_dlg.h"
#include "icon.h"
#include "main_dialog.h"
#include "menu.h"
#include "message_box.h"
#include "program_text.h"
#include "resource.h"
#include "store_texts.h"
#include "version.h"
#include "win_app.h"

#include <QAction>
#include <QCalendarWidget>
#include <QMenuBar>
#include <QScopeGuard>

// The first entry that matches runs.
const MessageMapEntry<COrvendalDlg> COrvendalDlg::kMessageMap[] = {
    { BN_CLICKED, IDC_CALENDAR1, &COrvendalDlg::OnCalendar1 },
    { BN_CLICKED, IDC_BOTH_CALENDARS, &COrvendalDlg::OnBothCalendars },
    { BN_CLICKED, IDC_CALENDAR2, &COrvendalDlg::OnCalendar2 },
    { BN_CLICKED, IDC_TODAY, &COrvendalDlg::OnToday },
    { BN_CLICKED, IDC_SKIP_MONDAY, &COrvendalDlg::OnSkipMonday },
    { BN_CLICKED, IDC_SKIP_TUESDAY, &COrvendalDlg::OnSkipTuesday },
    { BN_CLICKED, IDC_SKIP_WEDNESDAY, &COrvendalDlg::OnSkipWednesday },
    { BN_CLICKED, IDC_SKIP_THURSDAY, &COrvendalDlg::OnSkipThursday },
    { BN_CLICKED, IDC_SKIP_FRIDAY, &COrvendalDlg::OnSkipFriday },
    { BN_CLICKED, IDC_SKIP_SATURDAY, &COrvendalDlg::OnSkipSaturday },
    { BN_CLICKED, IDC_SKIP_SUNDAY, &COrvendalDlg::OnSkipSunday },
    { DTN_DATETIMECHANGE, IDC_PICK1, &COrvendalDlg::OnPick1Change },
    { DTN_DATETIMECHANGE, IDC_PICK2, &COrvendalDlg::OnPick2Change },
    { NM_RELEASEDCAPTURE, IDC_MONTH_CAL1, &COrvendalDlg::OnCal1ReleasedCapture },
    { NM_RELEASEDCAPTURE, IDC_MONTH_CAL2, &COrvendalDlg::OnCal2ReleasedCapture },
    { MCN_SELCHANGE, IDC_MONTH_CAL1, &COrvendalDlg::OnCal1SelChange },
    { MCN_SELECT, IDC_MONTH_CAL1, &COrvendalDlg::OnCal1Select },
    { MCN_SELCHANGE, IDC_MONTH_CAL2, &COrvendalDlg::OnCal2SelChange },
    { MCN_SELECT, IDC_MONTH_CAL2, &COrvendalDlg::OnCal2Select },
    { BN_CLICKED, IDC_WEEKEND, &COrvendalDlg::OnWeekend },
    { BN_CLICKED, IDC_UNIT_DAYS, &COrvendalDlg::OnUnitDays },
    { BN_CLICKED, IDC_UNIT_WEEKS, &COrvendalDlg::OnUnitWeeks },
    { BN_CLICKED, IDC_UNIT_MONTHS, &COrvendalDlg::OnUnitMonths },
    { BN_CLICKED, IDC_UNIT_YEARS, &COrvendalDlg::OnUnitYears },
    { BN_CLICKED, IDC_WEEKDAYS, &COrvendalDlg::OnWeekdays },
    { BN_CLICKED, IDC_CALCULATE, &COrvendalDlg::OnCalculate },
    { BN_CLICKED, IDC_AGO, &COrvendalDlg::OnAgo },
    { BN_CLICKED, IDC_LATER, &COrvendalDlg::OnLater },
    { BN_CLICKED, IDC_ALL_DAYS, &COrvendalDlg::OnAllDays },
    { BN_CLICKED, IDC_AUTO_CALCULATE, &COrvendalDlg::OnAutoCalculate },
    { BN_CLICKED, ID_FILE_EXIT, &COrvendalDlg::OnExit },
    { BN_CLICKED, ID_HELP_README, &COrvendalDlg::OnReadme },
    { BN_CLICKED, ID_HELP_ABOUT, &COrvendalDlg::OnAbout },
    { BN_CLICKED, ID_HELP_WEBSITE, &COrvendalDlg::OnAppWebsite },
    { BN_CLICKED, ID_HELP_DONATE, &COrvendalDlg::OnDonate },
    { BN_CLICKED, IDC_CROSS_OPERATION, &COrvendalDlg::OnCrossOperation },
    { NM_SETFOCUS, IDC_PICK1, &COrvendalDlg::OnPick1SetFocus },
    { NM_SETFOCUS, IDC_PICK2, &COrvendalDlg::OnPick2SetFocus },
    { BN_CLICKED, IDC_COPY_1TO2, &COrvendalDlg::OnCopy1To2 },
    { BN_CLICKED, IDC_SUBSTITUTE, &COrvendalDlg::OnSubstitute },
    { BN_CLICKED, IDC_COPY_2TO1, &COrvendalDlg::OnCopy2To1 },
    { BN_CLICKED, ID_FILE_SAVE_DATES, &COrvendalDlg::SaveDates },
    { BN_CLICKED, ID_EDIT_FOCUS_EDIT_BOX, &COrvendalDlg::OnFocusEditBox },
    { BN_CLICKED, ID_TIME_INTERVAL_DAYS, &COrvendalDlg::OnTimeIntervalDays },
    { BN_CLICKED, ID_TIME_INTERVAL_WEEKS, &COrvendalDlg::OnTimeIntervalWeeks },
    { BN_CLICKED, ID_TIME_INTERVAL_MONTHS, &COrvendalDlg::OnTimeIntervalMonths },
    { BN_CLICKED, ID_TIME_INTERVAL_YEARS, &COrvendalDlg::OnTimeIntervalYears },
    { EN_KILLFOCUS, IDC_INTERVAL, &COrvendalDlg::ValidateInterval },
    { EN_SETFOCUS, IDC_INTERVAL, &COrvendalDlg::OnIntervalSetFocus },
    { BN_CLICKED, ID_FILE_LOAD_DATES, &COrvendalDlg::LoadDates },
    { BN_CLICKED, ID_EDIT_HOLIDAYS, &COrvendalDlg::OnHolidays },
    { BN_CLICKED, ID_EDIT_INCLUDE_END_DATE, &COrvendalDlg::OnIncludeEndDate },
    { BN_CLICKED, ID_EDIT_COPY_RESULTS, &COrvendalDlg::OnCopyResults },
};

// The menu is built here, ahead of OnInitDialog, so that m_includeEndDateItem is already set when
// the saved settings are restored.
COrvendalDlg::COrvendalDlg(QWidget* parent)
    : CDialog(kMainDialogTemplate, parent), m_icon(ProgramIcon())
{
    BuildMenuBar();
}

// Walks kMainMenu down through its submenus. A chosen item goes to OnCommand with its id, just as
// a button click does, which is why the menu ids stand in kMessageMap under BN_CLICKED.
void COrvendalDlg::BuildMenuBar()
{
    auto* menuBar = new QMenuBar;
    // A lambda cannot name itself in its own body, so it gets itself as the first argument to go
    // down a level. The written return type is needed too: a deduced one would not be known yet at
    // the inner call.
    const auto addItems = [this](auto& self, QMenu* menu, std::span<const MenuItem> items) -> void {
        for (const MenuItem& item : items) {
            // Children are tested before the id, so that a submenu whose id is 0 is not taken for
            // a separator.
            if (!item.children.empty()) {
                self(self, menu->addMenu(ProgramText(item.caption)), item.children);
            } else if (item.id == 0) {
                menu->addSeparator();
            } else {
                // QMenu shows what follows the tab in the shortcut column. It is text only: no
                // shortcut is set on the action here, so the key itself has to be handled
                // elsewhere.
                QString text = ProgramText(item.caption);
                if (*item.keyText)
                    text += QLatin1Char('\t') + KeyText(item.keyText);
                // Copied out of the item, so that the lambda holds a plain number and no reference
                // to the loop variable, which is gone by the time the action is triggered.
                const int id = item.id;
                QAction* action = menu->addAction(text, this, [this, id] { OnCommand(id); });
                action->setCheckable(item.checkable);
                if (id == ID_EDIT_INCLUDE_END_DATE)
                    m_includeEndDateItem = action;
            }
        }
    };
    for (const MenuItem& top : kMainMenu)
        addItems(addItems, menuBar->addMenu(ProgramText(top.caption)), top.children);
    SetMenuBar(menuBar);
}

// Runs in both directions: UpdateData(TRUE) reads the controls into the members, UpdateData(FALSE)
// shows the members. The order of the lines matters when reading, because a bad interval ends the
// exchange there: what stands above it has its new value, while the dates, the unit and Cross
// Operation below keep their old ones.
void COrvendalDlg::DoDataExchange(CDataExchange* pDX)
{
    // Every choice kept between starts but Include End Date comes from its control or is shown
    // in it here: what the exchange has read or shown is kept, also when it stops at an interval
    // that is no number.
    const auto keep = qScopeGuard([this] { KeepSettings(); });
    CDialog::DoDataExchange(pDX);
    // The skip boxes stand above the interval, so OnSkip, which does not look at the result of
    // UpdateData, gets the new state of the box even when the interval is no number.
    DDX_Check(pDX, IDC_SKIP_MONDAY, m_bSkipDay[0]);
    DDX_Check(pDX, IDC_SKIP_TUESDAY, m_bSkipDay[1]);
    DDX_Check(pDX, IDC_SKIP_WEDNESDAY, m_bSkipDay[2]);
    DDX_Check(pDX, IDC_SKIP_THURSDAY, m_bSkipDay[3]);
    DDX_Check(pDX, IDC_SKIP_FRIDAY, m_bSkipDay[4]);
    DDX_Check(pDX, IDC_SKIP_SATURDAY, m_bSkipDay[5]);
    DDX_Check(pDX, IDC_SKIP_SUNDAY, m_bSkipDay[6]);
    DDX_Check(pDX, IDC_AUTO_CALCULATE, m_bAutoCalculate);
    DDX_Control(pDX, IDC_PROGRESS, m_ctlProgress);
    DDX_Text(pDX, IDC_YEARS, m_nYears);
    DDX_Text(pDX, IDC_YEAR_MONTHS, m_nYearMonths);
    DDX_Text(pDX, IDC_YEAR_DAYS, m_nYearDays);
    DDX_Text(pDX, IDC_MONTHS, m_nMonths);
    DDX_Text(pDX, IDC_MONTH_DAYS, m_nMonthDays);
    DDX_Text(pDX, IDC_DAYS, m_nDays);
    DDX_Text(pDX, IDC_WEEKS, m_nWeeks);
    DDX_Text(pDX, IDC_WEEK_DAYS, m_nWeekDays);
    DDX_Radio(pDX, IDC_CALENDAR1, m_nCalendar);
    DDX_Text(pDX, IDC_INTERVAL, m_nInterval);
    DDX_Text(pDX, IDC_DAY_OF_YEAR1, m_nDayOfYear1);
    DDX_Text(pDX, IDC_DAY_OF_YEAR2, m_nDayOfYear2);
    DDX_DateTimeCtrl(pDX, IDC_PICK1, m_dtPick1);
    DDX_DateTimeCtrl(pDX, IDC_PICK2, m_dtPick2);
    DDX_MonthCalCtrl(pDX, IDC_MONTH_CAL1, m_dtCal1);
    DDX_MonthCalCtrl(pDX, IDC_MONTH_CAL2, m_dtCal2);
    // The id is that of the first button in the group, and the member holds the place of the
    // chosen one, counted from 0. With Months chosen m_nUnit is 2, the same index that
    // kUnitRadios, kUnitLabels and OnUnitMonths use, so the buttons must keep that order.
    DDX_Radio(pDX, IDC_UNIT_DAYS, m_nUnit);
    DDX_Text(pDX, IDC_CALCULATING, m_strCalculating);
    DDX_Control(pDX, IDC_CALCULATE, m_btnCalculate);
    DDX_Control(pDX, IDC_UNIT_LABEL, m_stcUnit);
    DDX_Check(pDX, IDC_CROSS_OPERATION, m_bCrossOperation);
    DDX_Control(pDX, IDC_COPY_1TO2, m_btnCopy1To2);
    DDX_Control(pDX, IDC_SUBSTITUTE, m_btnSubstitute);
    DDX_Control(pDX, IDC_COPY_2TO1, m_btnCopy2To1);
    // Done only after showing, when the calendars and results may have changed; reading the
    // controls changes nothing on the screen.
    if (!pDX->m_bSaveAndValidate) {
        MarkNewPages();
        ShowResultsTitle();
    }
}

// The image buttons are the dialog's own members.
QPushButton* COrvendalDlg::OwnerDrawnButton(int id)
{
    // As members, these buttons are destroyed before the QWidget base of the dialog, and so have
    // left their parent by the time it deletes its children. Other ids are left to the base class.
    switch (id) {
    case IDC_COPY_1TO2:
        return &m_btnCopy1To2;
    case IDC_SUBSTITUTE:
        return &m_btnSubstitute;
    case IDC_COPY_2TO1:
        return &m_btnCopy2To1;
    default:
        return CDialog::OwnerDrawnButton(id);
    }
}

BOOL COrvendalDlg::OnInitDialog()
{
    // Set before the base class runs, so that the pickers and calendars already have their limits
    // in any exchange made there.
    for (const int id : { IDC_PICK1, IDC_PICK2, IDC_MONTH_CAL1, IDC_MONTH_CAL2 })
        SetDateRange(id, FirstDate(), LastDate());
    CDialog::OnInitDialog();
    // The version comes from the build, so that it is written in one place.
    setWindowTitle(ProgramText(Message { kMainDialogTemplate.caption, { kVersion } }));

    // With an empty text neither entry is added. A choice of the item comes back through
    // OnSysCommand.
    if (const QString about = ProgramText(kAboutMenuText); !about.isEmpty()) {
        AppendSystemMenuItem(0, QString());
        AppendSystemMenuItem(IDM_ABOUTBOX, about);
    }
    setWindowIcon(m_icon);

    constexpr COLORREF white = RGB(255, 255, 255);
    constexpr unsigned style = IBS_TEXT | IBS_IMAGE_VCENTER | IBS_IMAGE_HCENTER | IBS_TEXT_FOCUS;
    m_btnCopy1To2.SetImageStyle(style);
    m_btnCopy1To2.SetBitmap(IDB_COPY_1TO2, white);
    m_btnSubstitute.SetImageStyle(style);
    m_btnSubstitute.SetBitmap(IDB_SUBSTITUTE, white);
    m_btnCopy2To1.SetImageStyle(style);
    m_btnCopy2To1.SetBitmap(IDB_COPY_2TO1, white);
    NameControlsForScreenReaders();

    // Starting values for the members. They must come before RestoreSettings, or they would
    // overwrite what it brings back.
    m_nSkipCount = 0;
    m_nCalendar = CalendarChoice::First;
    m_nUnit = StepUnit::Days;
    m_nInterval = 0;
    m_bAutoCalculate = TRUE;
    m_btnCalculate.ShowWindow(SW_HIDE);
    m_ctlProgress.ShowWindow(SW_HIDE);
    m_strCalculating.clear();
    RestoreSettings();
    // Shown only after the restore, because the exchange ends in KeepSettings and keeps what the
    // members hold at that moment.
    UpdateData(FALSE);

    // Load gives either an error or the list of events passed over, which is empty when there were
    // none; loaded stays in scope for the else branch. The two-argument arg fills both places in
    // one pass, so a percent sign and digit within the reason is not taken for a place to fill.
    if (const auto loaded = m_holidayBook.Load(); !loaded) {
        //: %1 is a sentence that says why, naming the file; %2 the name the file is kept under
        AfxMessageBox(ProgramText(QT_TRANSLATE_NOOP("Velmora",
                                      "The holidays were not loaded. %1 A change to the holidays "
                                      "keeps that file as %2."))
                          .arg(ProgramText(StoreMessage(loaded.Error(), paths::kHolidayFileName)),
                              QString::fromLatin1(paths::kHolidayFileName)
                                  + QString::fromLatin1(HolidayBook::kOldFileSuffix)),
            MB_ICONEXCLAMATION);
    } else if (!loaded->empty()) {
        // The report is added after arg has run, so that an event name holding something like %1
        // is shown as it is.
        AfxMessageBox(
            ProgramText(QT_TRANSLATE_NOOP("Velmora",
                            "Some events in %1 were passed over. A change to the holidays keeps "
                            "that file as %2."))
                    .arg(QString::fromLatin1(paths::kHolidayFileName),
                        QString::fromLatin1(paths::kHolidayFileName)
                            + QString::fromLatin1(HolidayBook::kOldFileSuffix))
                + PassedOverReport(*loaded),
            MB_ICONEXCLAMATION);
    }
    // Settled before LoadDates, so that m_pHolidays is right for whatever is worked out from the
    // loaded dates.
    UseHolidays();
    m_holidayWatch
        = std::make_unique<HolidayWatch>(paths::HolidayFile(), [this] { FollowHolidayFile(); });
    // Marks are made for the page on view, so they are made again whenever the user turns to
    // another month. The cast is unchecked: both ids must belong to a QCalendarWidget.
    for (const int id : { IDC_MONTH_CAL1, IDC_MONTH_CAL2 }) {
        MarkHolidays(id);
        connect(static_cast<QCalendarWidget*>(GetDlgItem(id)), &QCalendarWidget::currentPageChanged,
            this, [this, id] { MarkHolidays(id); });
    }
    LoadDates();
    return FALSE; // the focus is not put on the first control
}

void COrvendalDlg::OnCommand(int id)
{
    if (!DispatchMessageMap<COrvendalDlg>(kMessageMap, *this, BN_CLICKED, id))
        CDialog::OnCommand(id);
}

void COrvendalDlg::OnSysCommand(unsigned id, long param)
{
    // Windows uses the low four bits of a system command for itself, so they are masked off:
    // 0x0012 would compare as 0x0010. IDM_ABOUTBOX must therefore have those bits clear, or it
    // could never match.
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        OnAbout();
    } else {
        CDialog::OnSysCommand(id, param);
    }
}

void COrvendalDlg::OnReadme()
{
    OpenReadme();
}

void COrvendalDlg::OnAbout()
{
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
}

void COrvendalDlg::OnHolidays()
{
    CHolidaysDlg holidays(m_holidayBook, m_importFolder, m_publicHolidays, [this] {
        ShowHolidays();
        KeepSettings(); // the place chosen
    });
    // DoModal runs its own event loop, so the holiday file can change while the box is open;
    // FollowHolidayFile then reaches the box through this pointer. It is cleared afterwards
    // because the box is a local that ends with this method.
    m_holidaysBox = &holidays;
    holidays.DoModal();
    m_holidaysBox = nullptr;
}

// UseHolidays goes first, so that the new count does not run with the holidays from before the
// change. With Auto Calculate off, no new count is started here.
void COrvendalDlg::ShowHolidays()
{
    UseHolidays();
    MarkHolidays(IDC_MONTH_CAL1);
    MarkHolidays(IDC_MONTH_CAL2);
    RecalculateIfAuto();
}

// A file that cannot be read now leaves the list as it was; the next change keeps that file.
void COrvendalDlg::FollowHolidayFile()
{
    if (!m_holidayBook.FileChanged())
        return; // this window's own change, or another file in the folder
    // The result is dropped on purpose: unlike at the start, no message interrupts the user over a
    // change made elsewhere.
    static_cast<void>(m_holidayBook.Load());
    ShowHolidays();
    if (m_holidaysBox)
        m_holidaysBox->ShowBook();
}

// Leaves m_pHolidays null when no holidays are to be left out. Otherwise it points into
// m_joinedDays or the book, not at a copy, so this must run again after a change to the book, the
// place or the leave-out choice.
void COrvendalDlg::UseHolidays()
{
    const bool withPublic = m_publicHolidays.Region() != nullptr;
    // Joined only when the days are to be left out; otherwise an empty set replaces any earlier
    // join.
    m_joinedDays = withPublic && m_holidayBook.LeavesOut()
        ? m_publicHolidays.JoinedWith(m_holidayBook.Days())
        : HolidayDays();
    // Relies on Days() giving a reference. If it gave a value, this would be a temporary, and
    // m_pHolidays would point at nothing once the method returns.
    const HolidayDays& days = withPublic ? m_joinedDays : m_holidayBook.Days();
    // An empty set counts as leaving nothing out: with the choice on, no place chosen and no
    // holidays in the book, the pointer is null and the note stays hidden.
    const bool leaveOut = m_holidayBook.LeavesOut() && !days.Empty();
    m_pHolidays = leaveOut ? &days : nullptr;
    // Said under the weekday boxes: the title has no room for more in most languages.
    GetDlgItem(IDC_SKIP_HOLIDAYS)->setVisible(leaveOut);
    ShowResultsTitle();
}

void COrvendalDlg::OnAppWebsite()
{
    OpenApplicationPage();
}

void COrvendalDlg::OnDonate()
{
    OpenDonationPage();
}

// A notification without an entry in the map is ignored, whereas OnCommand hands an unmatched id
// to the base class.
void COrvendalDlg::OnNotify(int code, int id)
{
    DispatchMessageMap<COrvendalDlg>(kMessageMap, *this, code, id);
}

BOOL COrvendalDlg::PreTranslateMessage(MSG* msg)
{
    // Enter moves on like Tab; it never presses a button or closes the dialog.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        msg->wParam = VK_TAB;
    // The message was changed in place, so the base class sees Tab. Enter in the interval box thus
    // moves the focus away, and EN_KILLFOCUS runs ValidateInterval.
    return CDialog::PreTranslateMessage(msg);
}

namespace {

// The results and labels that a long count hides, in this order, and shows again afterwards.
constexpr int kHiddenDuringLongCount[] = { IDC_WEEKS, IDC_YEARS, IDC_YEAR_MONTHS, IDC_WEEK_DAYS,
    IDC_YEAR_DAYS, IDC_WEEK_DAYS_HEADING, IDC_IN_DAYS_LABEL, IDC_IN_WEEKS_LABEL, IDC_IN_YEARS_LABEL,
    IDC_YEARS_HEADING, IDC_YEAR_MONTHS_HEADING, IDC_YEAR_DAYS_HEADING, IDC_MONTHS, IDC_MONTH_DAYS,
    IDC_IN_MONTHS_LABEL, IDC_DAYS_HEADING, IDC_WEEKS_HEADING, IDC_WEEK_DAYS_HEADING,
    IDC_MONTHS_HEADING, IDC_MONTH_DAYS_HEADING };
// The same 19 controls as in the list above, where IDC_WEEK_DAYS_HEADING stands twice to no
// further effect. An id added to only one list would either stay hidden after a long count or not
// be hidden during it.
constexpr int kShownAfterCount[]
    = { IDC_WEEKS, IDC_YEARS, IDC_YEAR_MONTHS, IDC_WEEK_DAYS, IDC_YEAR_DAYS, IDC_IN_DAYS_LABEL,
          IDC_IN_WEEKS_LABEL, IDC_IN_YEARS_LABEL, IDC_YEARS_HEADING, IDC_YEAR_MONTHS_HEADING,
          IDC_YEAR_DAYS_HEADING, IDC_MONTHS, IDC_MONTH_DAYS, IDC_IN_MONTHS_LABEL, IDC_DAYS_HEADING,
          IDC_WEEKS_HEADING, IDC_WEEK_DAYS_HEADING, IDC_MONTHS_HEADING, IDC_MONTH_DAYS_HEADING };

} // namespace

void COrvendalDlg::ShowProgressBar(bool show)
{
    const int ids[] = { IDC_PROGRESS };
    ShowControls(ids, show);
}

// IDC_DAYS is in neither of the two lists, so the day count can be shown or hidden apart from the
// other results.
void COrvendalDlg::ShowDayResult(bool show)
{
    const int ids[] = { IDC_DAYS };
    ShowControls(ids, show);
}

void COrvendalDlg::ShowOtherResults(bool show)
{
    if (show)
        ShowControls(kShownAfterCount, true);
    else
        ShowControls(kHiddenDuringLongCount, false);
}

void COrvendalDlg::FocusButton(Button button)
{
    switch (button) {
    case Button::Ago:
        FocusControl(IDC_AGO);
        break;
    case Button::Later:
        FocusControl(IDC_LATER);
        break;
    case Button::Today:
        FocusControl(IDC_TODAY);
        break;
    }
}

// Each id must be a control of this dialog, since what GetDlgItem returns is used directly.
void COrvendalDlg::ShowControls(std::span<const int> ids, bool show)
{
    for (const int id : ids)
        GetDlgItem(id)->setVisible(show);
}

// While the window is not active, Qt only remembers the control and gives it the focus once the
// window becomes active.
void COrvendalDlg::FocusControl(int id)
{
    GetDlgItem(id)->setFocus(Qt::OtherFocusReason);
}

void COrvendalDlg::ShowMessage(const Message& message)
{
    AfxMessageBox(ProgramText(message), MB_OK);
}
