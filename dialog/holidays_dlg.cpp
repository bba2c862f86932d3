#include "holidays_dlg.h"

#include "message_box.h"
#include "program_text.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFileDialog>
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
        QT_TRANSLATE_NOOP("Velmora", "&Leave holidays out of the day counts"), 7, 184, 180, 10,
        WS_TABSTOP },
    { IDC_HOLIDAY_IMPORT, PushButton, QT_TRANSLATE_NOOP("Velmora", "&Import..."), 7, 200, 57, 14,
        WS_TABSTOP },
    { IDCANCEL, PushButton, QT_TRANSLATE_NOOP("Velmora", "Close"), 196, 200, 57, 14, WS_TABSTOP },
};

const DialogTemplate kHolidaysTemplate
    = { 103, QT_TRANSLATE_NOOP("Velmora", "Holidays"), 260, 221, "MS Shell Dlg", 8, kControls };

QString Describe(const HolidayEvent& event)
{
    const QDate day(event.date.year, event.date.month, event.date.day);
    QString text = QLocale().toString(day, QLocale::ShortFormat) + QStringLiteral("  ")
        + QString::fromStdString(event.name);
    if (!event.yearlyRule.empty())
        text += QStringLiteral(" ") + ProgramText(QT_TRANSLATE_NOOP("Velmora", "(every year)"));
    return text;
}

} // namespace

const MessageMapEntry<CHolidaysDlg> CHolidaysDlg::kMessageMap[] = {
    { BN_CLICKED, IDC_HOLIDAY_ADD, &CHolidaysDlg::OnAdd },
    { BN_CLICKED, IDC_HOLIDAY_REMOVE, &CHolidaysDlg::OnRemove },
    { BN_CLICKED, IDC_HOLIDAY_IMPORT, &CHolidaysDlg::OnImport },
    { BN_CLICKED, IDC_HOLIDAY_LEAVE_OUT, &CHolidaysDlg::OnLeaveOut },
};

CHolidaysDlg::CHolidaysDlg(HolidayBook& book, QWidget* parent)
    : CDialog(kHolidaysTemplate, parent), m_book(book)
{ }

BOOL CHolidaysDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::pair<int, int> buddies[] = { { IDC_HOLIDAY_LIST_LABEL, IDC_HOLIDAY_LIST },
        { IDC_HOLIDAY_DATE_LABEL, IDC_HOLIDAY_DATE },
        { IDC_HOLIDAY_NAME_LABEL, IDC_HOLIDAY_NAME } };
    for (const auto& [label, control] : buddies)
        static_cast<QLabel*>(GetDlgItem(label))->setBuddy(GetDlgItem(control));
    static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_DATE))->setDate(QDate::currentDate());
    static_cast<QCheckBox*>(GetDlgItem(IDC_HOLIDAY_LEAVE_OUT))->setChecked(m_book.LeavesOut());
    ShowList();
    return TRUE;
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

bool CHolidaysDlg::Saved(const std::optional<std::string>& error)
{
    if (!error)
        return true;
    AfxMessageBox(
        ProgramText(QT_TRANSLATE_NOOP("Velmora", "The holidays could not be saved to %1: %2."))
            .arg(QString::fromLatin1(kHolidayFileName), ProgramText(*error)),
        MB_ICONEXCLAMATION);
    return false;
}

void CHolidaysDlg::OnAdd()
{
    auto* name = static_cast<QLineEdit*>(GetDlgItem(IDC_HOLIDAY_NAME));
    const QDate day = static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_DATE))->date();
    if (Saved(m_book.Add({ day.year(), day.month(), day.day() }, name->text().toStdString()))) {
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
        ProgramText(QT_TRANSLATE_NOOP("Velmora", "Import Holidays")), QString(),
        ProgramText(QT_TRANSLATE_NOOP("Velmora", "iCalendar files (*.ics);;All files (*)")));
    if (path.isEmpty())
        return;
    const QString file = QFileInfo(path).fileName();
    const auto text = ReadHolidayText(QFile::encodeName(path).toStdString());
    if (!text) {
        AfxMessageBox(ProgramText(QT_TRANSLATE_NOOP("Velmora", "%1 could not be read.")).arg(file),
            MB_ICONEXCLAMATION);
        return;
    }
    const auto imported = m_book.Import(*text);
    if (const auto* error = std::get_if<std::string>(&imported)) {
        AfxMessageBox(
            ProgramText(QT_TRANSLATE_NOOP("Velmora", "The holidays in %1 were not imported: %2."))
                .arg(file, QString::fromStdString(*error)),
            MB_ICONEXCLAMATION);
        return;
    }
    const auto& done = std::get<HolidayBook::Imported>(imported);
    QString report = ProgramText(QT_TRANSLATE_NOOP("Velmora", "%1 new days from %2."))
                         .arg(done.daysAdded)
                         .arg(file);
    if (!done.skipped.empty()) {
        report += QLatin1Char('\n') + ProgramText(QT_TRANSLATE_NOOP("Velmora", "Passed over:"));
        for (const std::string& line : done.skipped)
            report += QLatin1Char('\n') + QString::fromStdString(line);
    }
    ShowList();
    AfxMessageBox(report, MB_OK);
}
