#include "date_picker.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace {

// The room a line edit keeps between its frame and its text, either side.
constexpr int kLineEditMargin = 2;

// Calls field(letter, count) for each run of a letter outside quotes, other(character) for
// everything else, in order.
void ScanFormat(const QString& format, const std::function<void(QChar, qsizetype)>& field,
    const std::function<void(QChar)>& other)
{
    bool quoted = false;
    for (qsizetype at = 0; at < format.size();) {
        const QChar c = format[at];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c == u'\'' || !c.isLetter()) {
            other(c);
            ++at;
            continue;
        }
        qsizetype count = 1;
        while (at + count < format.size() && format[at + count] == c)
            ++count;
        field(c, count);
        at += count;
    }
}

enum class Field {
    Day,
    Month,
    Year
};

constexpr int MostDigits(Field field)
{
    return field == Field::Year ? 4 : 2;
}

constexpr int Largest(Field field)
{
    return field == Field::Day ? 31 : field == Field::Month ? 12 : 9999;
}

// Whether the digits typed into a field can take no further digit.
bool Complete(Field field, const QString& digits)
{
    return digits.size() >= MostDigits(field) || digits.toInt() * 10 > Largest(field);
}

// What people type between the day, the month and the year.
bool IsSeparator(QChar c)
{
    return c.isSpace() || c.isPunct() || c.isSymbol();
}

// The format given, then the same with the weekday's and the month's names in short, then the
// short format: each written shorter than the one before it.
QStringList ShorterFormats(const QString& format, const QLocale& locale)
{
    QStringList formats { format };
    QString shorter = format;
    for (const auto& [name, shortName] :
        { std::pair { "dddd", "ddd" }, std::pair { "MMMM", "MMM" } }) {
        shorter.replace(QLatin1String(name), QLatin1String(shortName));
        if (!formats.contains(shorter))
            formats << shorter;
    }
    if (const QString last = ShortDateFormat(locale); !formats.contains(last))
        formats << last;
    return formats;
}

// How wide the format writes its widest date: a week of two-digit days in every month, with the
// four-digit years the program keeps to.
int WidestDate(const QString& format, const QLocale& locale, const QFontMetrics& metrics)
{
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day)
            widest = std::max(widest,
                metrics.horizontalAdvance(locale.toString(QDate(2026, month, day), format)));
    }
    return widest;
}

} // namespace

QString ShortDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

namespace {

// A whole date as people type or paste it: the day, the month and the year as numbers in the
// order of the locale's short format, or the year first, with any of . / - or a blank between
// them and the year in four digits. Complete when one more digit could not belong to it.
struct TypedDate
{
    QDate date; // invalid when the text names no date
    bool complete = false;
};

TypedDate ReadTypedDate(const QString& text, const QLocale& locale)
{
    QStringList numbers;
    QString number;
    bool separatorLast = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            number += QChar(u'0' + c.digitValue());
        } else if (IsSeparator(c)) {
            if (!number.isEmpty())
                numbers << std::exchange(number, QString());
        } else {
            return {};
        }
        separatorLast = !c.isDigit();
    }
    if (!number.isEmpty())
        numbers << number;
    if (numbers.size() != 3)
        return {};
    std::vector<Field> order;
    ScanFormat(
        ShortDateFormat(locale),
        [&order](QChar letter, qsizetype) {
            const Field field = letter == u'd' ? Field::Day
                : letter == u'M'               ? Field::Month
                                               : Field::Year;
            if ((letter == u'd' || letter == u'M' || letter == u'y')
                && std::find(order.begin(), order.end(), field) == order.end())
                order.push_back(field);
        },
        [](QChar) {});
    if (order.size() != 3 || (numbers.front().size() == 4 && order.front() != Field::Year))
        order = { Field::Year, Field::Month, Field::Day };
    std::array<int, 3> parts {}; // day, month, year
    for (std::size_t i = 0; i < 3; ++i) {
        if (numbers[i].size() > MostDigits(order[i]))
            return {};
        parts[static_cast<std::size_t>(order[i])] = numbers[i].toInt();
    }
    if (numbers[std::find(order.begin(), order.end(), Field::Year) - order.begin()].size() != 4)
        return {};
    const QDate date(parts[2], parts[1], parts[0]);
    if (!date.isValid())
        return {};
    return { date, separatorLast || Complete(order.back(), numbers.back()) };
}

} // namespace

