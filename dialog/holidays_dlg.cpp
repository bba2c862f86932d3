#include "holidays_dlg.h"

#include "date_picker.h"
#include "date_range.h"
#include "message_box.h"
#include "paths.h"
#include "program_text.h"
#include "resource.h"
#include "store_texts.h"
#include "weekday_rule_text.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int IDC_HOLIDAY_LIST = 1101;
constexpr int IDC_HOLIDAY_DATE = 1102;
constexpr int IDC_HOLIDAY_NAME = 1103;
constexpr int IDC_HOLIDAY_ADD = 1104;
constexpr int IDC_HOLIDAY_REMOVE = 1105;
constexpr int IDC_HOLIDAY_IMPORT = 1106;
constexpr int IDC_HOLIDAY_LEAVE_OUT = 1107;
constexpr int IDC_HOLIDAY_LIST_LABEL = 1108;
constexpr int IDC_HOLIDAY_DATE_LABEL = 1109;
constexpr int IDC_HOLIDAY_NAME_LABEL = 1110;

using enum ControlKind;

// In creation order, which is also the Tab order. Enter adds the day typed; Escape or Close
// closes the box.
constexpr ControlTemplate kControls[] = {
    { IDC_HOLIDAY_LIST_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "&Holidays:"), 7, 7, 120, 8, 0 },
    { IDC_HOLIDAY_LIST, ListBox, "", 7, 17, 246, 104, WS_TABSTOP },
    { IDC_HOLIDAY_REMOVE, PushButton, QT_TRANSLATE_NOOP("Velmora", "&Remove"), 196, 124, 57, 14,
        WS_TABSTOP },
    { IDC_HOLIDAY_DATE_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "&Date:"), 7, 146, 30, 8, 0 },
    { IDC_HOLIDAY_DATE, DatePicker, "", 40, 144, 110, 14, WS_TABSTOP },
    { IDC_HOLIDAY_NAME_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "&Name:"), 7, 164, 30, 8, 0 },
    { IDC_HOLIDAY_NAME, Edit, "", 40, 162, 150, 14, WS_TABSTOP },
    { IDC_HOLIDAY_ADD, DefaultPushButton, QT_TRANSLATE_NOOP("Velmora", "&Add"), 196, 162, 57, 14,
        WS_TABSTOP },
    { IDC_HOLIDAY_LEAVE_OUT, CheckBox,
        //: Check box: the days of this list are left out of the counts, as the skipped weekdays are
        QT_TRANSLATE_NOOP("Velmora", "&Leave holidays out of the day counts"), 7, 184, 180, 10,
        WS_TABSTOP },
    { IDC_HOLIDAY_IMPORT, PushButton, QT_TRANSLATE_NOOP("Velmora", "&Import..."), 7, 200, 57, 14,
        WS_TABSTOP },
    { IDCANCEL, PushButton, QT_TRANSLATE_NOOP("Velmora", "Close"), 196, 200, 57, 14, WS_TABSTOP },
};

const DialogTemplate kHolidaysTemplate
    = { QT_TRANSLATE_NOOP("Velmora", "Holidays"), 260, 221, "MS Shell Dlg", 8, kControls };

// A day of a date, in the user's short format with the whole year.
QString DayText(const calendar::CivilDate& date)
{
    const QLocale locale;
    return locale.toString(QDate(date.year, date.month, date.day), ShortDateFormat(locale));
}

