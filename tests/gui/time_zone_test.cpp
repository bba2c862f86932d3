// Dates are calendar days: in zones whose summer time starts at midnight, that midnight does not
// exist on the local clock, and the window must still show, step, swap, load and save that day.
#include "main_window.h"
#include "resource.h"

#include <QCalendarWidget>
#include <QFile>

#include <cstring>
#include <ctime>

namespace {

struct Zone
{
    const char* name;
    QDate springForward; // the day whose 00:00 local time skips
};

const Zone kZones[] = {
    { "Atlantic/Azores", QDate(2026, 3, 29) },
    { "America/Sao_Paulo", QDate(2018, 11, 4) },
    { "America/Santiago", QDate(2022, 9, 11) },
};

class TimeZones : public MainWindow
{
protected:
    void TearDown() override
    {
        UseZone(m_previousZone);
        MainWindow::TearDown();
    }

    static void UseZone(const QByteArray& zone)
    {
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

    // Sets the zone and checks that its midnight really skips, so that the test means something.
    static void UseZone(const Zone& zone)
    {
        UseZone(QByteArray(zone.name));
        const QDateTime localMidnight(zone.springForward, QTime(0, 0));
        ASSERT_TRUE(!localMidnight.isValid() || localMidnight.time() != QTime(0, 0))
            << zone.name << " has no summer time starting at 00:00 here";
    }

    static COleDateTime Midnight(QDate day, int daysLater = 0)
    {
        const QDate date = day.addDays(daysLater);
        return COleDateTime(date.year(), date.month(), date.day(), 0, 0, 0);
    }

    QDate SelectedIn(int calendarId) const
    {
        return static_cast<QCalendarWidget*>(Item(calendarId))->selectedDate();
    }

    void ExpectShown(int pickerId, int calendarId, QDate day)
    {
        EXPECT_EQ(Shown(Item(pickerId)).date(), day);
        EXPECT_EQ(Shown(Item(pickerId)).time(), QTime(0, 0));
        EXPECT_EQ(SelectedIn(calendarId), day);
    }

    static QByteArray DateFile()
    {
        QFile file(QStringLiteral("date.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray Record(const COleDateTime& first, const COleDateTime& second)
    {
        QByteArray bytes(24, '\0');
        std::memcpy(bytes.data() + 4, &first.m_dt, 8);
        std::memcpy(bytes.data() + 16, &second.m_dt, 8);
        return bytes;
    }

private:
    QByteArray m_previousZone = qgetenv("TZ");
};

TEST_F(TimeZones, TheDayWhoseMidnightSkipsIsShownSteppedSwappedLoadedAndSaved)
{
    for (const Zone& zone : kZones) {
        SCOPED_TRACE(zone.name);
        UseZone(zone);
        const QDate day = zone.springForward;

        // Stepped onto it.
        SetDates(Midnight(day, -1), Midnight(day, -1));
        TypeInterval(QStringLiteral("1"));
        Press(Qt::Key_1, Qt::ControlModifier);
        Press(Qt::Key_F7);
        ExpectShown(IDC_PICK1, IDC_MONTH_CAL1, day);
        EXPECT_EQ(Text(IDC_DAYS), "1");
        EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), QString::number(day.dayOfYear()));

        // Clicked.
        SetDates(Midnight(day, -3), Midnight(day, -3));
        ClickDay(IDC_MONTH_CAL2, day.day());
        ExpectShown(IDC_PICK2, IDC_MONTH_CAL2, day);
        EXPECT_EQ(Text(IDC_DAYS), "3");

        // Swapped.
        SetDates(Midnight(day), Midnight(day, 5));
        Press(Qt::Key_F3);
        ExpectShown(IDC_PICK2, IDC_MONTH_CAL2, day);
        ExpectShown(IDC_PICK1, IDC_MONTH_CAL1, day.addDays(5));

        // Set to today, then saved.
        clock = COleDateTime(day.year(), day.month(), day.day(), 10, 30, 0);
        SetDates(Midnight(day, -40), Midnight(day, -40));
        Press(Qt::Key_3, Qt::ControlModifier);
        Press(Qt::Key_F8);
        ExpectShown(IDC_PICK1, IDC_MONTH_CAL1, day);
        ExpectShown(IDC_PICK2, IDC_MONTH_CAL2, day);
        clock = Now(); // saved as fixed dates, not as today
        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(DateFile(), Record(Midnight(day), Midnight(day)));

        // Loaded.
        SetDates(Midnight(day, 100), Midnight(day, 100));
        Press(Qt::Key_L, Qt::ControlModifier);
        ExpectShown(IDC_PICK1, IDC_MONTH_CAL1, day);
        ExpectShown(IDC_PICK2, IDC_MONTH_CAL2, day);
        EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), QString::number(day.dayOfYear()));
        EXPECT_TRUE(messages.empty());
    }
}

// At start-up the pickers hold Qt's first date until the saved dates reach them; a day they
// refused would come back as that first date.
TEST_F(TimeZones, StartsWithASavedDayWhoseMidnightSkips)
{
    const Zone& azores = kZones[0];
    UseZone(azores);
    {
        QFile file(QStringLiteral("date.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Record(Midnight(azores.springForward), Midnight(azores.springForward, 1)));
    }
    RecordingDialog started;
    app.m_pMainWnd = &started;
    started.Create();
    app.m_pMainWnd = &dlg;
    EXPECT_EQ(Shown(started.GetDlgItem(IDC_PICK1)).date(), azores.springForward);
    EXPECT_EQ(static_cast<QCalendarWidget*>(started.GetDlgItem(IDC_MONTH_CAL1))->selectedDate(),
        azores.springForward);
    EXPECT_EQ(Shown(started.GetDlgItem(IDC_PICK2)).date(), azores.springForward.addDays(1));
    EXPECT_TRUE(messages.empty());
}

} // namespace
