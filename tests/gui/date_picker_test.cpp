// Typing into a date picker that shows the weekday: the day, the month (by number or name) and
// the year take the keys as in a plain date field; the weekday follows the date.
#include "date_picker.h"
#include "main_window.h"
#include "resource.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>

namespace {

// Where a click puts the text cursor at a position of a picker's text.
QPoint PointAt(QLineEdit* edit, int position)
{
    for (int x = 0; x < edit->width(); ++x) {
        const QPoint point(x, edit->height() / 2);
        if (edit->cursorPositionAt(point) == position)
            return point;
    }
    return QPoint(-1, -1);
}

// Selects the first place where the picker shows part as the mouse does: a click before it, a
// click with Shift after it.
void SelectWithMouse(QDateTimeEdit* picker, const QString& part)
{
    auto* edit = picker->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const int start = static_cast<int>(edit->text().indexOf(part));
    ASSERT_GE(start, 0) << part.toStdString() << " in " << edit->text().toStdString();
    const QPoint from = PointAt(edit, start);
    const QPoint to = PointAt(edit, start + static_cast<int>(part.size()));
    ASSERT_GE(from.x(), 0);
    ASSERT_GE(to.x(), 0);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, to);
    ASSERT_EQ(edit->selectedText(), part);
}

// Types text as the keyboard sends it, letters beyond ASCII included.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
            QString(c), Qt::NoModifier);
    }
}