// When a holiday falls: its day, or what its yearly rule says.
QString When(const HolidayEvent& event)
{
    const QLocale locale;
    const YearlyPattern pattern = PatternOf(event);
    if (pattern.kind == YearlyPattern::Kind::Day) {
        // A date format: the month and the day of a day of the year; the first of a month has
        // its own, since some languages write it as an ordinal.
        const QString monthDay = pattern.day == 1
            //: Date format of a holiday on the first day of a month every year, the day written
            //: as quoted text: the month's name and '1' (1er mai, 1º de maio)
            ? ProgramText(QT_TRANSLATE_NOOP("Velmora", "MMMM '1'"))
            //: Date format (QDate::toString codes: MMMM the month's name, d the day; quote words:
            //: 'de') of a holiday on the same day every year
            : ProgramText(QT_TRANSLATE_NOOP("Velmora", "MMMM d"));
        //: A holiday on the same day every year: %1 is its month and day ("MMMM d")
        return ProgramText(QT_TRANSLATE_NOOP("Velmora", "every year: %1"))
            .arg(locale.toString(QDate(2000, pattern.month, pattern.day), monthDay));
    }
    if (pattern.kind == YearlyPattern::Kind::Weekday) {
        if (QString rule = WeekdayRuleText(pattern.position, pattern.weekday, pattern.month);
            !rule.isEmpty())
            return rule;
    }
    if (!event.yearlyRule.empty())
        //: A yearly rule the list cannot say in short: %1 is its first day
        return ProgramText(QT_TRANSLATE_NOOP("Velmora", "every year from %1"))
            .arg(DayText(event.date));
    return DayText(event.date);
}

QString Describe(const HolidayEvent& event)
{
    return When(event) + QStringLiteral("  ") + QString::fromStdString(event.name);
}

// A line for each kind of event passed over, each line beginning a line of its own.
QString PassedOverReport(const std::vector<SkippedEvent>& skipped)
{
    const auto lines = PassedOverLines(
        skipped, [](const Message& message) { return ProgramText(message).toStdString(); },
        [](std::size_t count) {
            return QLocale().toString(static_cast<qulonglong>(count)).toStdString();
        });
    QString report;
    for (const std::string& line : lines)
        report += QLatin1Char('\n') + QString::fromStdString(line);
    return report;
}

} // namespace

const MessageMapEntry<CHolidaysDlg> CHolidaysDlg::kMessageMap[] = {
    { BN_CLICKED, IDC_HOLIDAY_ADD, &CHolidaysDlg::OnAdd },
    { BN_CLICKED, IDC_HOLIDAY_REMOVE, &CHolidaysDlg::OnRemove },
    { BN_CLICKED, IDC_HOLIDAY_IMPORT, &CHolidaysDlg::OnImport },
    { BN_CLICKED, IDC_HOLIDAY_LEAVE_OUT, &CHolidaysDlg::OnLeaveOut },
};

CHolidaysDlg::CHolidaysDlg(
    HolidayBook& book, QString& importFolder, std::function<void()> changed, QWidget* parent)
    : CDialog(kHolidaysTemplate, parent),
      m_book(book),
      m_importFolder(importFolder),
      m_changed(std::move(changed))
{ }

BOOL CHolidaysDlg::OnInitDialog()
{
    SetDateRange(IDC_HOLIDAY_DATE, FirstDate(), LastDate());
    CDialog::OnInitDialog();
    const std::pair<int, int> buddies[] = { { IDC_HOLIDAY_LIST_LABEL, IDC_HOLIDAY_LIST },
        { IDC_HOLIDAY_DATE_LABEL, IDC_HOLIDAY_DATE },
        { IDC_HOLIDAY_NAME_LABEL, IDC_HOLIDAY_NAME } };
    for (const auto& [label, control] : buddies)
        static_cast<QLabel*>(GetDlgItem(label))->setBuddy(GetDlgItem(control));
    static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_DATE))->setDate(QDate::currentDate());
    static_cast<QCheckBox*>(GetDlgItem(IDC_HOLIDAY_LEAVE_OUT))->setChecked(m_book.LeavesOut());
    GetDlgItem(IDC_HOLIDAY_LIST)->installEventFilter(this);
    ShowList();
    return TRUE;
}

// Delete in the list removes the entry selected.
bool CHolidaysDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GetDlgItem(IDC_HOLIDAY_LIST) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        OnRemove();
        return true;
    }
    return CDialog::eventFilter(watched, event);
}

void CHolidaysDlg::OnCommand(int id)
{
    if (!DispatchMessageMap<CHolidaysDlg>(kMessageMap, *this, BN_CLICKED, id))
        CDialog::OnCommand(id);
}

