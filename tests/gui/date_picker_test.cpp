// Typing into a date picker that shows the weekday: the day, the month (by number or name) and
// the year take the keys as in a plain date field; the weekday follows the date.
#include "date_picker.h"
#include "main_window.h"
#include "resource.h"

#include <QCalendarWidget>
#include <QLineEdit>

namespace {

// Selects the first place where the picker shows part as the mouse does: a click before it, a
// click with Shift after it.
void SelectWithMouse(QDateTimeEdit* picker, const QString& part)
{
    auto* edit = picker->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const int start = static_cast<int>(edit->text().indexOf(part));
    ASSERT_GE(start, 0) << part.toStdString() << " in " << edit->text().toStdString();
    const auto pointAt = [edit](int position) {
        for (int x = 0; x < edit->width(); ++x) {
            const QPoint point(x, edit->height() / 2);
            if (edit->cursorPositionAt(point) == position)
                return point;
        }
        return QPoint(-1, -1);
    };
    const QPoint from = pointAt(start);
    const QPoint to = pointAt(start + static_cast<int>(part.size()));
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

} // namespace
