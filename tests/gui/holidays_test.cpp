// The Holidays box, driven by keys and clicks: adding a day or a span of days, once or every
// year; removing and bringing back; importing, with what was passed over named; and the box
// that leaves the holidays out of the counts; every change saved at once.
#include "main_window.h"
#include "resource.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <ctime>

namespace {

QAbstractButton* ButtonIn(QWidget* dialog, const QString& text)
{
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The control that a label names, as a screen reader finds it.
template<class Control> Control* Named(QWidget* dialog, const QString& label)
{
    for (auto* one : dialog->findChildren<QLabel*>()) {
        if (one->text() == label)
            return qobject_cast<Control*>(one->buddy());
    }
    return nullptr;
}

QDateTimeEdit* FirstDay(QWidget* dialog)
{
    return Named<QDateTimeEdit>(dialog, "&From:");
}

QDateTimeEdit* LastDay(QWidget* dialog)
{
    return Named<QDateTimeEdit>(dialog, "&To:");
}

QLineEdit* NameBox(QWidget* dialog)
{
    return Named<QLineEdit>(dialog, "&Name:");
}

QListView* HolidayList(QWidget* dialog)
{
    return Named<QListView>(dialog, "&Holidays:");
}

QStringList Rows(QWidget* dialog)
{
    QStringList rows;
    const auto* list = HolidayList(dialog);
    for (int row = 0; row < list->model()->rowCount(); ++row)
        rows << list->model()->index(row, 0).data().toString();
    return rows;
}

QString FileText()
{
    QFile file(QStringLiteral("holidays.ics"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The user's locale and time zone for the life of the object.
class InLocaleAndZone
{
public:
    InLocaleAndZone(const char* locale, const char* zone) : m_zone(qgetenv("TZ"))
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        qputenv("TZ", zone);
        tzset();
    }
    ~InLocaleAndZone()
    {
        QLocale::setDefault(m_locale);
        if (m_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }
    InLocaleAndZone(const InLocaleAndZone&) = delete;
    InLocaleAndZone& operator=(const InLocaleAndZone&) = delete;

private:
    QLocale m_locale;
    QByteArray m_zone;
};

void WriteFile(const QString& name, const QString& events)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n" + events + "END:VCALENDAR\r\n")
            .toUtf8());
}

class Holidays : public MainWindow
{
protected:
    // Opens the box from the Edit menu and runs the steps in it; Escape closes it after them.
    // In the window given, else in the main one.
    void InHolidaysBox(const std::function<void(QWidget*)>& steps, CDialog* window = nullptr)
    {
        const WhenWindowOpens box([&](QWidget* dialog) {
            // Active, as the window manager makes a box that opens: clicks move the focus.
            QApplication::setActiveWindow(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            steps(dialog);
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        });
        ChooseMenuItem({ "Edit", "&Holidays..." }, window);
        ASSERT_TRUE(box.Ran());
    }

    // Import... in the box, and the file chosen in the file dialog.
    static void Import(QWidget* dialog, const QString& path)
    {
        const WhenWindowOpens files([&](QWidget* window) {
            auto* fileDialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(fileDialog, nullptr);
            fileDialog->selectFile(path);
            QMetaObject::invokeMethod(fileDialog, "accept");
        });
        QTest::mouseClick(ButtonIn(dialog, "&Import..."), Qt::LeftButton);
        ASSERT_TRUE(files.Ran());
    }

    // The title of the weekday boxes, and the line under them when the holidays are left out.
    QString SkipTitle() const
    {
        const QString title = static_cast<QGroupBox*>(Item(IDC_SKIP_GROUP))->title();
        const auto* holidays = static_cast<QLabel*>(Item(IDC_SKIP_HOLIDAYS));
        return holidays->isVisible() ? title + u' ' + holidays->text() : title;
    }

    // Types the name, and adds the days from first to last, every year or once.
    static void Add(QWidget* dialog, QDate first, QDate last, const QString& name, bool yearly)
    {
        FirstDay(dialog)->setDate(first);
        LastDay(dialog)->setDate(last);
        auto* everyYear = static_cast<QCheckBox*>(ButtonIn(dialog, "Every &year"));
        if (everyYear->isChecked() != yearly) // a click on its box
            QTest::mouseClick(everyYear, Qt::LeftButton, {}, QPoint(8, everyYear->height() / 2));
        QTest::mouseClick(NameBox(dialog), Qt::LeftButton);
        QTest::keyClicks(NameBox(dialog), name);
        QTest::mouseClick(ButtonIn(dialog, "&Add"), Qt::LeftButton);
    }

    // The name a calendar shows for a day in its tooltip; empty when the day is no holiday.
    QString Marked(int calendarId, QDate day) const
    {
        auto* calendar = static_cast<QCalendarWidget*>(Item(calendarId));
        calendar->setCurrentPage(day.year(), day.month());
        return calendar->dateTextFormat(day).toolTip();
    }
};

TEST_F(Holidays, AddLeaveOutAndRemoveChangeTheCountsAndAreSavedAtOnce)
{
    // Friday 23 December 2005 to Tuesday 3 January 2006: seven working days.
    SetDates(COleDateTime(2005, 12, 23, 0, 0, 0), COleDateTime(2006, 1, 3, 0, 0, 0));
    Click(IDC_SKIP_SATURDAY);
    Click(IDC_SKIP_SUNDAY);
    ASSERT_EQ(Text(IDC_DAYS), "7");
    const QRect skipBox = Item(IDC_SKIP_GROUP)->geometry();

    InHolidaysBox([&](QWidget* dialog) {
        EXPECT_TRUE(Rows(dialog).isEmpty());
        FirstDay(dialog)->setDate(QDate(2005, 12, 26));
        EXPECT_EQ(LastDay(dialog)->date(), QDate(2005, 12, 26)) << "the last day follows";
        auto* name = NameBox(dialog);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, QStringLiteral("Boxing Day"));
        QTest::keyClick(name, Qt::Key_Return); // Enter adds; it does not close the box
        ASSERT_EQ(Rows(dialog).size(), 1);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(Rows(dialog).front().endsWith("Boxing Day"));
        EXPECT_EQ(name->text(), "") << "ready for the next";
        EXPECT_TRUE(FileText().contains("SUMMARY:Boxing Day")) << "saved at once";
        EXPECT_TRUE(FileText().contains("DTSTART;VALUE=DATE:20051226"));
        QTest::mouseClick(
            ButtonIn(dialog, "&Leave holidays out of the day counts"), Qt::LeftButton);
        EXPECT_TRUE(FileText().contains("X-VELMORA-LEAVE-OUT:TRUE"));
    });
    EXPECT_EQ(Text(IDC_DAYS), "6") << "Boxing Day left out";
    EXPECT_EQ(SkipTitle(), "Skip Day(s) + holidays");
    EXPECT_EQ(Item(IDC_SKIP_GROUP)->geometry(), skipBox) << "no control moves";

    InHolidaysBox([&](QWidget* dialog) {
        auto* list = HolidayList(dialog);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            list->visualRect(list->model()->index(0, 0)).center());
        QTest::mouseClick(ButtonIn(dialog, "&Remove"), Qt::LeftButton);
        EXPECT_TRUE(Rows(dialog).isEmpty());
        EXPECT_FALSE(FileText().contains("Boxing Day"));
    });
    EXPECT_EQ(Text(IDC_DAYS), "7");
    EXPECT_EQ(SkipTitle(), "Skip Day(s)") << "nothing left out without holidays";
}

// The main window's keys are its own: in the Holidays box, and in a message the box shows,
// Ctrl+X (Exit there) and F8 (Today) leave the main window as it is.
TEST_F(Holidays, TheMainWindowsKeysActInItAlone)
{
    SetDates(COleDateTime(2005, 12, 23, 0, 0, 0), COleDateTime(2006, 1, 3, 0, 0, 0));
    const auto pressed = [](QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QApplication::setActiveWindow(window);
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key, modifiers);
    };
    InHolidaysBox([&](QWidget* dialog) {
        QTest::mouseClick(HolidayList(dialog)->viewport(), Qt::LeftButton);
        pressed(dialog, Qt::Key_X, Qt::ControlModifier);
        pressed(dialog, Qt::Key_F8, Qt::NoModifier);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dlg.isVisible());

        const MessageBoxHandler recorded = SetMessageBoxHandler({}); // a real box
        const WhenWindowOpens message([&](QWidget* box) {
            pressed(box, Qt::Key_X, Qt::ControlModifier);
            pressed(box, Qt::Key_F8, Qt::NoModifier);
            EXPECT_TRUE(box->isVisible()) << "the box waits for its answer";
            pressed(box, Qt::Key_Space, Qt::NoModifier); // OK
        });
        QTest::mouseClick(ButtonIn(dialog, "&Add"), Qt::LeftButton); // no name: a message
        SetMessageBoxHandler(recorded);
        EXPECT_TRUE(message.Ran());
        EXPECT_TRUE(dlg.isVisible());
        QApplication::setActiveWindow(dialog);
    });
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(static_cast<QDateTimeEdit*>(Item(IDC_PICK1))->date(), QDate(2005, 12, 23))
        << "not today";
}

