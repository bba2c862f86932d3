// The command line prints what the window shows: each case is done in the window, by its keys
// and boxes, and by the program started with a command and no display.
#include "main_window.h"
#include "resource.h"

#include <QClipboard>
#include <QFile>
#include <QProcess>

#include <cstdlib>
#include <set>

namespace {

// What one run leaves behind. RunProgram fills the fields by position, so their order here and in
// its return statement must stay the same. A code of -1 means that the run did not start or did
// not end normally, and is not an exit code the program chose.
struct Printed
{
    int code;
    QString out;
    QString err;
};

// The program run with a command, in the language of the locale given (English in "C"), with
// the input given on its standard input.
Printed RunProgram(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8"),
    const QByteArray& input = {})
{
    QProcess program;
    // Without any display: a command needs none.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit the display and platform the tests themselves run on.
    // LANGUAGE goes too because it can outrank LC_ALL when translations are chosen, and the locale
    // asked for would then not decide the language.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE" })
        environment.remove(QString::fromLatin1(name));
    // LC_ALL overrides LANG and the other LC_ variables, so those of the machine running the tests
    // can stay in the environment.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_PROGRAM), arguments);
    program.write(input);
    // Gives the program an end of input after the bytes written. Without it a command reading its
    // dates from "-" would wait for more, and the wait below has no time limit. With the default
    // empty input the end comes at once.
    program.closeWriteChannel();
    // waitForFinished gives false when the program could not be started, and a crash shows only in
    // exitStatus; both end up as code -1, which no test here expects.
    const bool finished
        = program.waitForFinished(-1) && program.exitStatus() == QProcess::NormalExit;
    return { finished ? program.exitCode() : -1, QString::fromUtf8(program.readAllStandardOutput()),
        QString::fromUtf8(program.readAllStandardError()) };
}

// Days of the week, 1 = Sunday ... 7 = Saturday, by their box and their short name.
constexpr int kSkipBox[8] = { 0, IDC_SKIP_SUNDAY, IDC_SKIP_MONDAY, IDC_SKIP_TUESDAY,
    IDC_SKIP_WEDNESDAY, IDC_SKIP_THURSDAY, IDC_SKIP_FRIDAY, IDC_SKIP_SATURDAY };
// Indexed like kSkipBox, with entry 0 as filler so that a day's number is its index. These are the
// words that --skip takes.
constexpr const char* kShortName[8] = { "", "sun", "mon", "tue", "wed", "thu", "fri", "sat" };

// Feeds the same case to both sides: one set of day numbers becomes ticked boxes through Skip and
// a command option through SkipOption, and one ISO string becomes a window date through Date.
class CommandLineAndWindow : public MainWindow
{
protected:
    // Ticks exactly these boxes, as the user clicks them.
    void Skip(const std::set<int>& daysOfWeek)
    {
        for (int dow = 1; dow <= 7; ++dow) {
            // A click toggles, so a box is clicked only when its state differs from the one
            // wanted. That also clears what an earlier case ticked: going from { 1, 7 } to {}
            // clicks Sunday and Saturday off.
            if (IsChecked(kSkipBox[dow]) != (daysOfWeek.count(dow) == 1))
                Click(kSkipBox[dow]);
        }
    }

    static QStringList SkipOption(const std::set<int>& daysOfWeek)
    {
        // A std::set is walked in ascending order, so { 7, 1 } also gives "sun,sat".
        QStringList names;
        for (const int dow : daysOfWeek)
            names << QString::fromLatin1(kShortName[dow]);
        // With no day to skip the option is left out altogether, not passed with an empty value.
        return names.isEmpty() ? QStringList() : QStringList { "--skip", names.join(',') };
    }