TEST(DatePicker, TypingLandsInTheFieldSelected)
{
    struct Case
    {
        const char* name;
        QLocale::Language language;
        QLocale::Country country;
        const char* selected;
        const char* typed;
        QDate expected;
        QDate from = QDate(2026, 12, 25); // a Friday
    };
    const Case cases[] = {
        { "day after the weekday", QLocale::English, QLocale::UnitedKingdom, "25", "31",
            QDate(2026, 12, 31) },
        { "one-digit day", QLocale::English, QLocale::UnitedKingdom, "25", "7",
            QDate(2026, 12, 7) },
        { "month by number", QLocale::English, QLocale::UnitedKingdom, "December", "3",
            QDate(2026, 3, 25) },
        { "two-digit month", QLocale::English, QLocale::UnitedKingdom, "December", "11",
            QDate(2026, 11, 25) },
        { "month by letter", QLocale::English, QLocale::UnitedKingdom, "December", "f",
            QDate(2026, 2, 25) },
        { "month by letters", QLocale::English, QLocale::UnitedKingdom, "December", "may",
            QDate(2026, 5, 25) },
        { "shorter month", QLocale::English, QLocale::UnitedStates, "December", "feb",
            QDate(2026, 2, 28), QDate(2026, 12, 31) },
        { "day after the month", QLocale::English, QLocale::UnitedStates, "25", "31",
            QDate(2026, 12, 31) },
        { "four-digit year", QLocale::English, QLocale::UnitedStates, "2026", "1805",
            QDate(1805, 12, 25) },
        { "German day", QLocale::German, QLocale::Germany, "25", "31", QDate(2026, 12, 31) },
        { "German month", QLocale::German, QLocale::Germany, "Dezember", "mä", QDate(2026, 3, 25) },
        { "weekday last", QLocale::Japanese, QLocale::Japan, "25", "31", QDate(2026, 12, 31) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        const QLocale locale(c.language, c.country);
        window.setLocale(locale);
        DatePicker picker(locale.dateFormat(QLocale::LongFormat), &window);
        picker.setDateRange(QDate(1752, 1, 1), QDate(9999, 12, 31));
        picker.SetDateTime(c.from.startOfDay());
        picker.resize(300, 30);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(picker.text(), locale.toString(c.from, QLocale::LongFormat));
        SelectWithMouse(&picker, QString::fromUtf8(c.selected));
        Type(&picker, QString::fromUtf8(c.typed));
        EXPECT_EQ(picker.date(), c.expected);
        EXPECT_EQ(picker.text(), locale.toString(c.expected, QLocale::LongFormat))
            << "the weekday follows";
    }
}

// The calendar follows what is typed into its picker, key by key.
TEST_F(MainWindow, ADayTypedIntoAPickerMovesItsCalendar)
{
    auto* picker = static_cast<QDateTimeEdit*>(Item(IDC_PICK2));
    SelectWithMouse(picker, QStringLiteral("1"));
    Type(picker, QStringLiteral("31"));
    EXPECT_EQ(picker->text(), "Friday, March 31, 2006");
    EXPECT_EQ(
        static_cast<QCalendarWidget*>(Item(IDC_MONTH_CAL2))->selectedDate(), QDate(2006, 3, 31));
    EXPECT_EQ(Text(IDC_DAYS), "30");
}

// The default locale while it lives.
class DefaultLocale
{
public:
    explicit DefaultLocale(const char* name)
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_previous;
};

// The main window made in a locale of its own, open and active as the application's main
// window; its 1st date is 10 February 2026, a month shorter than the days typed.
class WindowIn : private DefaultLocale
{
public:
    WindowIn(CWinApp& app, const char* locale)
        : DefaultLocale(locale), m_app(app), m_previous(app.m_pMainWnd)
    {
        app.m_pMainWnd = &window;
        window.Create();
        window.m_dtPick1 = window.m_dtCal1 = COleDateTime(2026, 2, 10, 0, 0, 0);
        window.UpdateDayOfYear1();
        window.Recalculate();
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~WindowIn()
    {
        window.hide();
        m_app.m_pMainWnd = m_previous;
    }
    WindowIn(const WindowIn&) = delete;
    WindowIn& operator=(const WindowIn&) = delete;

    QDateTimeEdit* Picker() const
    {
        return static_cast<QDateTimeEdit*>(window.GetDlgItem(IDC_PICK1));
    }
    // What the user sees of the 1st date: the picker, its calendar and the day of the year.
    void ExpectFirstDate(QDate expected) const
    {
        EXPECT_EQ(Picker()->date(), expected);
        EXPECT_EQ(Picker()->text(), QLocale().toString(expected, QLocale::LongFormat));
        EXPECT_EQ(static_cast<QCalendarWidget*>(window.GetDlgItem(IDC_MONTH_CAL1))->selectedDate(),
            expected);
        EXPECT_EQ(static_cast<QLabel*>(window.GetDlgItem(IDC_DAY_OF_YEAR1))->text(),
            QString::number(expected.dayOfYear()));
    }

    RecordingDialog window;

private:
    CWinApp& m_app;
    CDialog* m_previous;
};

// A key as the keyboard sends it, to the widget that has the focus.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

void Keys(const char* text)
{
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
}

// Tab into the 1st date, then a date typed in the user's order of day, month and year, with
// or without the separators of the locale's short dates: each field hands over to the next
// when its number is complete or a separator is typed. The day typed stays when a shorter
// month is shown on the way.
TEST_F(MainWindow, ADateTypedFieldByFieldIsTheDateMeant)
{
    struct Case
    {
        const char* name;
        const char* locale;
        const char* typed;
        QDate expected = QDate(2027, 3, 31);
    };
    const Case cases[] = {
        { "German", "de_DE", "31032027" },
        { "German, short form", "de_DE", "31.03.2027" },
        { "German, one-digit month", "de_DE", "31.3.2027" },
        { "German, a leap day", "de_DE", "29022028", QDate(2028, 2, 29) },
        { "British", "en_GB", "31032027" },
        { "British, short form", "en_GB", "31/03/2027" },
        { "American", "en_US", "03312027" },
        { "American, short form", "en_US", "3/31/2027" },
        { "American, one-digit day", "en_US", "3/4/2027", QDate(2027, 3, 4) },
        { "French", "fr_FR", "31032027" },
        { "French, blanks", "fr_FR", "31 03 2027" },
        { "Japanese", "ja_JP", "20270331" },
        { "Japanese, short form", "ja_JP", "2027/03/31" },
        { "Chinese", "zh_CN", "20270331" },
        { "Chinese, short form", "zh_CN", "2027/3/31" },
        { "Chinese, dashes", "zh_CN", "2027-3-31" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowIn in(app, c.locale);
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), in.Picker());
        Keys(c.typed);
        in.ExpectFirstDate(c.expected);
        EXPECT_EQ(in.window.m_nCalendar, CalendarChoice::First);
    }
}

// Left and Right go from field to field; a click selects the field under it, so that the
// digits typed replace it; a year takes four digits and shows them as they come.
TEST_F(MainWindow, ArrowsAndClicksChooseTheFieldTyped)
{
    WindowIn in(app, "en_GB");
    QDateTimeEdit* picker = in.Picker();
    auto* edit = picker->findChild<QLineEdit*>();
    Key(Qt::Key_Tab);
    EXPECT_EQ(edit->selectedText(), "10") << "the day";
    Key(Qt::Key_Right);
    EXPECT_EQ(edit->selectedText(), "February");
    Keys("ma");
    EXPECT_EQ(picker->date(), QDate(2026, 3, 10)) << "March";
    Keys("y");
    EXPECT_EQ(picker->date(), QDate(2026, 5, 10));
    Key(Qt::Key_Right);
    EXPECT_EQ(edit->selectedText(), "2026");
    Keys("20");
    EXPECT_EQ(edit->text(), "Sunday, 10 May 20") << "the digits typed so far";
    EXPECT_EQ(picker->date(), QDate(2026, 5, 10)) << "not yet a year";
    Key(Qt::Key_Left);
    EXPECT_EQ(edit->text(), "Sunday, 10 May 2026") << "a part of a year is dropped";
    EXPECT_EQ(edit->selectedText(), "May");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(edit->selectedText(), "10") << "no field before the first";

    const int year = static_cast<int>(edit->text().indexOf("2026"));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, PointAt(edit, year + 2));
    EXPECT_EQ(edit->selectedText(), "2026");
    Keys("2030");
    in.ExpectFirstDate(QDate(2030, 5, 10));
    const int day = static_cast<int>(edit->text().indexOf("10"));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, PointAt(edit, day + 1));
    Keys("7");
    in.ExpectFirstDate(QDate(2030, 5, 7));
    EXPECT_EQ(edit->selectedText(), "May") << "7 cannot begin a longer day";
}