TEST_F(Holidays, ImportMergesAndReportsWhatItAddedAndPassedOver)
{
    const QString data = QStringLiteral(VELMORA_TEST_DATA);
    InHolidaysBox([&](QWidget* dialog) {
        Import(dialog, data + "/national_holidays.ics");
        Import(dialog, data + "/company_calendar.ics");
        Import(dialog, data + "/company_calendar.ics");
        EXPECT_EQ(Rows(dialog).size(), 6 + 4);
    });
    ASSERT_EQ(messages.size(), 3U);
    EXPECT_EQ(messages[0], "New holidays from national_holidays.ics: 6, 5 of them every year.");
    EXPECT_EQ(messages[1],
        "New holidays from company_calendar.ics: 4, 1 of them every year.\n"
        "Passed over, repeating without end more often than yearly: 1 (event 5 (Weekly "
        "stand-up))");
    EXPECT_TRUE(messages[2].startsWith("No new holidays in company_calendar.ics.")) << "merged";
    EXPECT_EQ(lastMessageType, MB_ICONEXCLAMATION) << "something was passed over";
    EXPECT_EQ(SkipTitle(), "Skip Day(s)") << "imported, not yet left out";
}

// The list says when each holiday falls as the user reads it: a rule as a rule, in the words of
// the program's language (none is loaded here), a day with its whole year as the locale writes
// it; a clean import is news, not a warning.
TEST_F(Holidays, TheListSaysWhenEachHolidayFalls)
{
    const struct
    {
        const char* locale;
        QStringList rows;
    } cases[] = {
        { "en_US",
            { "every year: January 1  New Year's Day", "every year: December 25  Christmas Day",
                "every year: last Monday of May  Memorial Day",
                "every year: first Monday of September  Labor Day",
                "every year: fourth Thursday of November  Thanksgiving Day",
                "6/5/2012  Jubilee holiday" } },
        { "de_DE",
            { "every year: Januar 1  New Year's Day", "every year: Dezember 25  Christmas Day",
                "every year: last Monday of May  Memorial Day",
                "every year: first Monday of September  Labor Day",
                "every year: fourth Thursday of November  Thanksgiving Day",
                "05.06.2012  Jubilee holiday" } },
    };
    const QLocale previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QFile::remove(QStringLiteral("holidays.ics"));
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        QStringList rows;
        InHolidaysBox([&](QWidget* dialog) {
            Import(dialog, QStringLiteral(VELMORA_TEST_DATA) + "/national_holidays.ics");
            rows = Rows(dialog);
        });
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(lastMessageType, MB_ICONINFORMATION);
    }
    QLocale::setDefault(previous);
}

