// The dates in the user's language and conventions: the pickers' long date format, the
// calendars' first day of the week, and the week number beside each row.
#include "main_window.h"
#include "resource.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QDir>

namespace {

// The ISO week numbers a calendar shows beside its rows, and those of the rows' Thursdays.
std::pair<std::vector<int>, std::vector<int>> WeekNumbers(QCalendarWidget* calendar)
{
    auto* view
        = calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
    // Counts the cells before the 1st in its row. March 2006 starts on a Wednesday (3): with
    // Sunday (7) first that gives 3, with Monday (1) first it gives 2.
    int offset = (first.dayOfWeek() - calendar->firstDayOfWeek() + 7) % 7;
    // A month that starts on the first day of the week has a whole row of the previous month above
    // it, so 0 becomes 7.
    if (offset == 0)
        offset = 7;
    std::vector<int> shown;
    std::vector<int> thursdays;
    for (int row = 0; row < 6; ++row) {
        const QDate rowStart = first.addDays(row * 7 - offset);
        // ISO gives a week the number of its Thursday, also where rows start on Sunday. January
        // 2027 in en_US: the first row starts on 27 December, its Thursday is the 31st, so week 53
        // is expected.
        const QDate thursday = rowStart.addDays((Qt::Thursday - rowStart.dayOfWeek() + 7) % 7);
        shown.push_back(view->model()->index(row + 1, 0).data().toInt());
        thursdays.push_back(thursday.weekNumber());
    }
    return { shown, thursdays };
}

TEST_F(MainWindow, DatesFollowTheUsersLocale)
{
    struct Case
    {
        const char* locale;
        const char* picker;
        Qt::DayOfWeek firstDay;
    };
    const Case cases[] = {
        { "en_US", "Wednesday, March 1, 2006", Qt::Sunday },
        { "de_DE", "Mittwoch, 1. März 2006", Qt::Monday },
        { "fr_FR", "mercredi 1 mars 2006", Qt::Monday },
    };
    // Holds the default locale for the end of the test. The loop uses EXPECT only, so a mismatch
    // does not skip the restore.
    const QLocale previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before the window is built, as widgets take the default locale when they are
        // constructed; dlg already exists and cannot serve here.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        RecordingDialog window;
        // The new window is the main one only while it is created. It dies with this round of the
        // loop, so the pointer goes back to dlg.
        app.m_pMainWnd = &window;
        window.Create();
        app.m_pMainWnd = &dlg;
        EXPECT_EQ(static_cast<QDateTimeEdit*>(window.GetDlgItem(IDC_PICK1))->text(),
            QString::fromUtf8(c.picker));
        auto* calendar = static_cast<QCalendarWidget*>(window.GetDlgItem(IDC_MONTH_CAL2));
        EXPECT_EQ(calendar->firstDayOfWeek(), c.firstDay);
        for (const auto& [year, month] : { std::pair { 2026, 1 }, { 2027, 1 }, { 2006, 3 } }) {
            calendar->setCurrentPage(year, month);
            const auto [shown, thursdays] = WeekNumbers(calendar);
            EXPECT_EQ(shown, thursdays) << year << "-" << month;
        }
        window.show();
        QDir().mkpath(QStringLiteral(VELMORA_SCREENSHOT_DIR));
        window.grab().save(QStringLiteral(VELMORA_SCREENSHOT_DIR "/main_window_%1.png")
                               .arg(QString::fromLatin1(c.locale)));
    }
    QLocale::setDefault(previous);
}

} // namespace
