#pragma once

#include <QDateTimeEdit>
#include <QStringList>

// The locale's short date format with the whole year: the supported years span centuries.
QString ShortDateFormat(const QLocale& locale);

// A date picker in a format of the user's locale, which may name the weekday and the month.
// Where the widest date of the format (every weekday with every month) has no room, it names
// them in short, else writes the date in the short format.
// The weekday is shown as text that follows the date, never as a field of its own, so typing
// goes to the day, the month and the year as in a plain date field. A month shown by name also
// takes its number or the first letters of its name.
class DatePicker : public QDateTimeEdit
{
public:
    DatePicker(const QString& format, QWidget* parent);

    // Sets the date and time as setDateTime does, with the weekday that goes with them.
    void SetDateTime(const QDateTime& value);
    // Whether the picker shows exactly this value, with no typing under way.
    bool Shows(const QDateTime& value) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UseFormat(const QString& format);
    // The display format for a day: the locale's with that day's weekday as quoted text.
    QString FormatFor(QDate day) const;
    void ShowWeekdayOf(QDate day);
    int SectionStart(int section);
    // A letter or digit typed into a month shown by name; false when the key is no such one.
    bool TypeMonth(QChar typed);
    int MonthStartingWith(const QString& prefix) const;
    void SetMonth(int month);

    QString m_format;      // the locale's, the weekday a field in it
    QStringList m_formats; // the format given, then shorter ones of the same locale
    bool m_monthByName;    // the format names the month
    QString m_monthTyped;  // what was typed into the month so far
};
