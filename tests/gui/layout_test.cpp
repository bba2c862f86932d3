// The main window's layout: every control of the template on screen, none on another or on a
// group box's title, no text cut off. A screenshot goes to the build folder for a look.
#include "about_dlg.h"
#include "layout_checks.h"
#include "main_dialog.h"
#include "main_window.h"
#include "resource.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <utility>

namespace {

TEST_F(MainWindow, LaysOutEveryControlApart)
{
    ExpectControlsApart(dlg);
}

// In English only a few labels, check boxes, radio buttons and push buttons, whose texts are a
// little wider in this font than in the one the template was made for, grow around their place;
// nothing else leaves the place its template gives it.
TEST_F(MainWindow, KeepsTheTemplatesPlacesInEnglish)
{
    const int menuBar = dlg.MenuBar()->height();
    for (const ControlTemplate& control : kMainDialogTemplate.controls) {
        if (control.id == -1)
            continue;
        QWidget* widget = Item(control.id);
        const QRect place = dlg.DialogUnitsToPixels(control.x, control.y, control.cx, control.cy)
                                .translated(0, menuBar);
        if (widget->geometry() == place)
            continue;
        EXPECT_TRUE(qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget)
            || qobject_cast<QRadioButton*>(widget) || qobject_cast<QPushButton*>(widget))
            << control.text;
        EXPECT_TRUE(widget->geometry().contains(place)) << control.text;
        EXPECT_EQ(widget->y(), place.y()) << control.text;
        EXPECT_EQ(widget->height(), place.height()) << control.text;
        EXPECT_LE(widget->width(), place.width() * 6 / 5) << control.text;
    }
}

TEST_F(MainWindow, ShowsEveryTextWhole)
{
    ExpectTextsWhole(dlg);
    for (const int id : { IDC_MONTH_CAL1, IDC_MONTH_CAL2 }) {
        QWidget* calendar = Item(id);
        EXPECT_GE(calendar->width(), calendar->minimumSizeHint().width()) << id;
        EXPECT_GE(calendar->height(), calendar->minimumSizeHint().height()) << id;
    }
}

// Alt and a letter reach one control of the window; the other languages are held to the same.
TEST_F(MainWindow, GivesEachAccessKeyOneControl)
{
    ExpectAccessKeysApart(dlg);
}

TEST_F(MainWindow, LaysOutTheAboutBox)
{
    CAboutDlg about;
    about.Create();
    about.show();
    ExpectControlsApart(about);
    ExpectTextsWhole(about);
    EXPECT_TRUE(about.grab().save(ScreenshotPath("about_box")));
}

// The window as it is drawn, kept for a look: the calendars' selected days and the results
// show above the group boxes that frame them.
TEST_F(MainWindow, DrawsTheControlsAboveTheirGroupBoxes)
{
    SetDates(COleDateTime(2006, 3, 7, 0, 0, 0), COleDateTime(2006, 3, 21, 0, 0, 0));
    const QImage shot = dlg.grab().toImage();
    shot.save(ScreenshotPath("main_window"));
    for (const auto& [id, name] : { std::pair { IDC_MONTH_CAL1, "the first calendar" },
             std::pair { IDC_MONTH_CAL2, "the second calendar" } }) {
        SCOPED_TRACE(name);
        auto* calendar = static_cast<QCalendarWidget*>(Item(id));
        auto* view
            = calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
        ASSERT_NE(view, nullptr);
        const QDate selected = calendar->selectedDate();
        QModelIndex cell;
        for (int row = 1; row < 7 && !cell.isValid(); ++row) {
            for (int column = 1; column < 8; ++column) {
                const QModelIndex index = view->model()->index(row, column);
                if (view->model()->data(index).toInt() == selected.day()
                    && (row > 1 || selected.day() < 8)) {
                    cell = index;
                    break;
                }
            }
        }
        ASSERT_TRUE(cell.isValid());
        const QPoint corner = view->viewport()->mapTo(&dlg, view->visualRect(cell).topLeft());
        EXPECT_EQ(shot.pixelColor(corner + QPoint(2, 2)),
            view->palette().color(QPalette::Active, QPalette::Highlight))
            << "the selected day is highlighted";
    }
    const QRect days = Item(IDC_DAYS)->geometry();
    int dark = 0;
    for (int x = days.left() + 2; x < days.right() - 2; ++x) {
        for (int y = days.top() + 2; y < days.bottom() - 2; ++y)
            dark += qGray(shot.pixel(x, y)) < 96 ? 1 : 0;
    }
    EXPECT_GT(dark, 10) << "the days result, 14, is drawn";
}

} // namespace

// The group boxes draw their frames themselves, faster than the style: as the style would, but
// for the faint rounding of the corners.
TEST_F(MainWindow, DrawsTheGroupBoxesAsTheStyleDoes)
{
    for (auto* box : dlg.findChildren<QGroupBox*>()) {
        SCOPED_TRACE(box->title().toStdString());
        QGroupBox styled(box->title());
        styled.setFont(box->font());
        styled.setAlignment(box->alignment());
        styled.resize(box->size());
        QImage ours(box->size(), QImage::Format_RGB32);
        QImage theStyles(box->size(), QImage::Format_RGB32);
        box->render(&ours);
        styled.render(&theStyles);
        int largest = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y);
                const QRgb b = theStyles.pixel(x, y);
                largest = std::max({ largest, std::abs(qRed(a) - qRed(b)),
                    std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
            }
        }
        EXPECT_LE(largest, 12);
    }
}
