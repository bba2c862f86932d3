// How long a key takes from its press to the repainted window, under a real X server: F7 (Later
// 1 day, Saturday and Sunday skipped, the dates 2 October 1752 and 30 December 9999, so that
// every press runs the long count with its progress steps), beside a minimal dialog that makes
// the same kind of visible change on the same key.
#include "menu.h"
#include "orvendal_app.h"
#include "orvendal_dlg.h"
#include "resource.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUpPresses = 10;
constexpr int kMeasuredPresses = 200;

// Counts the paints of one widget, so that a press is timed until its result is on screen.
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

// F7 to the window, then every event until the result has painted, then a round trip to the X
// server so that what was drawn has reached it.
double TimePress(QWidget* window, const PaintCounter& result)
{
    const int paintsBefore = result.paints;
    QElapsedTimer timer;
    timer.start();
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window, Qt::Key_F7);
    while (result.paints == paintsBefore)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QGuiApplication::sync();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Figures
{
    double median;
    double p90;
    int overOneFrame;
};

Figures Measure(QWidget* window, const PaintCounter& result)
{
    for (int press = 0; press < kWarmUpPresses; ++press)
        TimePress(window, result);
    std::vector<double> times;
    for (int press = 0; press < kMeasuredPresses; ++press)
        times.push_back(TimePress(window, result));
    std::sort(times.begin(), times.end());
    const auto over = std::count_if(times.begin(), times.end(), [](double t) { return t > 16.0; });
    return { times[times.size() / 2], times[times.size() * 9 / 10], static_cast<int>(over) };
}

void Show(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "The window was not shown; the figures may be off.\n");
}

// The main window with the long count on every press.
Figures MeasureMainWindow()
{
    COrvendalApp app;
    app.m_accelerators = kAcceleratorTable;
    COrvendalDlg dlg;
    app.m_pMainWnd = &dlg;
    dlg.Create();
    Show(&dlg);
    dlg.m_dtPick1 = dlg.m_dtCal1 = COleDateTime(1752, 10, 2, 0, 0, 0);
    dlg.m_dtPick2 = dlg.m_dtCal2 = COleDateTime(9999, 12, 30, 0, 0, 0);
    dlg.UpdateData(FALSE);
    QTest::mouseClick(dlg.GetDlgItem(IDC_SKIP_SATURDAY), Qt::LeftButton);
    QTest::mouseClick(dlg.GetDlgItem(IDC_SKIP_SUNDAY), Qt::LeftButton);
    QTest::keyClick(&dlg, Qt::Key_F9);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    const PaintCounter result(dlg.GetDlgItem(IDC_DAYS));
    const Figures figures = Measure(&dlg, result);
    app.m_pMainWnd = nullptr;
    return figures;
}

// A dialog whose only work on F7 is to show a new number in a box.
class MinimalDialog : public QDialog
{
public:
    MinimalDialog()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&m_box);
        m_box.setText(QString::number(m_count));
    }
    QLineEdit m_box;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F7)
            m_box.setText(QString::number(++m_count));
        else
            QDialog::keyPressEvent(event);
    }

private:
    int m_count = 0;
};

Figures MeasureMinimalDialog()
{
    MinimalDialog dialog;
    dialog.m_box.setReadOnly(true);
    dialog.m_box.setFocusPolicy(Qt::NoFocus);
    Show(&dialog);
    const PaintCounter result(&dialog.m_box);
    return Measure(&dialog, result);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const Figures window = MeasureMainWindow();
    const Figures minimal = MeasureMinimalDialog();
    std::printf("F7, key press to repainted results, %d presses on %s:\n", kMeasuredPresses,
        qPrintable(QGuiApplication::platformName()));
    std::printf("  main window      median %6.2f ms  p90 %6.2f ms  over 16 ms: %d\n", window.median,
        window.p90, window.overOneFrame);
    std::printf("  minimal dialog   median %6.2f ms  p90 %6.2f ms  over 16 ms: %d\n",
        minimal.median, minimal.p90, minimal.overOneFrame);
    std::printf("  main window / minimal dialog: median %.1f, p90 %.1f\n",
        window.median / minimal.median, window.p90 / minimal.p90);
    return 0;
}
