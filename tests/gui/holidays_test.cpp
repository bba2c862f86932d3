// The Holidays box, driven by keys and clicks: adding, removing, importing, and the box that
// leaves the holidays out of the counts; every change saved at once.
#include "main_window.h"
#include "resource.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QAbstractButton* ButtonIn(QWidget* dialog, const QString& text)
{
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QStringList Rows(QWidget* dialog)
{
    QStringList rows;
    const auto* list = dialog->findChild<QListWidget*>();
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

QString FileText()
{
    QFile file(QStringLiteral("holidays.ics"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class Holidays : public MainWindow
{
protected:
    // Opens the box from the Edit menu and runs the steps in it; Escape closes it after them.
    void InHolidaysBox(const std::function<void(QWidget*)>& steps)
    {
        const WhenWindowOpens box([&](QWidget* dialog) {
            steps(dialog);
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        });
        ChooseMenuItem({ "Edit", "&Holidays..." });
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
        dialog->findChild<QDateTimeEdit*>()->setDate(QDate(2005, 12, 26));
        auto* name = dialog->findChild<QLineEdit*>();
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, QStringLiteral("Boxing Day"));
        QTest::keyClick(name, Qt::Key_Return); // Enter adds; it does not close the box
        ASSERT_EQ(Rows(dialog).size(), 1);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(Rows(dialog).front().endsWith("Boxing Day"));
        EXPECT_EQ(name->text(), "") << "ready for the next";
        EXPECT_TRUE(FileText().contains("SUMMARY:Boxing Day")) << "saved at once";
        EXPECT_TRUE(FileText().contains("DTSTART;VALUE=DATE:20051226"));
        QTest::mouseClick(dialog->findChild<QCheckBox*>(), Qt::LeftButton);
        EXPECT_TRUE(FileText().contains("X-VELMORA-LEAVE-OUT:TRUE"));
    });
    EXPECT_EQ(Text(IDC_DAYS), "6") << "Boxing Day left out";
    EXPECT_EQ(SkipTitle(), "Skip Day(s) + holidays");
    EXPECT_EQ(Item(IDC_SKIP_GROUP)->geometry(), skipBox) << "no control moves";

    InHolidaysBox([&](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(ButtonIn(dialog, "&Remove"), Qt::LeftButton);
        EXPECT_TRUE(Rows(dialog).isEmpty());
        EXPECT_FALSE(FileText().contains("Boxing Day"));
    });
    EXPECT_EQ(Text(IDC_DAYS), "7");
    EXPECT_EQ(SkipTitle(), "Skip Day(s)") << "nothing left out without holidays";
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
        "Passed over, repeating other than yearly: 1 (event 5 (Weekly stand-up))");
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
        auto* picker = dialog->findChild<QDateTimeEdit*>();
        auto* list = dialog->findChild<QListWidget*>();
        picker->setDate(QDate(2026, 12, 24));
        QTest::mouseClick(ButtonIn(dialog, "&Add"), Qt::LeftButton);
        picker->setDate(QDate(2026, 12, 31));
        QTest::mouseClick(ButtonIn(dialog, "&Add"), Qt::LeftButton);
        QTest::mouseClick(ButtonIn(dialog, "&Add"), Qt::LeftButton);
        EXPECT_EQ(messages, std::vector<QString> { "12/31/2026 is a holiday already." });
        EXPECT_EQ(lastMessageType, MB_ICONINFORMATION);
        ASSERT_EQ(Rows(dialog).size(), 2);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            list->visualItemRect(list->item(0)).center());
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(Rows(dialog), QStringList { "12/31/2026  " });
        EXPECT_FALSE(FileText().contains("20261224"));
    });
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

// However many events are passed over, the report counts them by kind and names a few.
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
                             "DTSTART;VALUE=DATE:20260101\r\nSUMMARY:New\r\nEND:VEVENT\r\n");
    QFile file(QStringLiteral("meetings.ics"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n" + events + "END:VCALENDAR\r\n")
            .toUtf8());
    file.close();
    InHolidaysBox(
        [&](QWidget* dialog) { Import(dialog, QDir::current().filePath("meetings.ics")); });
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0],
        "New holidays from meetings.ics: 1.\n"
        "Passed over, repeating other than yearly: 10,000 (event 1 (Weekly 0), event 2 (Weekly "
        "1), event 3 (Weekly 2), …)\n"
        "Passed over, outside 1752 to 9999: 1 (event 10001)");
    EXPECT_EQ(lastMessageType, MB_ICONEXCLAMATION);
}

// A holiday's date is typed with its whole year, also where the short format has two digits.
TEST_F(Holidays, TheDateShowsTheWholeYear)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QString shown;
    InHolidaysBox([&](QWidget* dialog) {
        auto* picker = dialog->findChild<QDateTimeEdit*>();
        picker->setDate(QDate(1805, 7, 4));
        shown = picker->text();
    });
    QLocale::setDefault(previous);
    EXPECT_EQ(shown, "7/4/1805");
}

TEST_F(Holidays, AFileThatIsNoCalendarChangesNothing)
{
    QFile bad(QStringLiteral("bad.ics"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Half\r\nEND:VCALENDAR\r\n");
    bad.close();
    InHolidaysBox([&](QWidget* dialog) {
        dialog->findChild<QDateTimeEdit*>()->setDate(QDate(2006, 1, 2));
        QTest::mouseClick(ButtonIn(dialog, "&Add"), Qt::LeftButton);
        Import(dialog, QDir::current().filePath("bad.ics"));
        EXPECT_EQ(Rows(dialog).size(), 1) << "the list as it was";
    });
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0],
        "The holidays were not imported. Line 4 of bad.ics is END:VCALENDAR, which does not end "
        "BEGIN:VEVENT.");
}

} // namespace
