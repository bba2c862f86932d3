// Starts either the program's main window, as the program does, or a minimal dialog with two
// calendars and two date pickers in the same places, and ends the process as soon as the window
// has painted for the first time. startup_bench times it from the outside.
// Usage: startup_probe --window|--minimal (options, so that velmora's launcher passes them on)
#include "dialog.h"
#include "main_dialog.h"
#include "orvendal_app.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QDialog>
#include <QTimer>

#include <cstring>
#include <unistd.h>

namespace {

// Ends the process once the first window has painted: the rest of its first paint runs in the
// same pass of the event loop as its own, so the end is queued behind it.
class EndAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow() && !m_queued) {
            m_queued = true;
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return false;
    }

private:
    bool m_queued = false;
};

// The calendars and pickers where the main window's template puts them, in a dialog of its size.
void RunMinimalDialog()
{
    const CDialog units(kMainDialogTemplate, nullptr); // only for its dialog units
    const auto place
        = [&](const ControlTemplate& c) { return units.DialogUnitsToPixels(c.x, c.y, c.cx, c.cy); };
    QDialog dialog;
    dialog.setFixedSize(
        units.DialogUnitsToPixels(0, 0, kMainDialogTemplate.cx, kMainDialogTemplate.cy).size());
    for (const ControlTemplate& control : kMainDialogTemplate.controls) {
        if (control.kind == ControlKind::MonthCalendar) {
            (new QCalendarWidget(&dialog))->setGeometry(place(control));
        } else if (control.kind == ControlKind::DatePicker) {
            auto* picker = new QDateTimeEdit(&dialog);
            picker->setCalendarPopup(true);
            picker->setGeometry(place(control));
        }
    }
    dialog.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    EndAfterFirstPaint end;
    application.installEventFilter(&end);
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) {
        COrvendalApp app;
        app.InitInstance();
    } else {
        RunMinimalDialog();
    }
    return 1; // closed before it painted
}