// Delete removes the entry selected; a day that is a holiday already is not added again, and
// the user is told.
TEST_F(Holidays, DeleteRemovesAndADayIsAddedOnce)
{
    InHolidaysBox([&](QWidget* dialog) {
        auto* list = HolidayList(dialog);
        Add(dialog, QDate(2026, 12, 24), QDate(2026, 12, 24), "Christmas Eve", false);
        Add(dialog, QDate(2026, 12, 31), QDate(2026, 12, 31), "New Year's Eve", false);
        Add(dialog, QDate(2026, 12, 31), QDate(2026, 12, 31), "Silvester", false);
        EXPECT_EQ(messages, std::vector<QString> { "12/31/2026 is a holiday already." });
        EXPECT_EQ(lastMessageType, MB_ICONINFORMATION);
        EXPECT_EQ(NameBox(dialog)->text(), "Silvester") << "kept for another day";
        ASSERT_EQ(Rows(dialog).size(), 2);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            list->visualRect(list->model()->index(0, 0)).center());
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(Rows(dialog), QStringList { "12/31/2026  New Year's Eve" });
        EXPECT_FALSE(FileText().contains("20261224"));
    });
}

// Ctrl+Z brings back what Delete or Remove took, the last first, as long as the box is open.
TEST_F(Holidays, ARemovedHolidayComesBackWithCtrlZUntilTheBoxCloses)
{
    InHolidaysBox([&](QWidget* dialog) {
        auto* list = HolidayList(dialog);
        Add(dialog, QDate(2026, 12, 24), QDate(2026, 12, 26), "Christmas closure", false);
        Add(dialog, QDate(2027, 1, 1), QDate(2027, 1, 1), "New Year", true);
        const QStringList both = Rows(dialog);
        const QString uids = FileText();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            list->visualRect(list->model()->index(0, 0)).center());
        QTest::keyClick(list, Qt::Key_Delete);
        QTest::mouseClick(ButtonIn(dialog, "&Remove"), Qt::LeftButton);
        EXPECT_TRUE(Rows(dialog).isEmpty());
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Rows(dialog), QStringList { both.back() }) << "the last removed first";
        EXPECT_EQ(list->currentIndex().row(), 0) << "chosen again";
        QTest::keyClick(ButtonIn(dialog, "&Remove"), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Rows(dialog), both);
        EXPECT_TRUE(FileText().contains("RRULE:FREQ=YEARLY")) << "saved as it was";
        EXPECT_TRUE(FileText().contains("DTEND;VALUE=DATE:20261227"));
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Rows(dialog), both) << "nothing more to bring back";
        QTest::keyClick(list, Qt::Key_Delete);
    });
    InHolidaysBox([&](QWidget* dialog) {
        ASSERT_EQ(Rows(dialog).size(), 1);
        QTest::keyClick(HolidayList(dialog), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Rows(dialog).size(), 1) << "what was removed before the box closed stays so";
    });
}

