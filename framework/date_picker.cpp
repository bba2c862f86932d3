#include "date_picker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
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

DatePicker::DatePicker(const QString& format, QWidget* parent)
    : QDateTimeEdit(parent), m_formats(ShorterFormats(format, locale())), m_monthByName(false)
{
    UseFormat(format);
    connect(this, &QDateTimeEdit::dateChanged, this, &DatePicker::ShowWeekdayOf);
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

void DatePicker::SetDateTime(const QDateTime& value)
{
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
    m_monthTyped.clear();
    QDateTimeEdit::focusInEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool typed = text.size() == 1 && text[0].isLetterOrNumber()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && m_monthByName && currentSection() == MonthSection && TypeMonth(text[0])) {
        event->accept();
        return;
    }
    m_monthTyped.clear();
    QDateTimeEdit::keyPressEvent(event);
}

// Digits give the month's number: 1 waits for a 0, 1 or 2 to follow. Letters give the first
// month whose name begins with all the letters typed so far, or else with the last one.
bool DatePicker::TypeMonth(QChar typed)
{
    const bool digit = typed.isDigit();
    if (!m_monthTyped.isEmpty() && m_monthTyped.front().isDigit() != digit)
        m_monthTyped.clear();
    int month = 0;
    if (digit) {
        m_monthTyped += typed;
        month = m_monthTyped.toInt();
        if (m_monthTyped.size() > 2 || month > 12) {
            m_monthTyped = typed;
            month = typed.digitValue();
        }
    } else {
        month = MonthStartingWith(m_monthTyped + typed);
        if (month) {
            m_monthTyped += typed;
        } else {
            m_monthTyped = typed;
            month = MonthStartingWith(m_monthTyped);
        }
    }
    if (month >= 1 && month <= 12)
        SetMonth(month);
    return true;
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

// The day stays, or becomes the month's last when the month is shorter; the month stays the
// field being typed in.
void DatePicker::SetMonth(int month)
{
    const QDate current = date();
    const int day = std::min(current.day(), QDate(current.year(), month, 1).daysInMonth());
    setDate(QDate(current.year(), month, day));
    setSelectedSection(MonthSection);
}