    static COleDateTime Date(const QString& iso)
    {
        // The string must name a real day as yyyy-MM-dd: an invalid QDate would hand zeros for
        // year, month and day to COleDateTime.
        const QDate date = QDate::fromString(iso, Qt::ISODate);
        return COleDateTime(date.year(), date.month(), date.day(), 0, 0, 0);
    }
};

TEST_F(CommandLineAndWindow, DiffPrintsWhatTheWindowShows)
{
    struct Case
    {
        const char* from;
        const char* to;
        std::set<int> skipped;
    };
    // Besides a plain span these cover reversed dates, leap days, every weekday skipped, both ends
    // of the range and a span of no days. The window is kept from case to case, so each one sets
    // its dates and all seven boxes.
    const Case cases[] = {
        { "2005-03-15", "2006-03-10", { 1, 7 } },
        { "2004-02-29", "2005-02-28", {} },
        { "2006-03-10", "2005-03-15", { 1, 7 } },
        { "2000-01-31", "2000-03-01", { 1, 2, 3, 4, 5, 6, 7 } },
        { "2019-12-31", "2020-02-29", { 2, 4, 6 } },
        { "1752-01-01", "9999-12-31", { 1, 7 } },
        { "9999-12-31", "1752-09-14", { 3 } },
        { "2007-01-31", "2007-01-31", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        SetDates(Date(c.from), Date(c.to));
        Skip(c.skipped);
        // The ten texts go in with a single arg call, which replaces the markers in one pass: %10
        // is the tenth text, not %1 followed by a zero. The labels are English to match the
        // default locale of RunProgram.
        const QString window
            = QStringLiteral("In Days: %1\nIn Weeks: %2 %3\nIn Months: %4 %5\n"
                             "In Years: %6 %7 %8\nDay of Year: %9 %10\n")
                  .arg(Text(IDC_DAYS), Text(IDC_WEEKS), Text(IDC_WEEK_DAYS), Text(IDC_MONTHS),
                      Text(IDC_MONTH_DAYS), Text(IDC_YEARS), Text(IDC_YEAR_MONTHS),
                      Text(IDC_YEAR_DAYS), Text(IDC_DAY_OF_YEAR1), Text(IDC_DAY_OF_YEAR2));
        const Printed printed
            = RunProgram(QStringList { "diff", c.from, c.to } + SkipOption(c.skipped));
        EXPECT_EQ(printed.code, 0) << printed.err.toStdString();
        EXPECT_EQ(printed.out, window);
    }
}

// Copy Results puts on the clipboard exactly what the command prints for the window's dates and
// options, worked out anew even while Auto Calculate is off; the holidays in use are the list's.
TEST_F(CommandLineAndWindow, CopyResultsIsWhatTheCommandPrints)
{
    struct Case
    {
        const char* name;
        const char* first;
        const char* second;
        std::set<int> skipped;
        bool includeEnd;
        bool autoCalculate;
    };
    const Case cases[] = {
        { "plain", "2005-03-15", "2006-03-10", {}, false, true },
        { "reversed, weekdays", "2006-03-10", "2005-03-15", { 1, 7 }, false, true },
        { "end included", "2027-03-01", "2027-03-31", { 1, 7 }, true, true },
        { "range ends", "1752-01-01", "9999-12-31", { 4 }, true, true },
        { "results not yet calculated", "2026-01-01", "2026-12-31", { 2, 3 }, true, false },
    };
    const auto copied = [this] {
        // Emptied first, so that a shortcut that does nothing leaves an empty text and fails the
        // comparison, instead of passing on what was copied before.
        QApplication::clipboard()->clear();
        Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return QApplication::clipboard()->text();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDates(Date(QString::fromLatin1(c.first)), Date(QString::fromLatin1(c.second)));
        // Auto Calculate is set before the skipped days and the end date change. In the last case
        // those changes are therefore made with it already off, and the copy has to work the
        // results out for itself.
        if (IsChecked(IDC_AUTO_CALCULATE) != c.autoCalculate)
            Click(IDC_AUTO_CALCULATE);
        Skip(c.skipped);
        if ((dlg.m_bIncludeEndDate == TRUE) != c.includeEnd)
            Press(Qt::Key_E, Qt::ControlModifier);
        QStringList arguments = QStringList { "diff", c.first, c.second } + SkipOption(c.skipped);
        if (c.includeEnd)
            arguments << "--include-end";
        const Printed printed = RunProgram(arguments);
        ASSERT_EQ(printed.code, 0) << printed.err.toStdString();
        EXPECT_EQ(copied(), printed.out);
    }

    // At the next start the choices come back, with the holidays of a calendar file left out.
    Click(IDC_AUTO_CALCULATE);
    // The last case left the end date included and Auto Calculate off, so the click above turns
    // the latter on again. These choices must already be stored when the second dialog is created,
    // since the first one is still open then.
    Skip({ 1, 7 });
    const QString national = QStringLiteral(VELMORA_TEST_DATA) + "/national_holidays.ics";
    QFile fixture(national);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QFile list(QStringLiteral("holidays.ics"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Puts the leave-out property on a line of its own just before the calendar's name, with the
    // CR LF that iCalendar lines end in.
    list.write(
        fixture.readAll().replace("X-WR-CALNAME", "X-VELMORA-LEAVE-OUT:TRUE\r\nX-WR-CALNAME"));
    // Writes out what is still buffered before the new dialog and the program read the file. The
    // program inherits the working directory, so "holidays.ics" names the same file for both.
    list.close();
    RecordingDialog restarted;
    app.m_pMainWnd = &restarted;
    restarted.Create();
    restarted.SetDates(Date("2026-11-01"), Date("2026-12-31"));
    restarted.Recalculate();
    restarted.show();
    QApplication::setActiveWindow(&restarted);
    // Shortcuts answer only in the active window, so the key below has to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&restarted));
    QApplication::clipboard()->clear();
    QTest::keyClick(&restarted, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The options spell out what the restarted window must have remembered. From 1 November to 31
    // December 2026, both included, are 61 days; 17 fall on a weekend, which leaves 44, and two
    // holidays bring that to 42. Without the end date, a Thursday, it would be 41.
    const Printed printed = RunProgram({ "diff", "2026-11-01", "2026-12-31", "--skip", "sun,sat",
        "--holidays", "holidays.ics", "--include-end" });
    EXPECT_EQ(QApplication::clipboard()->text(), printed.out);
    EXPECT_TRUE(printed.out.startsWith("In Days: 42\n")) << "the choices came back; two holidays";
    // The restarted dialog is destroyed when the test returns, so the application must not go on
    // pointing to it.
    app.m_pMainWnd = &dlg;
}

TEST_F(CommandLineAndWindow, StepPrintsWhatLaterAndAgoGive)
{
    struct Case
    {
        const char* date;
        const char* step;
        std::set<int> skipped;
    };
    // The steps come with and without a sign and a unit. Near the ends of the range, one day past
    // 9999-12-31 or before 1752-01-01 falls outside, while 9998-12-15 +1m and 1753-01-15 -1y land
    // just inside.
    const Case cases[] = {
        { "2005-03-15", "-2w", {} },
        { "2004-02-29", "+1y", {} },
        { "2005-01-31", "1m", {} },
        { "2005-03-31", "-1m", {} },
        { "2005-03-15", "+10", { 1, 7 } },
        { "2005-03-18", "-3d", { 1, 7 } },
        { "2000-01-01", "+5", { 1, 2, 3, 4, 5, 6, 7 } },
        { "2000-01-01", "0", {} },
        { "9999-12-31", "1", {} },
        { "1752-01-01", "-1", {} },
        { "9998-12-15", "+1m", {} },
        { "1753-01-15", "-1y", {} },
    };
    const std::pair<QChar, Qt::Key> units[]
        = { { u'd', Qt::Key_D }, { u'w', Qt::Key_W }, { u'm', Qt::Key_M }, { u'y', Qt::Key_Y } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.step);
        QString step = QString::fromLatin1(c.step);
        Qt::Key unit = Qt::Key_D;
        // Splits off the unit, and a step without a letter keeps days. "-2w" leaves "-2" with
        // Key_W, so 2 is typed as the interval and the sign picks the key pressed further down.
        for (const auto& [letter, key] : units) {
            if (step.endsWith(letter)) {
                unit = key;
                step.chop(1);
            }
        }
        const int count = step.toInt();
        SetDates(Date(c.date), Date(c.date));
        Skip(c.skipped);
        Press(Qt::Key_1, Qt::ControlModifier);
        Press(unit, Qt::ControlModifier);
        TypeInterval(QString::number(std::abs(count)));
        // Cleared right before the step, so that a message found afterwards belongs to this step
        // and not to an earlier case.
        messages.clear();
        // The sign is all that decides the key: F6 for a minus, F7 for the rest, "0" and the
        // unsigned "1m" included.
        Press(step.startsWith(u'-') ? Qt::Key_F6 : Qt::Key_F7);
        const Printed printed
            = RunProgram(QStringList { "step", c.date, c.step } + SkipOption(c.skipped));
        // The cases do not say which steps are refused; the window decides, and the program must
        // agree. After a message it has to exit with 1, print the same words to the error output
        // and leave the standard output empty.
        if (messages.empty()) {
            EXPECT_EQ(printed.code, 0) << printed.err.toStdString();
            EXPECT_EQ(printed.out, Shown(Item(IDC_PICK1)).date().toString(Qt::ISODate) + "\n");
        } else {
            EXPECT_EQ(printed.code, 1);
            EXPECT_EQ(printed.err, "velmora: " + messages.front() + "\n");
            EXPECT_EQ(printed.out, "");
        }
    }
}

// Help and messages come in the user's language, as the locale names it; the results stay
// as they are.
TEST(CommandLine, SpeaksTheLanguageOfTheLocale)
{
    const Printed help = RunProgram({ "--help" }, QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.startsWith("Aufruf:\n  velmora diff FROM TO")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("Ohne Befehl öffnet velmora sein Fenster.")) << "--help whole";

    const Printed malformed = RunProgram({ "diff", "2026-01-01" }, "de_DE.UTF-8");
    EXPECT_EQ(malformed.code, 2);
    EXPECT_TRUE(malformed.err.startsWith("velmora: fehlende Argumente für diff\nAufruf:\n"))
        << malformed.err.toStdString();
    // Compared whole, where the malformed command above is only checked for its beginning: a day
    // that does not exist has its own exit code, 4, and no usage text after the message.
    const Printed noSuchDay = RunProgram({ "diff", "2026-13-01", "today" }, "de_DE.UTF-8");
    EXPECT_EQ(noSuchDay.code, 4);
    EXPECT_EQ(noSuchDay.err, "velmora: diesen Tag gibt es nicht: 2026-13-01\n") << "no usage";

    const Printed outside = RunProgram({ "step", "9999-12-31", "1" }, "ja_JP.UTF-8");
    EXPECT_EQ(outside.code, 1);
    EXPECT_EQ(outside.err, "velmora: 日付が 1752 から 9999 の範囲にありません。\n");

    const QString notACalendar = QStringLiteral(VELMORA_TEST_DATA) + "/not_a_calendar.ics";
    const Printed unread
        = RunProgram({ "diff", "today", "today", "--holidays", notACalendar }, "ja_JP.UTF-8");
    EXPECT_EQ(unread.err,
        "velmora: " + notACalendar
            + " は iCalendar ファイルではありません。BEGIN:VCALENDAR で始まっていません。\n")
        << "the file's error from the store, translated";

    // The same command as the Japanese one above, now in the default locale.
    const Printed english = RunProgram({ "step", "9999-12-31", "1" });
    EXPECT_EQ(english.err, "velmora: The date is not within 1752 and 9999.\n");
    const Printed step = RunProgram({ "step", "2026-12-16", "1w" }, "ja_JP.UTF-8");
    EXPECT_EQ(step.out, "2026-12-23\n") << "a date reads the same in every language";

    const QString company = QStringLiteral(VELMORA_TEST_DATA) + "/company_calendar.ics";
    // Four days after 24 December would be the 28th. The 30th shows that two days were passed over
    // as holidays of the calendar, since no --skip is given. The entry that could not be used is
    // reported on the error output, yet the exit code stays 0.
    const Printed passedOver
        = RunProgram({ "step", "2026-12-24", "+4", "--holidays", company }, "de_DE.UTF-8");
    EXPECT_EQ(passedOver.code, 0);
    EXPECT_EQ(passedOver.out, "2026-12-30\n");
    EXPECT_EQ(passedOver.err,
        "velmora: " + company
            + ": Übergangen, wiederholt sich ohne Ende öfter als jährlich: 1 (Termin 5 (Weekly "
              "stand-up))\n")
        << "the same words as the window's report";
}

// What scripts should read, the lines of a date "-" and --json, is the same in every language;
// the labels of diff's results are not.
TEST(CommandLine, WhatScriptsReadIsTheSameInEveryLanguage)
{
    const QByteArray dates = "2026-12-24\n2027-01-06\n";
    const QStringList forms[] = {
        { "diff", "2026-12-01", "-", "--skip", "sat,sun" },
        { "diff", "2026-12-01", "-", "--json" },
        { "diff", "2026-12-01", "2027-01-06", "--json" },
        { "step", "-", "+1y2m3d" },
    };
    for (const QString& locale : { QStringLiteral("de_DE.UTF-8"), QStringLiteral("ja_JP.UTF-8"),
             QStringLiteral("ru_RU.UTF-8") }) {
        for (const QStringList& form : forms) {
            SCOPED_TRACE((locale + ' ' + form.join(' ')).toStdString());
            // The English run is the reference, so no expected text is written down here. The form
            // with two fixed dates gets the input as well, though it names no "-".
            const Printed english = RunProgram(form, QStringLiteral("C.UTF-8"), dates);
            const Printed translated = RunProgram(form, locale, dates);
            EXPECT_EQ(translated.code, 0);
            // Two runs that both printed nothing would also be equal.
            EXPECT_FALSE(english.out.isEmpty());
            EXPECT_EQ(translated.out, english.out);
        }
        // Shows that the locale takes effect at all; if the translations were not found, the
        // comparisons above would hold without proving anything.
        EXPECT_NE(RunProgram({ "diff", "2026-12-01", "2027-01-06" }, locale).out,
            RunProgram({ "diff", "2026-12-01", "2027-01-06" }).out)
            << "the labels are translated";
    }
}

// A platform that cannot be started ends the window program in one line, in the user's language,
// with the platforms there are: no abort and no page of Qt's advice.
TEST(WindowProgram, SaysInOneLineThatAPlatformCannotStart)
{
    struct Case
    {
        const char* locale;
        QString start;
    };
    const Case cases[] = {
        { "C.UTF-8",
            QStringLiteral(": the window cannot be shown on the platform frob; those at hand: ") },
        { "de_DE.UTF-8",
            QStringLiteral(": das Fenster kann auf der Plattform frob nicht gezeigt werden; "
                           "vorhanden sind: ") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // RunProgram has removed QT_QPA_PLATFORM, so the argument alone names the platform.
        const Printed printed = RunProgram({ "-platform", "frob" }, QString::fromLatin1(c.locale));
        // An abort would show as -1 from RunProgram, so 1 also proves that the program ended by
        // itself.
        EXPECT_EQ(printed.code, 1);
        EXPECT_EQ(printed.out, QString());
        EXPECT_TRUE(printed.err.startsWith(QStringLiteral(VELMORA_PROGRAM) + c.start))
            << printed.err.toStdString();
        EXPECT_TRUE(printed.err.contains(QStringLiteral("offscreen"))) << printed.err.toStdString();
        // One line break in all: the message is a single line, and nothing follows it.
        EXPECT_EQ(printed.err.count(u'\n'), 1) << printed.err.toStdString();
    }
}

} // namespace