// A holiday without a name is refused with a word, and the name box has the focus for it.
TEST_F(Holidays, AHolidayWithoutANameIsRefused)
{
    InHolidaysBox([&](QWidget* dialog) {
        Add(dialog, QDate(2026, 12, 24), QDate(2026, 12, 24), "   ", false);
        EXPECT_EQ(
            messages, std::vector<QString> { "A holiday needs a name: type it in the Name box." });
        EXPECT_EQ(lastMessageType, MB_ICONEXCLAMATION);
        EXPECT_TRUE(Rows(dialog).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), NameBox(dialog));
    });
    EXPECT_FALSE(QFile::exists(QStringLiteral("holidays.ics")));
}

// A span of days is added once or every year, listed as a span, marked on the calendars and
// left out of the counts; the last day moves with the first, keeping the span.
TEST_F(Holidays, AddsASpanOfDaysOnceOrEveryYear)
{
    const InLocaleAndZone britain("en_GB", "Europe/London");
    // Monday 21 December 2026 to Monday 4 January 2027: ten working days.
    SetDates(COleDateTime(2026, 12, 21, 0, 0, 0), COleDateTime(2027, 1, 4, 0, 0, 0));
    Click(IDC_SKIP_SATURDAY);
    Click(IDC_SKIP_SUNDAY);
    ASSERT_EQ(Text(IDC_DAYS), "10");
    InHolidaysBox([&](QWidget* dialog) {
        FirstDay(dialog)->setDate(QDate(2026, 12, 23));
        LastDay(dialog)->setDate(QDate(2026, 12, 25));
        FirstDay(dialog)->setDate(QDate(2026, 12, 24));
        EXPECT_EQ(LastDay(dialog)->date(), QDate(2026, 12, 26)) << "three days still";
        Add(dialog, QDate(2026, 12, 24), QDate(2026, 12, 26), "Christmas closure", false);
        EXPECT_EQ(LastDay(dialog)->date(), QDate(2026, 12, 24)) << "a single day for the next";
        Add(dialog, QDate(2027, 12, 31), QDate(2028, 1, 1), "Turn of the year", true);
        EXPECT_EQ(Rows(dialog),
            QStringList({ "24–26 December 2026  Christmas closure",
                "every year from 31 December 2027\u2009–\u20091 January 2028  Turn of the year" }));
        EXPECT_TRUE(FileText().contains("DTEND;VALUE=DATE:20261227"));
        EXPECT_TRUE(FileText().contains("DTEND;VALUE=DATE:20280102"));
        QTest::mouseClick(
            ButtonIn(dialog, "&Leave holidays out of the day counts"), Qt::LeftButton);
    });
    EXPECT_EQ(Text(IDC_DAYS), "8") << "Thursday and Friday left out; Saturday is skipped anyway";
    EXPECT_EQ(Marked(IDC_MONTH_CAL1, QDate(2026, 12, 26)), "Christmas closure");
    EXPECT_EQ(Marked(IDC_MONTH_CAL1, QDate(2026, 12, 27)), "");
    EXPECT_EQ(Marked(IDC_MONTH_CAL2, QDate(2031, 1, 1)), "Turn of the year");
}

