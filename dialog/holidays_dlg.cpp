#include "holidays_dlg.h"

#include "date_picker.h"
#include "date_range.h"
#include "message_box.h"
#include "paths.h"
#include "place_chooser.h"
#include "place_list.h"
#include "program_text.h"
#include "public_holiday_choice.h"
#include "resource.h"
#include "store_texts.h"
#include "weekday_rule_text.h"

#include <unicode/udateintervalformat.h>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <algorithm>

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
constexpr int IDC_HOLIDAY_LAST = 1111;
constexpr int IDC_HOLIDAY_LAST_LABEL = 1112;
constexpr int IDC_HOLIDAY_YEARLY = 1113;
constexpr int IDC_PUBLIC_HOLIDAYS_LABEL = 1114;
constexpr int IDC_PUBLIC_HOLIDAYS_SEARCH = 1115;
constexpr int IDC_PUBLIC_HOLIDAYS_LIST = 1116;

using enum ControlKind;

// In creation order, which is also the Tab order. Enter adds the days typed; Escape or Close
// closes the box.
constexpr ControlTemplate kControls[] = {
    { IDC_HOLIDAY_LIST_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "&Holidays:"), 7, 7, 120, 8, 0 },
    { IDC_HOLIDAY_LIST, ListBox, "", 7, 17, 246, 104, WS_TABSTOP },
    { IDC_HOLIDAY_REMOVE, PushButton, QT_TRANSLATE_NOOP("Velmora", "&Remove"), 196, 124, 57, 14,
        WS_TABSTOP },
    { IDC_HOLIDAY_DATE_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "&From:"), 7, 146, 40, 8, 0 },
    { IDC_HOLIDAY_DATE, DatePicker, "", 50, 144, 100, 14, WS_TABSTOP },
    { IDC_HOLIDAY_LAST_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "&To:"), 7, 164, 40, 8, 0 },
    { IDC_HOLIDAY_LAST, DatePicker, "", 50, 162, 100, 14, WS_TABSTOP },
    { IDC_HOLIDAY_YEARLY, CheckBox, QT_TRANSLATE_NOOP("Velmora", "Every &year"), 158, 164, 95, 10,
        WS_TABSTOP },
    { IDC_HOLIDAY_NAME_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "&Name:"), 7, 182, 40, 8, 0 },
    { IDC_HOLIDAY_NAME, Edit, "", 50, 180, 140, 14, WS_TABSTOP },
    { IDC_HOLIDAY_ADD, DefaultPushButton, QT_TRANSLATE_NOOP("Velmora", "&Add"), 196, 180, 57, 14,
        WS_TABSTOP },
    { IDC_HOLIDAY_LEAVE_OUT, CheckBox,
        //: Check box: the days of this list are left out of the counts, as the skipped weekdays are
        QT_TRANSLATE_NOOP("Velmora", "&Leave holidays out of the day counts"), 7, 202, 180, 10,
        WS_TABSTOP },
    //: Label of a text field that searches the list of countries and regions under it: the
    //: public holidays of the place chosen there count as holidays
    { IDC_PUBLIC_HOLIDAYS_LABEL, Static, QT_TRANSLATE_NOOP("Velmora", "&Public holidays of:"), 7,
        220, 120, 8, 0 },
    { IDC_PUBLIC_HOLIDAYS_SEARCH, Edit, "", 130, 218, 123, 14, WS_TABSTOP },
    { IDC_PUBLIC_HOLIDAYS_LIST, ListBox, "", 7, 235, 246, 56, WS_TABSTOP },
    { IDC_HOLIDAY_IMPORT, PushButton, QT_TRANSLATE_NOOP("Velmora", "&Import..."), 7, 297, 57, 14,
        WS_TABSTOP },
    { IDCANCEL, PushButton, QT_TRANSLATE_NOOP("Velmora", "Close"), 196, 297, 57, 14, WS_TABSTOP },
};

const DialogTemplate kHolidaysTemplate
    = { QT_TRANSLATE_NOOP("Velmora", "Holidays"), 260, 318, "MS Shell Dlg", 8, kControls };

QDate QDateOf(calendar::SerialDay day)
{
    const calendar::CivilDate date = calendar::CivilFromSerial(day);
    return QDate(date.year, date.month, date.day);
}

calendar::SerialDay SerialOf(QDate date)
{
    return calendar::SerialFromCivil(date.year(), date.month(), date.day());
}

// A day of a date, in the user's short format with the whole year.
QString DayText(calendar::SerialDay day)
{
    const QLocale locale;
    return locale.toString(QDateOf(day), ShortDateFormat(locale));
}

