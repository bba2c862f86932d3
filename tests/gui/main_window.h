#pragma once

#include "menu.h"
#include "message_box.h"
#include "orvendal_app.h"
#include "orvendal_dlg.h"
#include "resource.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The date and time of day a picker shows, on the local clock's terms, as tests write them.
QDateTime Shown(QWidget* picker);

// Whether the widget is a part of a calendar or a date picker, whose texts (day and month
// names) come from the locale, not from the program.
bool InsideQtControl(const QWidget* widget);

// Runs a step on the next window that opens (a modal dialog, a message box, a menu, the main
// window) from inside the event loop that runs it: the step is queued when the window shows and
// runs when that loop takes its first events, however long opening takes on a busy machine.
class WhenWindowOpens : public QObject
{
public:
    explicit WhenWindowOpens(std::function<void(QWidget*)> step);
    ~WhenWindowOpens() override;
    bool Ran() const { return m_ran; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWidget*)> m_step;
    bool m_queued = false;
    bool m_ran = false;
};

// While it lives, every message box the program opens is a real one, answered with Enter as the
// user answers it, also a second box that opens behind the first; their texts are kept.
class AnswerEveryBox : public QObject
{
public:
    AnswerEveryBox();
    ~AnswerEveryBox() override;
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MessageBoxHandler m_replaced;
};

// The main dialog as it runs, with the commands it receives recorded.
class RecordingDialog : public COrvendalDlg
{
public:
    void OnCommand(int id) override
    {
        commands.push_back(id);
        COrvendalDlg::OnCommand(id);
    }
    void OnNotify(int code, int id) override
    {
        notifications.emplace_back(code, id);
        COrvendalDlg::OnNotify(code, id);
    }

    // Every recalculation with skipped days shows the days result again at its end.
    void ShowControls(std::span<const int> ids, bool show) override
    {
        if (show && ids.size() == 1 && ids.front() == IDC_DAYS)
            ++resultsShownAgain;
        for (const int id : ids)
            visibilityChanges.push_back((show ? "show " : "hide ") + std::to_string(id));
        COrvendalDlg::ShowControls(ids, show);
    }

    // What the results area shows at each progress step of a long count.
    void StepProgress() override
    {
        COrvendalDlg::StepProgress();
        const auto* label = static_cast<QLabel*>(GetDlgItem(IDC_CALCULATING));
        QString shown = label->isVisible() ? label->text() : QString();
        if (GetDlgItem(IDC_DAYS)->isVisible())
            shown += QStringLiteral(" and the days");
        shownAtSteps.push_back(shown);
    }

    std::vector<int> commands;
    std::vector<std::pair<int, int>> notifications; // code, id
    int resultsShownAgain = 0;
    std::vector<std::string> visibilityChanges; // "hide 1008", in order
    std::vector<QString> shownAtSteps;
};

// The application with its main dialog open and active, a fixed clock, and message boxes
// answered at once and recorded.
class MainWindow : public ::testing::Test
{
protected:
    static COleDateTime Now() { return COleDateTime(2006, 3, 1, 10, 30, 0); }

    void SetUp() override
    {
        // Each test in a folder of its own, the data folder the tests name (VELMORA_HOME=.).
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        m_previousClock = COleDateTime::SetClock([this] { return clock; });
        m_previousBox = SetMessageBoxHandler([this](const QString& text, unsigned type) {
            messages.push_back(text);
            lastMessageType = type;
            return IDOK;
        });
        app.m_accelerators = kAcceleratorTable;
        app.m_pMainWnd = &dlg;
        dlg.Create();
        dlg.show();
        dlg.activateWindow();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }

    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        SetMessageBoxHandler(m_previousBox);
        COleDateTime::SetClock(m_previousClock);
        QDir::setCurrent(m_previousFolder);
    }

    QWidget* Item(int id) const { return dlg.GetDlgItem(id); }

    // A key as the keyboard sends it: to the widget that has the focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &dlg, static_cast<Qt::Key>(key), modifiers);
    }

    // Clicks a day of the month a calendar shows, as the mouse does.
    void ClickDay(int calendarId, int day);
    void Click(int id) { QTest::mouseClick(Item(id), Qt::LeftButton); }
    // A click where the mouse is: to the innermost widget under that point of widget.
    static void ClickAt(QWidget* widget, QPoint point)
    {
        QWidget* target = widget->childAt(point);
        if (!target)
            target = widget;
        const QPoint local = target->mapFrom(widget, point);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
    }
    // Chooses the item of the menu bar at the end of the path of captions; the last caption may
    // leave out the key text. In the window given, else in the main one.
    void ChooseMenuItem(const QStringList& path, CDialog* window = nullptr);
    // A right click on the dialog's free background, under the results.
    void RightClickBackground();
    // F9, then the text typed into the interval box.
    void TypeInterval(const QString& text);
    QString Text(int id) const;
    bool IsChecked(int id) const;
    // Sets both dates as a load would, and shows them with their results.
    void SetDates(const COleDateTime& first, const COleDateTime& second);
    // Leaves Saturdays out of the counts, so that every recalculation shows its days again.
    void SkipSaturdays();

    // What GetCurrentTime answers; 1 March 2006 10:30 unless a test moves it.
    COleDateTime clock = Now();
    std::vector<QString> messages;
    unsigned lastMessageType = 0;
    COrvendalApp app;
    RecordingDialog dlg;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
    COleDateTime::Clock m_previousClock;
    MessageBoxHandler m_previousBox;
};