// A yearly span over the end of February is listed to its own last day, in any year.
TEST_F(Holidays, AYearlySpanIsListedToItsLastDay)
{
    const InLocaleAndZone britain("en_GB", "Europe/London");
    InHolidaysBox([&](QWidget* dialog) {
        Add(dialog, QDate(2027, 2, 20), QDate(2027, 3, 5), "Half term", true);
        EXPECT_EQ(Rows(dialog),
            QStringList({ "every year: 20 February\u2009–\u20095 March  Half term" }));
    });
}

// The list says what each event of an imported file means: a span as a span, a rule by days
// that gives days in a row as those days, other days from the first to the last; a time of day
// on the user's day, the calendars marking the same days.
TEST_F(Holidays, TheListSaysWhatEachImportedEventMeans)
{
    const InLocaleAndZone germany("en_GB", "Europe/Berlin");
    WriteFile(QStringLiteral("school.ics"),
        QStringLiteral("BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20261225\r\n"
                       "DTEND;VALUE=DATE:20261227\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Christmas\r\n"
                       "END:VEVENT\r\nBEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20270201\r\n"
                       "RRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:Winter break\r\nEND:VEVENT\r\n"
                       "BEGIN:VEVENT\r\nUID:c\r\nDTSTART;VALUE=DATE:20270305\r\n"
                       "RRULE:FREQ=WEEKLY;COUNT=3\r\nSUMMARY:Fridays off\r\nEND:VEVENT\r\n"
                       "BEGIN:VEVENT\r\nUID:d\r\nDTSTART:20261030T230000Z\r\n"
                       "SUMMARY:Reformation Day\r\nEND:VEVENT\r\n"));
    InHolidaysBox([&](QWidget* dialog) {
        Import(dialog, QDir::current().filePath("school.ics"));
        EXPECT_EQ(Rows(dialog),
            QStringList({ "31/10/2026  Reformation Day", "every year: 25–26 December  Christmas",
                "1–3 February 2027  Winter break",
                "on several days from 05/03/2027 to 19/03/2027  Fridays off" }));
    });
    EXPECT_EQ(Marked(IDC_MONTH_CAL1, QDate(2026, 10, 31)), "Reformation Day");
    EXPECT_EQ(Marked(IDC_MONTH_CAL1, QDate(2026, 10, 30)), "");
    EXPECT_EQ(Marked(IDC_MONTH_CAL1, QDate(2027, 3, 12)), "Fridays off");
    EXPECT_EQ(Marked(IDC_MONTH_CAL2, QDate(2040, 12, 26)), "Christmas");
}