// Ctrl+A and a whole date typed in the locale's short form, or year first, replace the date;
// so does a date pasted. A date cut short is taken when the focus leaves; text that names no
// date changes nothing.
TEST_F(MainWindow, AWholeDateTypedOrPastedReplacesTheDate)
{
    struct Case
    {
        const char* name;
        const char* locale;
        const char* typed;
        bool paste;
        QDate expected = QDate(2027, 3, 31);
    };
    const Case cases[] = {
        { "German", "de_DE", "31.03.2027", false },
        { "German, pasted", "de_DE", "31.03.2027", true },
        { "German, a letter passed over", "de_DE", "31.0x3.2027", false },
        { "American", "en_US", "3/31/2027", false },
        { "American, year first", "en_US", "2027-03-31", false },
        { "American, pasted", "en_US", "3/31/2027", true },
        { "British, pasted year first", "en_GB", "2027-03-31", true },
        { "French", "fr_FR", "31/03/2027", false },
        { "Japanese", "ja_JP", "2027/03/31", false },
        { "Chinese, pasted", "zh_CN", " 2027/3/31\n", true },
        { "a day cut short, then Tab", "zh_CN", "2027/3/3\t", false, QDate(2027, 3, 3) },
        { "year first, a day cut short", "en_US", "2027-3-3\t", false, QDate(2027, 3, 3) },
        { "no date", "de_DE", "31.02.2027\t", false, QDate(2026, 2, 10) },
        { "no date pasted", "en_US", "next Friday", true, QDate(2026, 2, 10) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowIn in(app, c.locale);
        Key(Qt::Key_Tab);
        if (c.paste) {
            QApplication::clipboard()->setText(QString::fromUtf8(c.typed));
            Key(Qt::Key_V, Qt::ControlModifier);
        } else {
            Key(Qt::Key_A, Qt::ControlModifier);
            Keys(c.typed);
        }
        in.ExpectFirstDate(c.expected);
    }
}

} // namespace