// Days from first to last as the user's language writes such a span, with the year ("24–26
// December 2026") or without ("December 24–26"). ICU's calendar counts days before 1583 as
// Julian: such a span is written with the short format instead.
QString SpanText(calendar::SerialDay first, calendar::SerialDay last, bool withYear)
{
    const QByteArray locale = QLocale().name().toLatin1();
    const std::u16string skeleton = withYear ? u"yMMMMd" : u"MMMMd";
    const std::u16string utc = u"UTC";
    UErrorCode status = U_ZERO_ERROR;
    UDateIntervalFormat* format = calendar::CivilFromSerial(first).year < 1583
        ? nullptr
        : udtitvfmt_open(locale.constData(), skeleton.data(),
            static_cast<std::int32_t>(skeleton.size()), utc.data(),
            static_cast<std::int32_t>(utc.size()), &status);
    char16_t text[256];
    std::int32_t length = 0;
    if (format) {
        // Noon, away from the turn of any day.
        const auto moment = [](calendar::SerialDay day) {
            return static_cast<UDate>((day - calendar::SerialFromCivil(1970, 1, 1)) * 86400 + 43200)
                * 1000;
        };
        length = udtitvfmt_format(format, moment(first), moment(last), text, 256, nullptr, &status);
        udtitvfmt_close(format);
    }
    if (!format || U_FAILURE(status))
        return DayText(first) + QStringLiteral(" – ") + DayText(last);
    return QString::fromUtf16(text, length);
}

// When a holiday falls: its day or days, or what its rule says.
QString When(const HolidayEvent& event)
{
    const QLocale locale;
    const auto [first, last] = FirstDaysOf(event);
    const YearlyPattern pattern = PatternOf(event);
    if (pattern.kind == YearlyPattern::Kind::Day && !event.clock) {
        // The span shown in a leap year, its last day by the month and day it has in its own
        // year: counted in days from the first it would end a day early after February.
        const calendar::SerialDay day = calendar::SerialFromCivil(2000, pattern.month, pattern.day);
        const calendar::CivilDate lastDate = calendar::CivilFromSerial(last);
        const calendar::SerialDay lastDay = calendar::SerialFromCivil(
            lastDate.year - calendar::CivilFromSerial(first).year + 2000, lastDate.month,
            lastDate.day);
        // A date format: the month and the day of a day of the year; the first of a month has
        // its own, since some languages write it as an ordinal.
        const QString monthDay = pattern.day == 1
            //: Date format of a holiday on the first day of a month every year, the day written
            //: as quoted text: the month's name and '1' (1er mai, 1º de maio)
            ? ProgramText(QT_TRANSLATE_NOOP("Velmora", "MMMM '1'"))
            //: Date format (QDate::toString codes: MMMM the month's name, d the day; quote words:
            //: 'de') of a holiday on the same day every year
            : ProgramText(QT_TRANSLATE_NOOP("Velmora", "MMMM d"));
        if (calendar::CivilFromSerial(lastDay).year == 2000) { // days within one year
            //: A holiday on the same day or days every year: %1 is its month and day ("MMMM d"),
            //: or its span of days ("December 24–26")
            return ProgramText(QT_TRANSLATE_NOOP("Velmora", "every year: %1"))
                .arg(last == first ? locale.toString(QDateOf(day), monthDay)
                                   : SpanText(day, lastDay, false));
        }
    }
    if (pattern.kind == YearlyPattern::Kind::Weekday && last == first) {
        if (QString rule = WeekdayRuleText(pattern.position, pattern.weekday, pattern.month);
            !rule.isEmpty())
            return rule;
    }
    const QString firstDays = last == first ? DayText(first) : SpanText(first, last, true);
    if (RepeatsYearly(event))
        //: A yearly rule the list cannot say in short: %1 is its first day or days
        return ProgramText(QT_TRANSLATE_NOOP("Velmora", "every year from %1")).arg(firstDays);
    if (event.rule.empty() && event.additions.empty())
        return firstDays;
    const std::vector<calendar::SerialDay> days = DaysOf({ event });
    if (days.empty())
        return firstDays;
    if (days.back() - days.front() + 1 == static_cast<calendar::SerialDay>(days.size()))
        return days.size() == 1 ? DayText(days.front()) : SpanText(days.front(), days.back(), true);
    //: A holiday on days that follow no rule the list can say: %1 its first day, %2 its last
    return ProgramText(QT_TRANSLATE_NOOP("Velmora", "on several days from %1 to %2"))
        .arg(DayText(days.front()), DayText(days.back()));
}

QString Describe(const HolidayEvent& event)
{
    return When(event) + QStringLiteral("  ") + QString::fromStdString(event.name);
}

// The territory of the user's locale, as the public holiday data names countries (DE).
std::string LocaleCountry()
{
    return QLocale::territoryToCode(QLocale().territory()).toStdString();
}

} // namespace