// The file dialog starts in the user's home, then in the folder of the last file imported.
TEST_F(Holidays, ImportStartsAtHomeThenWhereTheLastFileWas)
{
    QStringList folders;
    const auto importFrom = [&](QWidget* dialog, const QString& path) {
        const WhenWindowOpens files([&](QWidget* window) {
            auto* fileDialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(fileDialog, nullptr);
            folders << QDir(fileDialog->directory()).canonicalPath();
            fileDialog->selectFile(path);
            QMetaObject::invokeMethod(fileDialog, "accept");
        });
        QTest::mouseClick(ButtonIn(dialog, "&Import..."), Qt::LeftButton);
    };
    const QString data = QStringLiteral(VELMORA_TEST_DATA);
    InHolidaysBox([&](QWidget* dialog) { importFrom(dialog, data + "/national_holidays.ics"); });
    InHolidaysBox([&](QWidget* dialog) { importFrom(dialog, data + "/company_calendar.ics"); });
    EXPECT_EQ(folders, QStringList({ QDir::home().canonicalPath(), QDir(data).canonicalPath() }));
}

// However many events are passed over, the report counts them by kind and names a few; an
// event that cannot be read is one of them, and the others count.
TEST_F(Holidays, TheReportSummarisesWhatWasPassedOver)
{
    QString events;
    for (int i = 0; i < 10000; ++i) {
        events += QStringLiteral("BEGIN:VEVENT\r\nUID:w%1\r\nDTSTART;VALUE=DATE:20260105\r\n"
                                 "RRULE:FREQ=WEEKLY\r\nSUMMARY:Weekly %1\r\nEND:VEVENT\r\n")
                      .arg(i);
    }
    events += QStringLiteral("BEGIN:VEVENT\r\nUID:old\r\nDTSTART;VALUE=DATE:17000101\r\n"
                             "END:VEVENT\r\nBEGIN:VEVENT\r\nUID:new\r\n"
                             "DTSTART;VALUE=DATE:20260101\r\nSUMMARY:New\r\nEND:VEVENT\r\n"
                             "BEGIN:VEVENT\r\nUID:zero\r\nDTSTART;VALUE=DATE:20260202\r\n"
                             "RRULE:FREQ=YEARLY;INTERVAL=0\r\nSUMMARY:Zero\r\nEND:VEVENT\r\n"
                             "BEGIN:VEVENT\r\nUID:off\r\nDTSTART;VALUE=DATE:20260303\r\n"
                             "STATUS:CANCELLED\r\nSUMMARY:Off\r\nEND:VEVENT\r\n");
    WriteFile(QStringLiteral("meetings.ics"), events);
    InHolidaysBox([&](QWidget* dialog) {
        Import(dialog, QDir::current().filePath("meetings.ics"));
        EXPECT_EQ(Rows(dialog).size(), 1);
    });
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0],
        "New holidays from meetings.ics: 1.\n"
        "Passed over, repeating without end more often than yearly: 10,000 (event 1 (Weekly 0), "
        "event 2 (Weekly 1), event 3 (Weekly 2), …)\n"
        "Passed over, outside 1752 to 9999: 1 (event 10001)\n"
        "Passed over, cancelled: 1 (event 10004 (Off))\n"
        "Passed over, with a property that cannot be read: 1 (event 10003 (Zero))");
    EXPECT_EQ(lastMessageType, MB_ICONEXCLAMATION);
}

