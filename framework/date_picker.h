#pragma once

#include <QDateTimeEdit>
#include <QStringList>

// The locale's short date format with the whole year: the supported years span centuries.
QString ShortDateFormat(const QLocale& locale);

// A date picker in a format of the user's locale, which may name the weekday and the month.
// Where the widest date of the format (every weekday with every month) has no room, it names
// them in short, else writes the date in the short format.
// The weekday is shown as text that follows the date, never as a field of its own. Keys work as
// in the date fields of other desktop programs: digits fill the field selected, which hands
// over to the next one when its number is complete (two digits, four for the year, or a digit
// that cannot begin a longer number) or when a separator is typed; Left and Right go from field
// to field; a click selects the field under it. A month shown by name also takes the first
// letters of its name. A whole date typed over the whole text, or pasted, replaces the date.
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
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UseFormat(const QString& format);
    // The display format for a day: the locale's with that day's weekday as quoted text.
    QString FormatFor(QDate day) const;
    void ShowWeekdayOf(QDate day);
    int SectionStart(int section);

    // Typing field by field.
    void TypeDigit(QChar digit);
    void TypeYearDigit(QChar digit);
    void TypeMonthLetter(QChar letter);
    void TypeSeparator();
    void Backspace();
    int MonthStartingWith(const QString& prefix) const;
    // Sets the date from its parts, the day cut to the month's length; false outside the range.
    bool SetParts(int year, int month, int day);
    int WantedDay() const { return m_wantedDay ? m_wantedDay : date().day(); }
    void SelectSection(int index);
    void MoveOn();

    // A whole date typed over the whole text or pasted.
    void TypeWholeDate(QChar typed);
    bool SetWholeDate(const QString& text);
    void Paste();

    // Whether the text shown is what is being typed rather than the date: a year of fewer than
    // four digits, or a whole date.
    bool ShowsTyping() const;
    void ShowTyping();
    // Ends the typing: a whole date typed so far is taken when it names one, a part of a year
    // is dropped; the date is shown again.
    void EndTyping();
    void ForgetTyping(); // all but the day wanted

    QString m_format;            // the locale's, the weekday a field in it
    QStringList m_formats;       // the format given, then shorter ones of the same locale
    bool m_monthByName;          // the format names the month
    QString m_typed;             // typed into the field m_typedSection so far
    int m_typedSection = -1;     // the section index m_typed belongs to
    int m_wantedDay = 0;         // the day typed, kept while a shorter month is shown; 0 for none
    bool m_movedOn = false;      // the field was reached by completing the one before
    bool m_settingParts = false; // the date changes by the parts typed
    QString m_wholeDate;         // a whole date being typed; empty when none
};