// The holiday list as the box shows it: a line is written when the view first shows it, so that
// a list of any length opens and changes at once.
class HolidayRows : public QAbstractListModel
{
public:
    HolidayRows(const HolidayBook& book, QObject* parent) : QAbstractListModel(parent), m_book(book)
    { }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_book.List().events.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        return Describe(m_book.List().events[static_cast<std::size_t>(index.row())]);
    }
    // After the book changed.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const HolidayBook& m_book;
};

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

const MessageMapEntry<CHolidaysDlg> CHolidaysDlg::kMessageMap[] = {
    { BN_CLICKED, IDC_HOLIDAY_ADD, &CHolidaysDlg::OnAdd },
    { BN_CLICKED, IDC_HOLIDAY_REMOVE, &CHolidaysDlg::OnRemove },
    { BN_CLICKED, IDC_HOLIDAY_IMPORT, &CHolidaysDlg::OnImport },
    { BN_CLICKED, IDC_HOLIDAY_LEAVE_OUT, &CHolidaysDlg::OnLeaveOut },
};

CHolidaysDlg::CHolidaysDlg(HolidayBook& book, QString& importFolder,
    PublicHolidayChoice& publicHolidays, std::function<void()> changed, QWidget* parent)
    : CDialog(kHolidaysTemplate, parent),
      m_book(book),
      m_importFolder(importFolder),
      m_publicHolidays(publicHolidays),
      m_changed(std::move(changed))
{ }

CHolidaysDlg::~CHolidaysDlg() = default;

BOOL CHolidaysDlg::OnInitDialog()
{
    SetDateRange(IDC_HOLIDAY_DATE, FirstDate(), LastDate());
    SetDateRange(IDC_HOLIDAY_LAST, FirstDate(), LastDate());
    CDialog::OnInitDialog();
    const std::pair<int, int> buddies[] = { { IDC_HOLIDAY_LIST_LABEL, IDC_HOLIDAY_LIST },
        { IDC_HOLIDAY_DATE_LABEL, IDC_HOLIDAY_DATE }, { IDC_HOLIDAY_LAST_LABEL, IDC_HOLIDAY_LAST },
        { IDC_HOLIDAY_NAME_LABEL, IDC_HOLIDAY_NAME },
        { IDC_PUBLIC_HOLIDAYS_LABEL, IDC_PUBLIC_HOLIDAYS_SEARCH } };
    for (const auto& [label, control] : buddies)
        static_cast<QLabel*>(GetDlgItem(label))->setBuddy(GetDlgItem(control));
    m_firstDay = QDate::currentDate();
    auto* first = static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_DATE));
    first->setDate(m_firstDay);
    static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_LAST))->setDate(m_firstDay);
    connect(first, &QDateTimeEdit::dateChanged, this, &CHolidaysDlg::FollowFirstDay);
    static_cast<QCheckBox*>(GetDlgItem(IDC_HOLIDAY_LEAVE_OUT))->setChecked(m_book.LeavesOut());
    m_rows = new HolidayRows(m_book, this);
    auto* list = static_cast<QListView*>(GetDlgItem(IDC_HOLIDAY_LIST));
    list->setModel(m_rows);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current) {
            const std::vector<HolidayEvent>& events = m_book.List().events;
            if (current.isValid() && static_cast<std::size_t>(current.row()) < events.size())
                m_chosenUid = events[static_cast<std::size_t>(current.row())].uid;
        });
    GetDlgItem(IDC_HOLIDAY_LIST)->installEventFilter(this);
    ShowList();
    ShowPlaces();
    return TRUE;
}

void CHolidaysDlg::ShowPlaces()
{
    SetAccessibleName(IDC_PUBLIC_HOLIDAYS_LIST,
        //: What a screen reader says for the list of countries and regions to choose from
        ProgramText(QT_TRANSLATE_NOOP("Velmora", "Countries and regions")));
    // Without the data there is nothing to choose from: the list says "None" alone.
    auto places = PlaceList::Load(m_publicHolidays.Folder(), PlaceNameLanguage());
    m_places = std::make_unique<PlaceList>(places ? std::move(*places) : PlaceList());
    auto* chooser
        = new PlaceChooser(static_cast<QLineEdit*>(GetDlgItem(IDC_PUBLIC_HOLIDAYS_SEARCH)),
            static_cast<QListView*>(GetDlgItem(IDC_PUBLIC_HOLIDAYS_LIST)), *m_places,
            [this](const std::string& code) { return ChoosePlace(code); });
    const RegionHolidays* region = m_publicHolidays.Region();
    chooser->Show(region ? region->Code() : std::string(),
        m_publicHolidays.Decided() ? std::string() : LocaleCountry());
}

