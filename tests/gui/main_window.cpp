/*
 * Drives the program's windows for the tests and reads back what they show. Two application-wide
 * event filters wait for windows to show and queue their reaction on a zero timer, so that it runs
 * inside the event loop of a modal window and not before that loop starts. The fixture's methods
 * mostly act through key, mouse and menu events, so the dialog's own handlers do the work;
 * SetDates instead writes the dialog's members and then calls its updates.
 */
#include "main_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

QDateTime Shown(QWidget* picker)
{
    const QDateTime shown = static_cast<QDateTimeEdit*>(picker)->dateTime();
    // Rebuilt from date and time alone, which drops the picker's own time zone setting and leaves
    // local time to compare with.
    return QDateTime(shown.date(), shown.time());
}

WhenWindowOpens::WhenWindowOpens(std::function<void(QWidget*)> step) : m_step(std::move(step))
{
    qApp->installEventFilter(this);
}

WhenWindowOpens::~WhenWindowOpens()
{
    qApp->removeEventFilter(this);
}

bool WhenWindowOpens::eventFilter(QObject* watched, QEvent* event)
{
    // Child widgets get Show events too, so only top-level windows count, and m_queued limits the
    // watcher to the first of them.
    if (!m_queued && event->type() == QEvent::Show && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow()) {
        m_queued = true;
        // Removed before the step runs, because a step may open another window and watch for it
        // with a watcher of its own.
        qApp->removeEventFilter(this);
        // Dropped if either the window or this watcher is gone by then.
        QTimer::singleShot(0, this, [this, window = QPointer(static_cast<QWidget*>(watched))] {
            if (!window)
                return;
            // Set before the step, so Ran() tells that the step was reached, not that it finished.
            m_ran = true;
            m_step(window);
        });
    }
    return QObject::eventFilter(watched, event);
}

// Takes out the handler in force, in these tests the fixture's recording one, and keeps it for the
// destructor to put back.
AnswerEveryBox::AnswerEveryBox() : m_replaced(SetMessageBoxHandler({}))
{
    qApp->installEventFilter(this);
}

AnswerEveryBox::~AnswerEveryBox()
{
    qApp->removeEventFilter(this);
    SetMessageBoxHandler(m_replaced);
}

bool AnswerEveryBox::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QMessageBox*>(watched);
    // Each box gets a timer of its own, bound to that box: a second box is answered as well, and a
    // box destroyed early takes its timer with it.
    if (box && event->type() == QEvent::Show) {
        texts << box->text();
        // Answered from inside the box's own event loop, once it runs.
        QTimer::singleShot(0, box, [box] {
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        });
    }
    return QObject::eventFilter(watched, event);
}

void MainWindow::ClickDay(int calendarId, int day)
{
    auto* calendar = static_cast<QCalendarWidget*>(Item(calendarId));
    auto* view
        = calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    // Row 0 holds the day names and column 0 the week numbers; the month starts in row 1, or
    // in row 2 when it starts on the first day of the week.
    const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
    int offset = (first.dayOfWeek() - calendar->firstDayOfWeek() + 7) % 7;
    if (offset == 0)
        offset = 7;
    // With Sunday first, 14 March 2006 has offset 3 and cell 16, which is row 3, column 3: the
    // Tuesday of the third week.
    const int cell = offset + day - 1;
    const QModelIndex index = view->model()->index(1 + cell / 7, 1 + cell % 7);
    // Stops a day the month lacks: 31 in April would land on 1 May. The assertion leaves only this
    // method, and the calling test goes on.
    ASSERT_EQ(view->model()->data(index, Qt::DisplayRole).toInt(), day);
    const QPoint centre = view->visualRect(index).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void MainWindow::ChooseMenuItem(const QStringList& path, CDialog* window)
{
    // Each caption is looked up among the items of the menu found before it, starting at the menu
    // bar. The path needs at least one caption, and mnemonics count as part of it, as in
    // "&Holidays...".
    QList<QAction*> items = (window ? window : &dlg)->MenuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        const auto match = std::find_if(items.begin(), items.end(), [&](QAction* item) {
            return item->text() == caption || item->text().startsWith(caption + '\t');
        });
        ASSERT_NE(match, items.end()) << caption.toStdString();
        found = *match;
        // An item without a submenu leaves an empty list, so a caption too many fails the
        // assertion above.
        items = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    found->trigger();
}

void MainWindow::RightClickBackground()
{
    const QPoint background(3, dlg.height() - 3);
    // A control at this point would take the click in real use, so the spot must be free.
    ASSERT_EQ(dlg.childAt(background), nullptr);
    QTest::mouseClick(&dlg, Qt::RightButton, Qt::NoModifier, background);
    // What the platform sends for the click; a test's click is delivered without it.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, background, dlg.mapToGlobal(background));
    QApplication::sendEvent(&dlg, &menu);
}

void MainWindow::TypeInterval(const QString& text)
{
    // F9 has to move the focus first, since the characters go to whichever widget holds it.
    Press(Qt::Key_F9);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

QString MainWindow::Text(int id) const
{
    // Anything that is no line edit is taken for a label without a check, so the id must name one
    // of the two.
    if (auto* edit = qobject_cast<QLineEdit*>(Item(id)))
        return edit->text();
    return static_cast<QLabel*>(Item(id))->text();
}

bool MainWindow::IsChecked(int id) const
{
    return static_cast<QAbstractButton*>(Item(id))->isChecked();
}

void MainWindow::SetDates(const COleDateTime& first, const COleDateTime& second)
{
    // Picker and calendar of a side get the same date, before the updates, which take no arguments
    // and work from the dialog's state.
    dlg.m_dtPick1 = dlg.m_dtCal1 = first;
    dlg.m_dtPick2 = dlg.m_dtCal2 = second;
    dlg.UpdateDayOfYear1();
    dlg.UpdateDayOfYear2();
    dlg.Recalculate();
}

void MainWindow::SkipSaturdays()
{
    Click(IDC_SKIP_SATURDAY);
    // The click may itself show the results again; from here the count starts at zero.
    dlg.resultsShownAgain = 0;
}

bool InsideQtControl(const QWidget* widget)
{
    // The walk starts at the parent, so a calendar or picker is not itself inside one.
    for (const QObject* up = widget->parent(); up; up = up->parent()) {
        if (qobject_cast<const QCalendarWidget*>(up) || qobject_cast<const QDateTimeEdit*>(up))
            return true;
    }
    return false;
}