DatePicker::DatePicker(const QString& format, QWidget* parent)
    : QDateTimeEdit(parent), m_formats(ShorterFormats(format, locale())), m_monthByName(false)
{
    UseFormat(format);
    connect(this, &QDateTimeEdit::dateChanged, this, [this](QDate day) {
        ShowWeekdayOf(day);
        if (!m_settingParts)
            m_wantedDay = 0; // changed otherwise, by the arrow keys or the drop-down
    });
    lineEdit()->installEventFilter(this);
}

void DatePicker::UseFormat(const QString& format)
{
    m_format = format;
    m_monthByName = false;
    ScanFormat(
        format,
        [this](QChar letter, qsizetype count) { m_monthByName |= letter == u'M' && count >= 3; },
        [](QChar) {});
    const QSignalBlocker quiet(this);
    setDisplayFormat(FormatFor(date()));
}

// The longest format whose widest date has room, the shortest when none has.
void DatePicker::resizeEvent(QResizeEvent* event)
{
    QDateTimeEdit::resizeEvent(event);
    const int room = lineEdit()->contentsRect().width() - 2 * kLineEditMargin;
    const QString* fitting = &m_formats.back();
    for (const QString& format : m_formats) {
        if (WidestDate(format, locale(), fontMetrics()) <= room) {
            fitting = &format;
            break;
        }
    }
    if (*fitting != m_format)
        UseFormat(*fitting);
}

