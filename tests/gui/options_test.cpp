// The everyday options: the end date included by key and menu, the choices kept between
// starts, and the holidays marked on the calendars.
#include "main_window.h"
#include "resource.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QTextCharFormat>
#include <QToolTip>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

QAction* MenuItem(QMenuBar* menuBar, const QString& menu, const QString& caption)
{
    for (QAction* top : menuBar->actions()) {
        if (top->text() != menu)
            continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->text().startsWith(caption + '\t'))
                return item;
        }
    }
    return nullptr;
}

// Ctrl+E and the Edit menu's item include the end date and take it out again: the results,
// the item's tick and the results' title follow at once; no control moves.
TEST_F(MainWindow, IncludeEndDateCountsThroughTheLaterDate)
{
    SetDates(COleDateTime(2027, 3, 1, 0, 0, 0), COleDateTime(2027, 3, 31, 0, 0, 0));
    Click(IDC_SKIP_SATURDAY);
    Click(IDC_SKIP_SUNDAY);
    ASSERT_EQ(Text(IDC_DAYS), "22");
    auto* group = static_cast<QGroupBox*>(Item(IDC_DIFFERENCE_GROUP));
    QAction* item = MenuItem(dlg.MenuBar(), "Edit", "Include End Date");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Include End Date\tCtrl+E");
    const QRect place = group->geometry();

    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Text(IDC_DAYS), "23");
    EXPECT_EQ(group->title(), "Date Difference (end date included)");
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(group->geometry(), place);

    ChooseMenuItem({ "Edit", "Include End Date" });
    EXPECT_EQ(Text(IDC_DAYS), "22");
    EXPECT_EQ(group->title(), "Date Difference");
    EXPECT_FALSE(item->isChecked());

    Press(Qt::Key_E, Qt::ControlModifier);
    TypeInterval(QStringLiteral("1"));
    Press(Qt::Key_F7);
    EXPECT_EQ(Shown(Item(IDC_PICK1)).date(), QDate(2027, 3, 2)) << "stepping is as before";
    EXPECT_EQ(Text(IDC_DAYS), "22") << "2 March to 31 March, through the 31st";
}

// The choices come back at the next start, from velmora.conf; a file that is broken gives the
// choices of a first start, without a word, and is replaced at the next change.
TEST_F(MainWindow, KeepsTheChoicesBetweenStarts)
{
    Click(IDC_SKIP_FRIDAY);
    Click(IDC_CALENDAR2);
    Click(IDC_UNIT_MONTHS);
    TypeInterval(QStringLiteral("3"));
    Press(Qt::Key_Tab);
    Click(IDC_CROSS_OPERATION);
    Click(IDC_AUTO_CALCULATE);
    Press(Qt::Key_E, Qt::ControlModifier);
    {
        RecordingDialog restarted;
        restarted.Create();
        const auto checked = [&](int id) {
            return static_cast<QAbstractButton*>(restarted.GetDlgItem(id))->isChecked();
        };
        EXPECT_TRUE(checked(IDC_SKIP_FRIDAY));
        EXPECT_FALSE(checked(IDC_SKIP_SATURDAY));
        EXPECT_FALSE(restarted.Skipped().Counts(calendar::SerialFromCivil(2026, 12, 18)))
            << "a Friday";
        EXPECT_TRUE(checked(IDC_CALENDAR2));
        EXPECT_TRUE(checked(IDC_UNIT_MONTHS));
        EXPECT_EQ(static_cast<QLabel*>(restarted.GetDlgItem(IDC_UNIT_LABEL))->text(), "Month(s)");
        EXPECT_EQ(static_cast<QLineEdit*>(restarted.GetDlgItem(IDC_INTERVAL))->text(), "3");
        EXPECT_TRUE(checked(IDC_CROSS_OPERATION));
        EXPECT_FALSE(checked(IDC_AUTO_CALCULATE));
        EXPECT_FALSE(restarted.GetDlgItem(IDC_CALCULATE)->isHidden());
        EXPECT_EQ(restarted.m_bIncludeEndDate, TRUE);
    }

    const std::pair<const char*, QByteArray> brokenFiles[] = {
        { "no text", QByteArray::fromHex("00ff") + "[General\nunit=weeks?\n" },
        { "no value that can be read",
            "[General]\nunit=fortnights\ninterval=x\ncalendar=7\nskippedDays=any\n"
            "autoCalculate=maybe\n" },
    };
    for (const auto& [name, broken] : brokenFiles) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral("velmora.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken);
        file.close();
        messages.clear();
        RecordingDialog restarted;
        restarted.Create();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(restarted.m_nUnit, StepUnit::Days);
        EXPECT_EQ(restarted.m_nInterval, 0);
        EXPECT_EQ(restarted.m_nCalendar, CalendarChoice::First);
        EXPECT_EQ(restarted.m_bAutoCalculate, TRUE);
        EXPECT_EQ(
            std::count(std::begin(restarted.m_bSkipDay), std::end(restarted.m_bSkipDay), TRUE), 0);
    }
    Click(IDC_SKIP_MONDAY);
    QFile file(QStringLiteral("velmora.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("skippedDays=\"mon,fri\"\n"));
    EXPECT_TRUE(written.contains("unit=fortnights\n")) << "only the choice changed is written";
    RecordingDialog restarted;
    restarted.Create();
    EXPECT_EQ(restarted.m_bSkipDay[0], TRUE);
    EXPECT_EQ(restarted.m_bSkipDay[4], TRUE);
    EXPECT_EQ(restarted.m_nUnit, StepUnit::Days);
}

