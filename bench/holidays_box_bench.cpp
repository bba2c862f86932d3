// How long the Holidays box takes with 100,000 holidays in its list: opening it until it has
// painted, adding a day, deleting one and scrolling a page; and choosing a region's public
// holidays with the counts worked out again and the calendars marked. Offscreen, in a data
// folder of its own; the figures are printed, never tested: each should stay within 50 ms.
// Also how long the open box takes to show a day that another window adds.
#include "holiday_book.h"
#include "menu.h"
#include "orvendal_app.h"
#include "orvendal_dlg.h"
#include "resource.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// By default; the command line may name others: holidays_box_bench [HOLIDAYS [REPETITIONS]].
constexpr int kHolidays = 100000;
constexpr int kRepetitions = 15;

// A day every 29 days from 1 January 1800, each an event of its own, as the program writes it.
void WriteHolidays(const QString& path, int holidays)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//bench//EN\r\n"
                      "X-VELMORA-LEAVE-OUT:TRUE\r\n";
    const QDate first(1800, 1, 1);
    for (int i = 0; i < holidays; ++i) {
        text += "BEGIN:VEVENT\r\nUID:bench-" + QByteArray::number(i) + "\r\nDTSTART;VALUE=DATE:"
            + first.addDays(i * 29LL).toString(QStringLiteral("yyyyMMdd")).toLatin1()
            + "\r\nDTSTAMP:20270101T000000Z\r\nSUMMARY:Day " + QByteArray::number(i)
            + "\r\nEND:VEVENT\r\n";
    }
    text += "END:VCALENDAR\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        std::fprintf(stderr, "The holidays could not be written.\n");
}

// Counts the paints of one widget, so that a step is timed until its result is on screen.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double TimeUntilPainted(QWidget* painted, const std::function<void()>& step)
{
    const PaintCounter counter(painted);
    QElapsedTimer timer;
    timer.start();
    step();
    while (counter.paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Runs the steps in the next modal box that opens, from inside its event loop.
class InNextBox : public QObject
{
public:
    explicit InNextBox(std::function<void(QWidget*)> steps) : m_steps(std::move(steps))
    {
        qApp->installEventFilter(this);
    }
    QElapsedTimer opened; // from the command to the box's first paint

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QWidget*>(watched);
        if (box && box->isWindow() && box->isModal() && event->type() == QEvent::Paint && m_steps) {
            openedMs = static_cast<double>(opened.nsecsElapsed()) / 1e6;
            auto steps = std::move(m_steps);
            m_steps = nullptr;
            QMetaObject::invokeMethod(
                box, [box, steps] { steps(box); }, Qt::QueuedConnection);
        }
        return false;
    }

public:
    double openedMs = 0;

private:
    std::function<void(QWidget*)> m_steps;
};

template<class Control> Control* Named(QWidget* box, const QString& label)
{
    for (auto* one : box->findChildren<QLabel*>()) {
        if (one->text() == label)
            return qobject_cast<Control*>(one->buddy());
    }
    return nullptr;
}

QPushButton* Button(QWidget* box, const QString& text)
{
    for (auto* button : box->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int holidays = argc > 1 ? std::atoi(argv[1]) : kHolidays;
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : kRepetitions;
    QTemporaryDir folder;
    qputenv("VELMORA_HOME", folder.path().toLocal8Bit());
    WriteHolidays(folder.filePath(QStringLiteral("holidays.ics")), holidays);
    QApplication application(argc, argv);
    COrvendalApp app;
    app.m_accelerators = kAcceleratorTable;
    COrvendalDlg dlg;
    app.m_pMainWnd = &dlg;
    dlg.Create();
    dlg.show();
    // A year's count with Saturday and Sunday skipped, the holidays left out.
    dlg.m_dtPick1 = dlg.m_dtCal1 = COleDateTime(2027, 1, 1, 0, 0, 0);
    dlg.m_dtPick2 = dlg.m_dtCal2 = COleDateTime(2027, 12, 31, 0, 0, 0);
    dlg.UpdateData(FALSE);
    QTest::mouseClick(dlg.GetDlgItem(IDC_WEEKDAYS), Qt::LeftButton);

    HolidayBook other(folder.filePath(QStringLiteral("holidays.ics")).toStdString());
    static_cast<void>(other.Load());
    std::map<std::string, std::vector<double>> times;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        InNextBox box([&](QWidget* holidays) {
            auto* list = Named<QListView>(holidays, QStringLiteral("&Holidays:"));
            auto* name = Named<QLineEdit>(holidays, QStringLiteral("&Name:"));
            auto* search = Named<QLineEdit>(holidays, QStringLiteral("&Public holidays of:"));
            name->setText(QStringLiteral("Added"));
            times["add a day"].push_back(TimeUntilPainted(list->viewport(), [&] {
                QTest::mouseClick(Button(holidays, QStringLiteral("&Add")), Qt::LeftButton);
            }));
            times["delete a day"].push_back(
                TimeUntilPainted(list->viewport(), [&] { QTest::keyClick(list, Qt::Key_Delete); }));
            list->setFocus();
            times["scroll a page"].push_back(TimeUntilPainted(
                list->viewport(), [&] { QTest::keyClick(list, Qt::Key_PageDown); }));
            if (other.FileChanged())
                static_cast<void>(other.Load());
            times["another window's day, shown"].push_back(TimeUntilPainted(list->viewport(), [&] {
                static_cast<void>(other.Add({ { 2027, 6, 1 }, "Other", {}, {}, {} }));
            }));
            search->setText(repetition % 2 ? QStringLiteral("bayern") : QStringLiteral("us-ca"));
            times["choose a region, count again"].push_back(
                TimeUntilPainted(dlg.GetDlgItem(IDC_DAYS), [&] {
                    QTest::keyClick(search, Qt::Key_Return);
                    dlg.GetDlgItem(IDC_DAYS)->update();
                }));
            QTest::keyClick(holidays, Qt::Key_Escape);
        });
        box.opened.start();
        dlg.OnCommand(ID_EDIT_HOLIDAYS);
        times["open the box"].push_back(box.openedMs);
    }
    app.m_pMainWnd = nullptr;
    std::printf("The Holidays box with %d holidays, medians of %d, %s:\n", holidays, repetitions,
        qPrintable(QGuiApplication::platformName()));
    for (const auto& [step, measured] : times)
        std::printf("  %-30s %8.2f ms\n", step.c_str(), Median(measured));
    return 0;
}