QString DatePicker::FormatFor(QDate day) const
{
    QString format;
    ScanFormat(
        m_format,
        [&](QChar letter, qsizetype count) {
            if (letter != u'd' || count < 3) {
                format += QString(count, letter);
                return;
            }
            QString weekday = locale().dayName(
                day.dayOfWeek(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            weekday.replace(u'\'', QLatin1String("''"));
            format += u'\'' + weekday + u'\'';
        },
        [&](QChar c) { format += c; });
    return format;
}

// A value set from outside ends any typing, unless it is the value typed.
void DatePicker::SetDateTime(const QDateTime& value)
{
    if (value != dateTime() || ShowsTyping()) {
        ForgetTyping();
        m_wantedDay = 0;
    }
    ShowWeekdayOf(value.date());
    setDateTime(value);
}

bool DatePicker::Shows(const QDateTime& value) const
{
    return dateTime() == value && text() == locale().toString(value, FormatFor(value.date()));
}

// The section being typed in keeps the focus, and the cursor its place in it, while the
// weekday before it grows or shrinks.
void DatePicker::ShowWeekdayOf(QDate day)
{
    const QString format = FormatFor(day);
    if (format == displayFormat())
        return;
    const int section = currentSectionIndex();
    const int offset = lineEdit()->cursorPosition() - SectionStart(section);
    const QSignalBlocker quiet(this);
    setDisplayFormat(format);
    if (section >= 0 && section < sectionCount())
        lineEdit()->setCursorPosition(SectionStart(section) + offset);
}

// Where a section's text begins; the cursor is left where it was.
int DatePicker::SectionStart(int section)
{
    if (section < 0 || section >= sectionCount())
        return 0;
    const int cursor = lineEdit()->cursorPosition();
    setCurrentSectionIndex(section);
    const int start = lineEdit()->cursorPosition();
    lineEdit()->setCursorPosition(cursor);
    return start;
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    ForgetTyping();
    m_wantedDay = 0;
    QDateTimeEdit::focusInEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    EndTyping();
    QDateTimeEdit::focusOutEvent(event);
}

// A click ends the typing and selects the field under it, so that digits replace it.
bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit()) {
        if (event->type() == QEvent::MouseButtonPress)
            EndTyping();
        else if (event->type() == QEvent::MouseButtonRelease && !lineEdit()->hasSelectedText())
            setSelectedSection(currentSection());
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const bool plain
        = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString text = event->text();
    QChar typed = plain && text.size() == 1 && text[0].isPrint() ? text[0] : QChar();
    if (typed.isDigit())
        typed = QChar(u'0' + typed.digitValue()); // a digit of any script, as its number
    const int key = event->key();
    event->accept();
    if (!m_wholeDate.isEmpty() && !typed.isNull()) {
        if (typed.isDigit() || IsSeparator(typed))
            TypeWholeDate(typed); // a letter cannot belong to it
    } else if (ShowsTyping() && key == Qt::Key_Backspace && plain) {
        Backspace();
    } else if (event->matches(QKeySequence::Paste)) {
        Paste();
    } else if (typed.isDigit() && lineEdit()->selectedText() == lineEdit()->text()) {
        EndTyping();
        TypeWholeDate(typed);
    } else if ((key == Qt::Key_Left || key == Qt::Key_Right)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        EndTyping();
        SelectSection(currentSectionIndex() + (key == Qt::Key_Left ? -1 : 1));
    } else if (typed.isDigit()) {
        TypeDigit(typed);
    } else if (typed.isLetter()) {
        TypeMonthLetter(typed);
    } else if (IsSeparator(typed)) {
        TypeSeparator();
    } else {
        EndTyping();
        QDateTimeEdit::keyPressEvent(event);
    }
}

void DatePicker::TypeDigit(QChar digit)
{
    const int section = m_typed.isEmpty() ? currentSectionIndex() : m_typedSection;
    if (section != m_typedSection || (!m_typed.isEmpty() && !m_typed.front().isDigit()))
        m_typed.clear();
    m_typedSection = section;
    m_movedOn = false;
    const Section kind = sectionAt(section);
    if (kind == YearSection) {
        TypeYearDigit(digit);
        return;
    }
    if (kind != DaySection && kind != MonthSection)
        return;
    const Field field = kind == DaySection ? Field::Day : Field::Month;
    m_typed += digit;
    if (m_typed.size() > MostDigits(field) || m_typed.toInt() > Largest(field))
        m_typed = digit;
    const int value = m_typed.toInt();
    if (value == 0) { // a 0 waits for the digit after it
        if (m_typed.size() == MostDigits(field))
            m_typed.clear();
        return;
    }
    const QDate current = date();
    if (field == Field::Day) {
        m_wantedDay = value;
        SetParts(current.year(), current.month(), value);
    } else {
        SetParts(current.year(), value, WantedDay());
    }
    if (Complete(field, m_typed))
        MoveOn();
    else
        SelectSection(section);
}

// A year shows its digits as they come and is taken at the fourth; one outside the supported
// years is dropped.
void DatePicker::TypeYearDigit(QChar digit)
{
    if (m_typed.size() >= MostDigits(Field::Year))
        m_typed.clear();
    m_typed += digit;
    if (m_typed.size() < MostDigits(Field::Year)) {
        ShowTyping();
        return;
    }
    const QDate current = date();
    if (SetParts(m_typed.toInt(), current.month(), WantedDay())) {
        MoveOn();
        return;
    }
    const int section = m_typedSection;
    ForgetTyping();
    setDateTime(dateTime());
    SelectSection(section);
}

// The first month whose name begins with all the letters typed so far, or else with the last
// one.
void DatePicker::TypeMonthLetter(QChar letter)
{
    const int section = currentSectionIndex();
    if (!m_monthByName || sectionAt(section) != MonthSection)
        return;
    if (section != m_typedSection || (!m_typed.isEmpty() && m_typed.front().isDigit()))
        m_typed.clear();
    m_typedSection = section;
    m_movedOn = false;
    int month = MonthStartingWith(m_typed + letter);
    if (month) {
        m_typed += letter;
    } else {
        m_typed = letter;
        month = MonthStartingWith(m_typed);
    }
    if (month)
        SetParts(date().year(), month, WantedDay());
    SelectSection(section);
}

int DatePicker::MonthStartingWith(const QString& prefix) const
{
    const QLocale shown = locale();
    for (int month = 1; month <= 12; ++month) {
        for (const QString& name : { shown.monthName(month, QLocale::LongFormat),
                 shown.standaloneMonthName(month, QLocale::LongFormat),
                 shown.monthName(month, QLocale::ShortFormat),
                 shown.standaloneMonthName(month, QLocale::ShortFormat) }) {
            if (name.startsWith(prefix, Qt::CaseInsensitive))
                return month;
        }
    }
    return 0;
}

// A separator ends the field, unless the field was just reached by completing the one before:
// "31.03.2027" goes to the same fields as "31032027".
void DatePicker::TypeSeparator()
{
    if (std::exchange(m_movedOn, false) && m_typed.isEmpty())
        return;
    const int section = m_typed.isEmpty() ? currentSectionIndex() : m_typedSection;
    EndTyping();
    SelectSection(section);
    MoveOn();
}

void DatePicker::Backspace()
{
    if (!m_wholeDate.isEmpty())
        m_wholeDate.chop(1);
    else
        m_typed.chop(1);
    if (ShowsTyping()) {
        ShowTyping();
        return;
    }
    const int section = m_typedSection;
    ForgetTyping();
    setDateTime(dateTime());
    SelectSection(section);
}

bool DatePicker::SetParts(int year, int month, int day)
{
    if (month < 1 || month > 12)
        return false;
    const QDate date(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
    if (!date.isValid() || date < minimumDate() || date > maximumDate())
        return false;
    m_settingParts = true;
    setDate(date);
    m_settingParts = false;
    return true;
}

void DatePicker::SelectSection(int index)
{
    index = std::clamp(index, 0, sectionCount() - 1);
    setCurrentSectionIndex(index);
    setSelectedSection(sectionAt(index));
}

// On to the next field, or the last one selected again when it was the last.
void DatePicker::MoveOn()
{
    const int section = m_typedSection >= 0 ? m_typedSection : currentSectionIndex();
    m_typed.clear();
    m_typedSection = -1;
    m_movedOn = section + 1 < sectionCount();
    SelectSection(section + 1);
}

void DatePicker::TypeWholeDate(QChar typed)
{
    m_wholeDate += typed;
    const TypedDate read = ReadTypedDate(m_wholeDate, locale());
    if (read.complete && SetWholeDate(m_wholeDate))
        return;
    ShowTyping();
}

// The time of day stays. The first field is selected, as when the picker is entered.
bool DatePicker::SetWholeDate(const QString& text)
{
    const QDate typed = ReadTypedDate(text, locale()).date;
    const bool taken = typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
    ForgetTyping();
    m_wantedDay = 0;
    if (taken)
        setDate(typed);
    setDateTime(dateTime());
    SelectSection(0);
    return taken;
}

void DatePicker::Paste()
{
    EndTyping();
    SetWholeDate(QGuiApplication::clipboard()->text().trimmed());
}

bool DatePicker::ShowsTyping() const
{
    return !m_wholeDate.isEmpty()
        || (m_typedSection >= 0 && m_typedSection < sectionCount()
            && sectionAt(m_typedSection) == YearSection && !m_typed.isEmpty()
            && m_typed.size() < MostDigits(Field::Year));
}

// The text is set past the picker's checks, which take only whole dates; the picker takes it
// back when the typing ends.
void DatePicker::ShowTyping()
{
    if (!m_wholeDate.isEmpty()) {
        lineEdit()->setText(m_wholeDate);
        return;
    }
    const int start = SectionStart(m_typedSection);
    QString shown = locale().toString(dateTime(), FormatFor(date()));
    shown.replace(start, locale().toString(date(), QStringLiteral("yyyy")).size(), m_typed);
    lineEdit()->setText(shown);
    lineEdit()->setCursorPosition(start + static_cast<int>(m_typed.size()));
}

void DatePicker::EndTyping()
{
    if (!m_wholeDate.isEmpty()) {
        SetWholeDate(m_wholeDate);
        return;
    }
    const bool shown = ShowsTyping();
    const int section = m_typedSection;
    ForgetTyping();
    if (shown) {
        setDateTime(dateTime());
        SelectSection(section);
    }
}

void DatePicker::ForgetTyping()
{
    m_typed.clear();
    m_typedSection = -1;
    m_movedOn = false;
    m_wholeDate.clear();
}