// Two windows on one folder keep each other's choices: each writes only what it changed, onto
// velmora.conf as the other left it.
TEST_F(MainWindow, TwoWindowsKeepEachOthersChoices)
{
    RecordingDialog other;
    other.Create();
    other.show();
    Click(IDC_UNIT_MONTHS);
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ChooseMenuItem({ "Edit", "Focus on Edit Box" }, &other);
    QWidget* interval = other.GetDlgItem(IDC_INTERVAL);
    ASSERT_TRUE(interval->hasFocus());
    QTest::keyClicks(interval, QStringLiteral("5"));
    QTest::keyClick(interval, Qt::Key_Tab);
    QTest::mouseClick(other.GetDlgItem(IDC_SKIP_SUNDAY), Qt::LeftButton);
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    Click(IDC_CROSS_OPERATION);

    RecordingDialog restarted;
    restarted.Create();
    EXPECT_EQ(restarted.m_nUnit, StepUnit::Months) << "this window's, kept through the other's";
    EXPECT_EQ(restarted.m_nInterval, 5) << "the other window's, kept through this one's";
    EXPECT_EQ(restarted.m_bSkipDay[6], TRUE);
    EXPECT_EQ(restarted.m_bCrossOperation, TRUE);
}

// A velmora.conf that is no regular file neither holds up the start nor takes a change: the
// window starts with the choices of a first start, as for a broken file, and leaves it as it is;
// the user is told once that the choices are not kept.
TEST_F(MainWindow, ASpecialFileForTheChoicesIsPassedOverAndTheUserTold)
{
    const struct
    {
        const char* name;
        std::function<bool()> make;
        mode_t kind;
    } cases[] = {
        { "a FIFO", [] { return ::mkfifo("velmora.conf", 0644) == 0; }, S_IFIFO },
        { "a folder", [] { return QDir().mkdir(QStringLiteral("velmora.conf")); }, S_IFDIR },
        { "a link to a device", [] { return ::symlink("/dev/zero", "velmora.conf") == 0; },
            S_IFCHR },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        {
            RecordingDialog restarted;
            restarted.Create();
            restarted.show();
            EXPECT_EQ(restarted.m_nUnit, StepUnit::Days);
            EXPECT_EQ(restarted.m_bAutoCalculate, TRUE);
            messages.clear();
            QTest::mouseClick(restarted.GetDlgItem(IDC_UNIT_WEEKS), Qt::LeftButton);
            EXPECT_EQ(restarted.m_nUnit, StepUnit::Weeks);
            QTest::mouseClick(restarted.GetDlgItem(IDC_UNIT_MONTHS), Qt::LeftButton);
            EXPECT_EQ(messages,
                std::vector<QString> { "The choices could not be kept for the next start: "
                                       "velmora.conf cannot be written." })
                << "said once, not at every change";
        }
        struct stat status
        { };
        ASSERT_EQ(::stat("velmora.conf", &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, c.kind) << "left as it is";
        ::unlink("velmora.conf");
        ::rmdir("velmora.conf");
    }
}

// What writes of velmora.conf ended midway left beside it goes at the next start: the
// temporaries QSaveFile made under the lock the ended write held, and the program's own left
// long enough; a file of such a name from before that write stays, as does a temporary that a
// write still under way may be using.
TEST_F(MainWindow, AWriteEndedMidwayLeavesNothingAfterTheNextStart)
{
    const auto make = [](const char* name, int ageSeconds) {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nunit=");
        file.close();
        const timespec times[2]
            = { { std::time(nullptr) - ageSeconds, 0 }, { std::time(nullptr) - ageSeconds, 0 } };
        ASSERT_EQ(::utimensat(AT_FDCWD, name, times, 0), 0);
    };
    make("velmora.conf.backup", 3600);
    make("velmora.conf.velmora-a1B2c3", 3600);
    make("velmora.conf.velmora-d4E5f6", 0);
    // A write ended with its lock held, its temporary half written.
    const pid_t writer = ::fork();
    if (writer == 0) {
        QLockFile lock(QStringLiteral("velmora.conf.lock"));
        if (lock.tryLock(0)) {
            const int fd = ::open("velmora.conf.XyzAbc", O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd >= 0 && ::write(fd, "[General]\nunit=", 15) == 15)
                ::kill(::getpid(), SIGKILL);
        }
        ::_exit(1);
    }
    ASSERT_GT(writer, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto names = [] {
        QStringList found = QDir().entryList({ QStringLiteral("velmora.conf*") }, QDir::Files);
        found.sort();
        return found;
    };
    ASSERT_EQ(names(),
        (QStringList { "velmora.conf.XyzAbc", "velmora.conf.backup", "velmora.conf.lock",
            "velmora.conf.velmora-a1B2c3", "velmora.conf.velmora-d4E5f6" }));

    RecordingDialog restarted;
    restarted.Create();
    EXPECT_EQ(names(), (QStringList { "velmora.conf.backup", "velmora.conf.velmora-d4E5f6" }));
    restarted.show();
    QTest::mouseClick(restarted.GetDlgItem(IDC_UNIT_WEEKS), Qt::LeftButton);
    EXPECT_EQ(names(),
        (QStringList { "velmora.conf", "velmora.conf.backup", "velmora.conf.velmora-d4E5f6" }));
}

// A choice is kept as soon as it is made, however the user makes it: by key, by menu, by a
// preset, by moving into a picker, by a step that reads the interval, also when the read stops
// at an interval that is no number. The last rows run with Auto Calculate off, so that no
// recalculation shows the window anew after the choice.
TEST_F(MainWindow, KeepsEachChoiceWhereverItIsMade)
{
    struct Case
    {
        const char* name;
        std::function<void()> act;
        const char* kept; // a line of velmora.conf
    };
    const Case cases[] = {
        { "weeks by Ctrl+W", [this] { Press(Qt::Key_W, Qt::ControlModifier); }, "unit=weeks" },
        { "years from the menu",
            [this] {
                ChooseMenuItem({ "Edit", "Time Interval", "Year(s)" });
            },
            "unit=years" },
        { "the 2nd calendar by Ctrl+2", [this] { Press(Qt::Key_2, Qt::ControlModifier); },
            "calendar=second" },
        { "the 1st calendar by a click into its picker",
            [this] { ClickAt(Item(IDC_PICK1), QPoint(20, 8)); }, "calendar=first" },
        { "both calendars from the menu",
            [this] {
                ChooseMenuItem({ "Edit", "Select Calendar", "Both Calendars" });
            },
            "calendar=both" },
        { "the Weekend preset", [this] { Click(IDC_WEEKEND); },
            "skippedDays=\"mon,tue,wed,thu,fri\"" },
        { "the All preset", [this] { Click(IDC_ALL_DAYS); }, "skippedDays=" },
        { "an interval read by F7 in its box",
            [this] {
                TypeInterval(QStringLiteral("4"));
                Press(Qt::Key_F7);
            },
            "interval=4" },
        { "Auto Calculate cleared", [this] { Click(IDC_AUTO_CALCULATE); }, "autoCalculate=false" },
        { "Include End Date by Ctrl+E", [this] { Press(Qt::Key_E, Qt::ControlModifier); },
            "includeEndDate=true" },
        { "a skip box read while the interval holds no number",
            [this] {
                TypeInterval(QStringLiteral("x"));
                Click(IDC_SKIP_MONDAY);
            },
            "skippedDays=mon" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        QFile file(QStringLiteral("velmora.conf"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray kept = file.readAll();
        EXPECT_TRUE(kept.split('\n').contains(QByteArray(c.kept))) << kept.toStdString();
    }
}

// A first start, with no velmora.conf, looks as it always did.
TEST_F(MainWindow, AFirstStartLooksAsBefore)
{
    EXPECT_FALSE(QFile::exists(QStringLiteral("velmora.conf")));
    EXPECT_TRUE(IsChecked(IDC_CALENDAR1));
    EXPECT_TRUE(IsChecked(IDC_UNIT_DAYS));
    EXPECT_TRUE(IsChecked(IDC_AUTO_CALCULATE));
    EXPECT_EQ(Text(IDC_INTERVAL), "0");
    EXPECT_EQ(static_cast<QGroupBox*>(Item(IDC_DIFFERENCE_GROUP))->title(), "Date Difference");
}

// Every day of the holiday list is marked on both calendars, with its name as the tooltip, in
// every year a page shows; the marks follow the list at once.
TEST_F(MainWindow, MarksTheHolidaysOnTheCalendars)
{
    const auto format = [this](int id, QDate day) {
        return static_cast<QCalendarWidget*>(Item(id))->dateTextFormat(day);
    };
    SetDates(COleDateTime(2026, 11, 1, 0, 0, 0), COleDateTime(2026, 12, 1, 0, 0, 0));
    EXPECT_NE(format(IDC_MONTH_CAL1, QDate(2026, 11, 26)).fontWeight(), QFont::Bold);

    const WhenWindowOpens box([&](QWidget* dialog) {
        const WhenWindowOpens files([&](QWidget* window) {
            auto* fileDialog = static_cast<QDialog*>(window);
            window->findChild<QLineEdit*>()->setText(
                QStringLiteral(VELMORA_TEST_DATA) + "/national_holidays.ics");
            QMetaObject::invokeMethod(fileDialog, "accept");
        });
        for (auto* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == "&Import...")
                QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_EQ(format(IDC_MONTH_CAL1, QDate(2026, 11, 26)).fontWeight(), QFont::Bold)
            << "at once, while the box is open";
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
    });
    ChooseMenuItem({ "Edit", "&Holidays..." });
    ASSERT_TRUE(box.Ran());

    const QTextCharFormat thanksgiving = format(IDC_MONTH_CAL1, QDate(2026, 11, 26));
    EXPECT_EQ(thanksgiving.fontWeight(), QFont::Bold);
    EXPECT_EQ(thanksgiving.toolTip(), "Thanksgiving Day");
    EXPECT_EQ(format(IDC_MONTH_CAL2, QDate(2026, 12, 25)).toolTip(), "Christmas Day");
    EXPECT_NE(format(IDC_MONTH_CAL1, QDate(2026, 11, 27)).fontWeight(), QFont::Bold);

    // Paged by the user, and moved by the program.
    auto* calendar = static_cast<QCalendarWidget*>(Item(IDC_MONTH_CAL2));
    calendar->setFocus();
    Press(Qt::Key_PageDown);
    EXPECT_EQ(format(IDC_MONTH_CAL2, QDate(2027, 1, 1)).toolTip(), "New Year's Day");
    SetDates(COleDateTime(9999, 5, 1, 0, 0, 0), COleDateTime(9999, 5, 1, 0, 0, 0));
    EXPECT_EQ(format(IDC_MONTH_CAL1, QDate(9999, 5, 31)).toolTip(), "Memorial Day");

    // The tooltip as the view shows it.
    auto* view
        = calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    QModelIndex memorial;
    for (int row = 1; row < view->model()->rowCount() && !memorial.isValid(); ++row) {
        for (int column = 1; column < view->model()->columnCount(); ++column) {
            const QModelIndex index = view->model()->index(row, column);
            if (index.data().toInt() == 31 && row > 3)
                memorial = index;
        }
    }
    ASSERT_TRUE(memorial.isValid());
    EXPECT_EQ(memorial.data(Qt::ToolTipRole).toString(), "Memorial Day");
}

} // namespace