// At the start, the events of holidays.ics that the list passes over are named, and the user
// is told where the file will be kept.
TEST_F(Holidays, EventsOfTheListPassedOverAreNamedAtTheStart)
{
    WriteFile(QStringLiteral("holidays.ics"),
        QStringLiteral("BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20260105\r\n"
                       "RRULE:FREQ=WEEKLY\r\nSUMMARY:Stand-up\r\nEND:VEVENT\r\n"
                       "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20260101\r\n"
                       "SUMMARY:New Year\r\nEND:VEVENT\r\n"));
    RecordingDialog restarted;
    app.m_pMainWnd = &restarted;
    restarted.Create();
    app.m_pMainWnd = &dlg;
    EXPECT_EQ(messages,
        std::vector<QString> { "Some events in holidays.ics were passed over. A change to the "
                               "holidays keeps that file as holidays.ics.old.\n"
                               "Passed over, repeating without end more often than yearly: 1 "
                               "(event 1 (Stand-up))" });
    EXPECT_EQ(lastMessageType, MB_ICONEXCLAMATION);
}

// A holiday's date is typed with its whole year, also where the short format has two digits.
TEST_F(Holidays, TheDateShowsTheWholeYear)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QString shown;
    InHolidaysBox([&](QWidget* dialog) {
        auto* picker = FirstDay(dialog);
        picker->setDate(QDate(1805, 7, 4));
        shown = picker->text();
    });
    QLocale::setDefault(previous);
    EXPECT_EQ(shown, "07/04/1805");
}