bool CHolidaysDlg::ChoosePlace(const std::string& code)
{
    if (m_publicHolidays.Choose(code)) {
        const Place* place = m_places->Find(code);
        AfxMessageBox(
            //: %1 is the name of a country or region
            ProgramText(QT_TRANSLATE_NOOP("Velmora",
                            "The public holidays of %1 could not be read: the program's data is "
                            "missing or damaged."))
                .arg(QString::fromStdString(place ? place->name : code)),
            MB_ICONEXCLAMATION);
        return false;
    }
    m_changed();
    return true;
}

void CHolidaysDlg::FollowFirstDay(QDate first)
{
    auto* last = static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_LAST));
    if (m_firstDay.isValid() && first.isValid())
        last->setDate(last->date().addDays(m_firstDay.daysTo(first)));
    m_firstDay = first;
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

// Ctrl+Z brings back the holiday removed last, wherever the focus is but in a text field, whose
// own undo it is.
BOOL CHolidaysDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == 'Z'
        && (msg->modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        OnUndoRemove();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CHolidaysDlg::OnCommand(int id)
{
    if (!DispatchMessageMap<CHolidaysDlg>(kMessageMap, *this, BN_CLICKED, id))
        CDialog::OnCommand(id);
}

void CHolidaysDlg::ShowList(const std::string& chosenUid)
{
    m_rows->Reset();
    const std::vector<HolidayEvent>& events = m_book.List().events;
    const auto chosen = std::find_if(events.begin(), events.end(),
        [&](const HolidayEvent& event) { return !chosenUid.empty() && event.uid == chosenUid; });
    if (chosen != events.end())
        ShowRow(static_cast<int>(chosen - events.begin()));
}

void CHolidaysDlg::ShowRow(int row)
{
    auto* list = static_cast<QListView*>(GetDlgItem(IDC_HOLIDAY_LIST));
    if (row < 0 || row >= m_rows->rowCount())
        return;
    list->setCurrentIndex(m_rows->index(row));
    list->scrollTo(m_rows->index(row));
}

void CHolidaysDlg::ShowBook()
{
    // By its UID: the book has changed since, its rows are others.
    ShowList(static_cast<QListView*>(GetDlgItem(IDC_HOLIDAY_LIST))->currentIndex().isValid()
            ? m_chosenUid
            : std::string());
    static_cast<QCheckBox*>(GetDlgItem(IDC_HOLIDAY_LEAVE_OUT))->setChecked(m_book.LeavesOut());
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
    if (CalendarText(name->text().toStdString()).empty()) {
        AfxMessageBox(ProgramText(QT_TRANSLATE_NOOP(
                          "Velmora", "A holiday needs a name: type it in the Name box.")),
            MB_ICONEXCLAMATION);
        FocusAfterPrompt(name);
        return;
    }
    QDate first = static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_DATE))->date();
    QDate last = static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_LAST))->date();
    if (last < first)
        std::swap(first, last);
    const bool yearly = static_cast<QCheckBox*>(GetDlgItem(IDC_HOLIDAY_YEARLY))->isChecked();
    HolidayEvent event { { first.year(), first.month(), first.day() }, name->text().toStdString(),
        yearly ? "FREQ=YEARLY" : "", {}, {} };
    event.days = static_cast<int>(first.daysTo(last)) + 1;
    event.uid = m_book.NewUid();
    if (m_book.Covers(event)) {
        AfxMessageBox(event.days == 1 && !yearly
                ? ProgramText(QT_TRANSLATE_NOOP("Velmora", "%1 is a holiday already."))
                      .arg(DayText(SerialOf(first)))
                : ProgramText(QT_TRANSLATE_NOOP("Velmora", "These days are holidays already.")),
            MB_ICONINFORMATION);
        return;
    }
    if (Saved(m_book.Add(event))) {
        // Ready for the next holiday: a name to type, a single day from the first.
        name->clear();
        static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_LAST))
            ->setDate(static_cast<QDateTimeEdit*>(GetDlgItem(IDC_HOLIDAY_DATE))->date());
        ShowList(event.uid);
    }
}

void CHolidaysDlg::OnRemove()
{
    const auto* list = static_cast<QListView*>(GetDlgItem(IDC_HOLIDAY_LIST));
    const int row = list->currentIndex().row();
    if (row < 0)
        return;
    HolidayEvent removed = m_book.List().events[static_cast<std::size_t>(row)];
    if (Saved(m_book.Remove(static_cast<std::size_t>(row)))) {
        m_removed.push_back(std::move(removed));
        ShowList();
        ShowRow(std::min(row, m_rows->rowCount() - 1));
    }
}

void CHolidaysDlg::OnUndoRemove()
{
    if (m_removed.empty())
        return;
    const std::string uid = m_removed.back().uid;
    if (Saved(m_book.Add(m_removed.back()))) {
        m_removed.pop_back();
        ShowList(uid);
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
    m_changed(); // the list as read again holds what other windows added
    AfxMessageBox(report, done.skipped.empty() ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
}