void CHolidaysDlg::ShowList()
{
    auto* list = static_cast<QListWidget*>(GetDlgItem(IDC_HOLIDAY_LIST));
    list->clear();
    for (const HolidayEvent& event : m_book.List().events)
        list->addItem(Describe(event));
}

bool CHolidaysDlg::Saved(const StoreResult<>& saved)
{
    if (saved) {
        m_changed();
        return true;
    }
    //: %1 is a sentence that says why, naming the file
    AfxMessageBox(ProgramText(QT_TRANSLATE_NOOP("Velmora", "The holidays could not be saved. %1"))
                      .arg(ProgramText(StoreMessage(saved.Error(), paths::kHolidayFileName))),
        MB_ICONEXCLAMATION);
    return false;
}

void CHolidaysDlg::OnAdd()
{
    auto* name = static_cast<QLineEdit*>(GetDlgItem(IDC_HOLIDAY_NAME));
    const QDate day = static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_DATE))->date();
    const calendar::CivilDate date { day.year(), day.month(), day.day() };
    if (m_book.IsHoliday(date)) {
        AfxMessageBox(ProgramText(QT_TRANSLATE_NOOP("Velmora", "%1 is a holiday already."))
                          .arg(DayText(date)),
            MB_ICONINFORMATION);
        return;
    }
    if (Saved(m_book.Add(date, name->text().toStdString()))) {
        name->clear();
        ShowList();
    }
}

void CHolidaysDlg::OnRemove()
{
    auto* list = static_cast<QListWidget*>(GetDlgItem(IDC_HOLIDAY_LIST));
    const int row = list->currentRow();
    if (row >= 0 && Saved(m_book.Remove(static_cast<std::size_t>(row)))) {
        ShowList();
        list->setCurrentRow(std::min(row, list->count() - 1));
    }
}

void CHolidaysDlg::OnLeaveOut()
{
    auto* box = static_cast<QCheckBox*>(GetDlgItem(IDC_HOLIDAY_LEAVE_OUT));
    if (!Saved(m_book.SetLeaveOut(box->isChecked())))
        box->setChecked(m_book.LeavesOut());
}

void CHolidaysDlg::OnImport()
{
    const QString path = QFileDialog::getOpenFileName(this,
        ProgramText(QT_TRANSLATE_NOOP("Velmora", "Import Holidays")),
        m_importFolder.isEmpty() ? QDir::homePath() : m_importFolder,
        ProgramText(QT_TRANSLATE_NOOP("Velmora", "iCalendar files (*.ics);;All files (*)")));
    if (path.isEmpty())
        return;
    m_importFolder = QFileInfo(path).absolutePath();
    const QString file = QFileInfo(path).fileName();
    const auto text = ReadHolidayText(QFile::encodeName(path).toStdString());
    const auto imported
        = text ? m_book.Import(*text) : StoreResult<HolidayBook::Imported>(text.Error());
    if (!imported) {
        //: %1 is a sentence that says why, naming the file
        AfxMessageBox(
            ProgramText(QT_TRANSLATE_NOOP("Velmora", "The holidays were not imported. %1"))
                .arg(ProgramText(StoreMessage(imported.Error(), file.toStdString()))),
            MB_ICONEXCLAMATION);
        return;
    }
    const HolidayBook::Imported& done = *imported;
    QString report;
    if (done.eventsAdded == 0)
        report = ProgramText(QT_TRANSLATE_NOOP("Velmora", "No new holidays in %1.")).arg(file);
    else if (done.yearlyAdded == 0)
        report = ProgramText(QT_TRANSLATE_NOOP("Velmora", "New holidays from %1: %2."))
                     .arg(file)
                     .arg(done.eventsAdded);
    else
        report = ProgramText(
            //: %1 is the file, %2 how many holidays are new, %3 how many of those come back every
            //: year
            QT_TRANSLATE_NOOP("Velmora", "New holidays from %1: %2, %3 of them every year."))
                     .arg(file)
                     .arg(done.eventsAdded)
                     .arg(done.yearlyAdded);
    report += PassedOverReport(done.skipped);
    ShowList();
    if (done.eventsAdded > 0)
        m_changed();
    AfxMessageBox(report, done.skipped.empty() ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
}
