#include "focus_mark.h"
#include "main_window.h"
#include "resource.h"
#include "version.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>

#include <set>

namespace {

TEST_F(MainWindow, OpensWithTodayEverywhereAndTheDefaultChoices)
{
    const QDate today(2006, 3, 1);
    EXPECT_EQ(static_cast<QCalendarWidget*>(Item(IDC_MONTH_CAL1))->selectedDate(), today);
    EXPECT_EQ(static_cast<QCalendarWidget*>(Item(IDC_MONTH_CAL2))->selectedDate(), today);
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(today, QTime(10, 30)));
    EXPECT_EQ(static_cast<QDateTimeEdit*>(Item(IDC_PICK2))->date(), today);

    EXPECT_TRUE(IsChecked(IDC_CALENDAR1));
    EXPECT_FALSE(IsChecked(IDC_CALENDAR2));
    EXPECT_FALSE(IsChecked(IDC_BOTH_CALENDARS));
    EXPECT_TRUE(IsChecked(IDC_UNIT_DAYS));
    EXPECT_TRUE(IsChecked(IDC_AUTO_CALCULATE));
    EXPECT_FALSE(IsChecked(IDC_CROSS_OPERATION));
    for (int id = IDC_SKIP_MONDAY; id <= IDC_SKIP_SUNDAY; ++id)
        EXPECT_FALSE(IsChecked(id)) << id;

    for (const int id : { IDC_DAYS, IDC_WEEKS, IDC_WEEK_DAYS, IDC_MONTHS, IDC_MONTH_DAYS, IDC_YEARS,
             IDC_YEAR_MONTHS, IDC_YEAR_DAYS, IDC_INTERVAL })
        EXPECT_EQ(Text(id), "0") << id;
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), "60");
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "60");
    EXPECT_EQ(Text(IDC_CALCULATING), "");
    EXPECT_EQ(Text(IDC_UNIT_LABEL), "Day(s)");
    EXPECT_EQ(static_cast<QProgressBar*>(Item(IDC_PROGRESS))->value(), 0);
}

// The window opens with the focus on no control, as it asks: a digit changes no date, Tab goes
// to the 1st date and Shift+Tab to the last control.
TEST_F(MainWindow, OpensWithTheFocusOnNoControl)
{
    EXPECT_EQ(QApplication::focusWidget(), &dlg);
    Press(Qt::Key_3);
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(QDate(2006, 3, 1), QTime(10, 30)));
    EXPECT_TRUE(dlg.notifications.empty());
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Item(IDC_PICK1));
    EXPECT_TRUE(IsChecked(IDC_CALENDAR1));
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(dlg.GetDlgCtrlID(QApplication::focusWidget()), IDC_MONTH_CAL2);
}

// The calendar chosen at the last start comes back and stays chosen: no key has chosen
// another; Ctrl+X right after the start ends the program.
TEST_F(MainWindow, TheCalendarChosenComesBackAtTheNextStart)
{
    Press(Qt::Key_2, Qt::ControlModifier);
    dlg.hide();
    const auto kept = [] {
        QFile file(QStringLiteral("velmora.conf"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("calendar=second\n");
    };
    ASSERT_TRUE(kept());
    RecordingDialog restarted;
    app.m_pMainWnd = &restarted;
    restarted.Create();
    restarted.show();
    QApplication::setActiveWindow(&restarted);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&restarted));
    EXPECT_TRUE(static_cast<QAbstractButton*>(restarted.GetDlgItem(IDC_CALENDAR2))->isChecked());
    Press(Qt::Key_5);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(restarted.isVisible());
    EXPECT_EQ(restarted.commands, std::vector<int> { ID_FILE_EXIT });
    EXPECT_EQ(Shown(restarted.GetDlgItem(IDC_PICK1)), QDateTime(QDate(2006, 3, 1), QTime(10, 30)));
    EXPECT_TRUE(kept());
    app.m_pMainWnd = &dlg;
}

TEST_F(MainWindow, HidesOnlyTheCalculateButtonAndTheProgressBar)
{
    for (QWidget* child : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dynamic_cast<FocusMark*>(child))
            continue; // no control: shown while a control that needs it has the focus
        const int id = dlg.GetDlgCtrlID(child);
        // The line that says the holidays are left out too: none are.
        const bool hidden = id == IDC_CALCULATE || id == IDC_PROGRESS || id == IDC_SKIP_HOLIDAYS;
        EXPECT_EQ(child->isVisible(), !hidden) << id << " " << child->metaObject()->className();
    }
}

TEST_F(MainWindow, HasTheCaptionMenuAndIcon)
{
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Velmora %1").arg(kVersion));
    EXPECT_FALSE(dlg.windowIcon().isNull());
    ASSERT_NE(dlg.MenuBar(), nullptr);
    QStringList menus;
    for (QAction* action : dlg.MenuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, QStringList({ "File", "Edit", "Help" }));
}

// On a screen of twice the density the icon is drawn for it: crisp edges, none of the blended
// pixels that scaling a smaller drawing up leaves.
TEST_F(MainWindow, DrawsTheIconForTwiceTheDensity)
{
    for (const int size : { 32, 48 }) {
        SCOPED_TRACE(size);
        const QPixmap fine = dlg.windowIcon().pixmap(QSize(size, size), 2.0);
        ASSERT_EQ(fine.size(), QSize(size, size) * 2);
        const QImage image = fine.toImage().convertToFormat(QImage::Format_ARGB32);
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        }
        EXPECT_LE(colours.size(), 6U) << "transparent, black, white, red, grey and blue only";
    }
}

} // namespace