// The days are typed as in the main window's pickers, after the label's access key, in locales
// whose short format writes a month or a day in one digit or two.
TEST_F(Holidays, TheDaysTypedAreTheDaysMeant)
{
    struct Case
    {
        const char* name;
        const char* locale;
        Qt::Key accessKey;
        const char* typed;
        QDate first;
        QDate last;
    };
    const Case cases[] = {
        { "American, From", "en_US", Qt::Key_F, "3/10/2026", QDate(2026, 3, 10),
            QDate(2026, 3, 10) },
        { "American, To", "en_US", Qt::Key_T, "12/5/2027", QDate(2026, 12, 17),
            QDate(2027, 12, 5) },
        { "American, digits alone", "en_US", Qt::Key_T, "01012027", QDate(2026, 12, 17),
            QDate(2027, 1, 1) },
        { "American, field by field", "en_US", Qt::Key_F, "0310", QDate(2026, 3, 10),
            QDate(2026, 3, 10) },
        { "German", "de_DE", Qt::Key_F, "3.4.2027", QDate(2027, 4, 3), QDate(2027, 4, 3) },
        { "German, digits alone", "de_DE", Qt::Key_F, "05042027", QDate(2027, 4, 5),
            QDate(2027, 4, 5) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InLocaleAndZone in(c.locale, "UTC");
        InHolidaysBox([&](QWidget* dialog) {
            // Two digits of the month and the day to start with, fewer in what is typed.
            FirstDay(dialog)->setDate(QDate(2026, 12, 17));
            QTest::keyClick(dialog, c.accessKey, Qt::AltModifier);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(
                FirstDay(dialog)->date().toString(Qt::ISODate), c.first.toString(Qt::ISODate));
            EXPECT_EQ(LastDay(dialog)->date().toString(Qt::ISODate), c.last.toString(Qt::ISODate));
        });
    }
}

TEST_F(Holidays, AFileThatIsNoCalendarChangesNothing)
{
    QFile bad(QStringLiteral("bad.ics"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Half\r\nEND:VCALENDAR\r\n");
    bad.close();
    InHolidaysBox([&](QWidget* dialog) {
        Add(dialog, QDate(2006, 1, 2), QDate(2006, 1, 2), "Day after New Year", false);
        Import(dialog, QDir::current().filePath("bad.ics"));
        EXPECT_EQ(Rows(dialog).size(), 1) << "the list as it was";
    });
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0],
        "The holidays were not imported. Line 4 of bad.ics is END:VCALENDAR, which does not end "
        "BEGIN:VEVENT.");
}

// Two windows on one folder: neither undoes the other's holidays, and each shows what the other
// changed at once, in its open Holidays box, on its calendars and in its counts.
TEST_F(Holidays, TwoWindowsKeepAndShowEachOthersHolidays)
{
    RecordingDialog other;
    other.Create();
    other.show();
    const auto otherDays
        = [&other] { return static_cast<QLineEdit*>(other.GetDlgItem(IDC_DAYS))->text().toInt(); };
    const auto otherMark = [&other](QDate day) {
        auto* calendar = static_cast<QCalendarWidget*>(other.GetDlgItem(IDC_MONTH_CAL2));
        calendar->setCurrentPage(day.year(), day.month());
        return calendar->dateTextFormat(day).toolTip();
    };
    other.m_dtPick1 = other.m_dtCal1 = COleDateTime(2026, 12, 21, 0, 0, 0);
    other.m_dtPick2 = other.m_dtCal2 = COleDateTime(2027, 1, 4, 0, 0, 0);
    other.Recalculate();
    ASSERT_EQ(otherDays(), 14);

    InHolidaysBox([&](QWidget* dialog) {
        Add(dialog, QDate(2026, 12, 24), QDate(2026, 12, 24), "Christmas Eve", false);
        QTest::mouseClick(
            ButtonIn(dialog, "&Leave holidays out of the day counts"), Qt::LeftButton);
    });
    InHolidaysBox(
        [&](QWidget* dialog) {
            Add(dialog, QDate(2026, 12, 31), QDate(2026, 12, 31), "New Year's Eve", false);
            EXPECT_EQ(Rows(dialog).size(), 2) << "the other window's day with its own";
        },
        &other);
    InHolidaysBox([&](QWidget* dialog) {
        Add(dialog, QDate(2026, 12, 28), QDate(2026, 12, 28), "Closed", false);
        EXPECT_EQ(Rows(dialog).size(), 3);
    });
    for (const char* name : { "Christmas Eve", "New Year's Eve", "Closed" })
        EXPECT_TRUE(FileText().contains(QStringLiteral("SUMMARY:") + name)) << name;
    EXPECT_TRUE(FileText().contains("X-VELMORA-LEAVE-OUT:TRUE")) << "kept through the other's";
    QTRY_COMPARE(otherDays(), 14 - 3);
    EXPECT_EQ(otherMark(QDate(2026, 12, 28)), "Closed");

    // While the other window's box is open, this one adds a day: the box lists it, and the
    // window behind marks and counts it.
    InHolidaysBox(
        [&](QWidget* otherBox) {
            ASSERT_EQ(Rows(otherBox).size(), 3);
            auto* list = HolidayList(otherBox);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                list->visualRect(list->model()->index(2, 0)).center());
            InHolidaysBox([&](QWidget* dialog) {
                Add(dialog, QDate(2026, 12, 29), QDate(2026, 12, 29), "Also closed", false);
            });
            QTRY_COMPARE(Rows(otherBox).size(), 4);
            EXPECT_TRUE(Rows(otherBox)[2].endsWith("Also closed"));
            EXPECT_TRUE(list->currentIndex().data().toString().endsWith("New Year's Eve"))
                << "the same holiday chosen";
            EXPECT_EQ(otherMark(QDate(2026, 12, 29)), "Also closed");
            EXPECT_EQ(otherDays(), 14 - 4);

            InHolidaysBox([&](QWidget* dialog) {
                QTest::mouseClick(
                    ButtonIn(dialog, "&Leave holidays out of the day counts"), Qt::LeftButton);
            });
            QTRY_VERIFY(!ButtonIn(otherBox, "&Leave holidays out of the day counts")->isChecked());
            EXPECT_EQ(otherDays(), 14);
        },
        &other);
}

} // namespace
