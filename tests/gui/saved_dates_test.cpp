// date.dat: saving and loading the two dates on the real window, the today marker, and what a
// bad or missing file does at start-up and on Ctrl+L.
#include "main_window.h"
#include "resource.h"

#include <QDateTimeEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks date.dat from both sides: the bytes that Ctrl+S writes, and what the window shows after
// reading bytes built here. A load is set off either by Ctrl+L in the fixture's window or by
// creating a second dialog, which reads the file as it starts. The pickers, the results and the
// recorded messages then tell what was applied. The expected values rest on the fixture's clock, 1
// March 2006 at 10:30, unless a test moves it.
static_assert(std::endian::native == std::endian::little, "the file's bytes are built by copying");

using Bytes = QByteArray;

// A record as the file holds it: status, DATE, status, DATE.
Bytes Record(std::int32_t status1, double date1, std::int32_t status2, double date2)
{
    // Copied field by field at offsets 0, 4, 12 and 16: a struct with these members would usually
    // be padded to 32 bytes.
    Bytes bytes(24, '\0');
    std::memcpy(bytes.data(), &status1, 4);
    std::memcpy(bytes.data() + 4, &date1, 8);
    std::memcpy(bytes.data() + 12, &status2, 4);
    std::memcpy(bytes.data() + 16, &date2, 8);
    return bytes;
}

Bytes Hex(const char* text)
{
    // fromHex skips the spaces, so the expected bytes can be grouped by field.
    return Bytes::fromHex(text);
}

Bytes ReadDateFile()
{
    QFile file(QStringLiteral("date.dat"));
    // A missing file and an empty one both give no bytes; a test that must tell them apart also
    // asks QFile::exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : Bytes();
}

void WriteDateFile(const Bytes& bytes)
{
    QFile file(QStringLiteral("date.dat"));
    // A failed assertion here leaves only this helper, and the test that called it goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The DATE written in place of today at 00:00; as little-endian bytes it ends in A044EAC0.
const double kMarker = -53797.0;
const double k1January2006 = 38718.0;

class SavedDates : public MainWindow
{
protected:
    QDateTime ShownDate(int id) const { return Shown(Item(id)); }
};

TEST_F(SavedDates, WritesTheRecordByteForByte)
{
    // F8 on its own sets just the 1st date, so Ctrl+3 has to come first.
    Press(Qt::Key_3, Qt::ControlModifier);
    Press(Qt::Key_F8); // both dates today at 00:00
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadDateFile(), Hex("00000000 00000000A044EAC0 00000000 00000000A044EAC0"));

    SetDates(COleDateTime(2006, 1, 1, 0, 0, 0), COleDateTime(2006, 3, 1, 0, 0, 0));
    Press(Qt::Key_S, Qt::ControlModifier);
    // The 2nd date was set as a plain 1 March 2006, but that is today at midnight by the clock, so
    // it too is written as the marker. The 1st is 38718.0.
    EXPECT_EQ(ReadDateFile(), Hex("00000000 00000000C0E7E240 00000000 00000000A044EAC0"));
    const Bytes first = ReadDateFile();
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadDateFile(), first) << "the same dates, the same file";
    EXPECT_TRUE(messages.empty());
}

TEST_F(SavedDates, LoadsWhatWasSavedTimeOfDayIncluded)
{
    // The first and the last year that a load accepts. The 1st date lies before DATE's day zero,
    // 30 December 1899, where the time of day is counted away from zero: 06:15 makes it about
    // -54054.26.
    SetDates(COleDateTime(1752, 1, 1, 6, 15, 0), COleDateTime(9999, 12, 31, 23, 59, 59));
    Press(Qt::Key_S, Qt::ControlModifier);
    // Other dates in between, so that the load has to bring the saved ones back.
    SetDates(COleDateTime(2000, 5, 5, 0, 0, 0), COleDateTime(2000, 5, 5, 0, 0, 0));
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(ShownDate(IDC_PICK1), QDateTime(QDate(1752, 1, 1), QTime(6, 15)));
    EXPECT_EQ(ShownDate(IDC_PICK2), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(Text(IDC_YEARS), "8247");
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), "1");
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR2), "365");
}

TEST_F(SavedDates, ADateSavedAsTodayComesBackAsTheNewToday)
{
    Press(Qt::Key_F8); // the 1st date: today at 00:00
    ASSERT_EQ(ShownDate(IDC_PICK2), QDateTime(QDate(2006, 3, 1), QTime(10, 30)));
    Press(Qt::Key_S, Qt::ControlModifier);
    // Bytes 4 to 11 hold the 1st date, behind its status.
    EXPECT_EQ(ReadDateFile().mid(4, 8), Hex("00000000A044EAC0"));

    clock = COleDateTime(2006, 3, 9, 8, 0, 0);
    Press(Qt::Key_L, Qt::ControlModifier);
    // The marker comes back as the current time, 08:00, not as the midnight that was saved.
    EXPECT_EQ(ShownDate(IDC_PICK1), QDateTime(QDate(2006, 3, 9), QTime(8, 0)));
    EXPECT_EQ(ShownDate(IDC_PICK2), QDateTime(QDate(2006, 3, 1), QTime(10, 30)))
        << "today with a time of day is saved as a fixed date";
    // Between 1 March 10:30 and 9 March 08:00 lie 7 days 21 hours 30 minutes, yet the count is 8.
    EXPECT_EQ(Text(IDC_DAYS), "8");
}

// What the window shows when it starts with each kind of file, and that the file stays as it
// was.
TEST_F(SavedDates, StartsWithEveryKindOfFile)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const QString endOfFile = "An attempt was made to access an unnamed file past its end.";
    const QString notLoaded = "The dates were not loaded. ";
    struct Case
    {
        const char* name;
        Bytes file; // empty name: no file
        // Tells a missing file from an empty one, as both rows have no bytes.
        bool exists;
        QDateTime first; // invalid: the current date and time
        QDateTime second;
        QString message;
    };
    // Left invalid on purpose: the checks below put the clock's time in its place.
    const QDateTime now;
    // The garbage row has a status of -1 and dates that are not numbers, and expects the status
    // message: the status is judged first. The range rows lie just outside: -657435 is 31 December
    // 99, -54100 is 16 November 1751 and 2958466 is 1 January 10000. Bytes after the 24th are
    // ignored. The marker at noon is minus 0.5, since times before day zero count downwards, and
    // it still means now.
    const Case cases[] = {
        { "no file", {}, false, now, now, {} },
        { "empty", {}, true, now, now, endOfFile },
        { "23 bytes", Record(0, k1January2006, 0, k1January2006).left(23), true, now, now,
            endOfFile },
        { "24 bytes of garbage", Bytes(24, '\xFF'), true, now, now,
            notLoaded + "The 1st date in date.dat is marked as not valid." },
        { "not a number", Record(0, k1January2006, 0, notANumber), true, now, now,
            notLoaded + "The 2nd date in date.dat is not a number." },
        { "infinity", Record(0, infinity, 0, k1January2006), true, now, now,
            notLoaded + "The 1st date in date.dat is not a number." },
        { "minus infinity", Record(0, -infinity, 0, k1January2006), true, now, now,
            notLoaded + "The 1st date in date.dat is not a number." },
        { "status invalid", Record(1, k1January2006, 0, k1January2006), true, now, now,
            notLoaded + "The 1st date in date.dat is marked as not valid." },
        { "status null", Record(0, k1January2006, 2, k1January2006), true, now, now,
            notLoaded + "The 2nd date in date.dat is marked as not valid." },
        { "year 99", Record(0, -657435.0, 0, k1January2006), true, now, now,
            notLoaded + "The 1st date in date.dat is not within 1752 and 9999." },
        { "year 1751", Record(0, -54100.0, 0, k1January2006), true, now, now,
            notLoaded + "The 1st date in date.dat is not within 1752 and 9999." },
        { "year 10000", Record(0, k1January2006, 0, 2958466.0), true, now, now,
            notLoaded + "The 2nd date in date.dat is not within 1752 and 9999." },
        { "two dates and more", Record(0, k1January2006, 0, 38718.75) + Bytes("tail"), true,
            QDateTime(QDate(2006, 1, 1), QTime(0, 0)), QDateTime(QDate(2006, 1, 1), QTime(18, 0)),
            {} },
        { "the marker at noon", Record(0, kMarker - 0.5, 0, k1January2006), true, now,
            QDateTime(QDate(2006, 1, 1), QTime(0, 0)), {} },
    };
    const QDateTime current(QDate(2006, 3, 1), QTime(10, 30));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts clean, or the file of the case before would be read.
        QFile::remove(QStringLiteral("date.dat"));
        if (c.exists)
            WriteDateFile(c.file);
        messages.clear();
        RecordingDialog started;
        // The new dialog is the main window while it is created; the pointer goes back to dlg
        // before the dialog is destroyed at the end of the round.
        app.m_pMainWnd = &started;
        started.Create();
        app.m_pMainWnd = &dlg;
        EXPECT_EQ(Shown(started.GetDlgItem(IDC_PICK1)), c.first.isValid() ? c.first : current);
        EXPECT_EQ(Shown(started.GetDlgItem(IDC_PICK2)), c.second.isValid() ? c.second : current);
        EXPECT_EQ(messages.empty() ? QString() : messages.front(), c.message);
        EXPECT_LE(messages.size(), 1U);
        if (c.message == endOfFile) {
            EXPECT_EQ(lastMessageType, MB_ICONSTOP);
        }
        // The results must follow the dates that the start settled on, not only the pickers.
        EXPECT_EQ(static_cast<QLabel*>(started.GetDlgItem(IDC_DAY_OF_YEAR1))->text(),
            QString::number((c.first.isValid() ? c.first : current).date().dayOfYear()));
        EXPECT_EQ(QFile::exists(QStringLiteral("date.dat")), c.exists);
        EXPECT_EQ(ReadDateFile(), c.file) << "the file is left as it was";
    }
}

TEST_F(SavedDates, ABadFileLoadedLaterChangesNothingButTheDatesToNow)
{
    SetDates(COleDateTime(2001, 1, 1, 0, 0, 0), COleDateTime(2002, 1, 1, 0, 0, 0));
    // Ten bytes end inside the 1st date: its status and six of its eight bytes.
    WriteDateFile(Record(0, k1January2006, 0, k1January2006).left(10));
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(messages,
        std::vector<QString> { "An attempt was made to access an unnamed file past its end." });
    EXPECT_EQ(lastMessageType, MB_ICONSTOP);
    // The member and the picker are checked separately, as one could change without the other.
    EXPECT_EQ(dlg.m_dtPick1, COleDateTime(2006, 3, 1, 10, 30, 0));
    EXPECT_EQ(Shown(Item(IDC_PICK1)), QDateTime(QDate(2006, 3, 1), QTime(10, 30)));
    EXPECT_EQ(Shown(Item(IDC_PICK2)), QDateTime(QDate(2006, 3, 1), QTime(10, 30)));
    // 31 days of January, 28 of February and 1 March.
    EXPECT_EQ(Text(IDC_DAY_OF_YEAR1), "60");
    EXPECT_TRUE(dlg.isVisible());

    QFile::remove(QStringLiteral("date.dat"));
    SetDates(COleDateTime(2001, 1, 1, 0, 0, 0), COleDateTime(2002, 1, 1, 0, 0, 0));
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Shown(Item(IDC_PICK2)), QDateTime(QDate(2006, 3, 1), QTime(10, 30)))
        << "without a file both dates are now";
}

// A load that applies no saved dates leaves both dates at now, and results that match them.
TEST_F(SavedDates, ALoadThatAppliesNothingShowsTheResultsOfTheDatesItLeaves)
{
    struct Case
    {
        const char* name;
        Bytes file; // empty: no file
    };
    const Case cases[] = {
        { "no file", {} },
        { "short file", Record(0, k1January2006, 0, k1January2006).left(10) },
        { "record not applied", Record(1, k1January2006, 0, k1January2006) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QStringLiteral("date.dat"));
        if (!c.file.isEmpty())
            WriteDateFile(c.file);
        SetDates(COleDateTime(2001, 1, 1, 0, 0, 0), COleDateTime(2002, 1, 1, 0, 0, 0));
        // A count other than zero beforehand, so that the zeros below prove the results were
        // worked out again.
        ASSERT_EQ(Text(IDC_DAYS), "365");
        Press(Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(Shown(Item(IDC_PICK1)), Shown(Item(IDC_PICK2)));
        for (const int id : { IDC_DAYS, IDC_WEEKS, IDC_WEEK_DAYS, IDC_MONTHS, IDC_MONTH_DAYS,
                 IDC_YEARS, IDC_YEAR_MONTHS, IDC_YEAR_DAYS })
            EXPECT_EQ(Text(id), "0") << id;
    }
}

// Something named date.dat that is no regular file is no saved dates: the start and Ctrl+L go on
// with now (without waiting on a FIFO), and Ctrl+S says it cannot save and leaves it as it is.
TEST_F(SavedDates, ASpecialFileIsNeitherLoadedNorReplaced)
{
    struct Case
    {
        const char* name;
        std::function<void()> make;
        // Looks at the kind of the entry, since reading it could block or never end.
        std::function<bool(const QFileInfo&)> unchanged;
    };
    // Opening a FIFO to read normally waits for a writer, and /dev/zero never reaches an end, so a
    // load that simply read them would hang.
    const Case cases[] = {
        { "FIFO", [] { ASSERT_EQ(::mkfifo("date.dat", 0666), 0); },
            [](const QFileInfo& file) {
                // QFileInfo has no direct question for a FIFO: it exists but is neither a regular
                // file nor a folder.
                return !file.isFile() && !file.isDir() && file.exists();
            } },
        { "folder", [] { ASSERT_TRUE(QDir().mkdir(QStringLiteral("date.dat"))); },
            [](const QFileInfo& file) { return file.isDir(); } },
        { "link to /dev/zero", [] { ASSERT_EQ(::symlink("/dev/zero", "date.dat"), 0); },
            [](const QFileInfo& file) { return file.isSymLink(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        messages.clear();
        RecordingDialog started;
        app.m_pMainWnd = &started;
        started.Create();
        app.m_pMainWnd = &dlg;
        EXPECT_EQ(
            Shown(started.GetDlgItem(IDC_PICK1)), QDateTime(QDate(2006, 3, 1), QTime(10, 30)));
        EXPECT_TRUE(messages.empty());

        // Dates a year apart, so that a count of 0 shows that Ctrl+L did set both to now.
        SetDates(COleDateTime(2001, 1, 1, 0, 0, 0), COleDateTime(2002, 1, 1, 0, 0, 0));
        Press(Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(Text(IDC_DAYS), "0") << "both dates now";
        EXPECT_TRUE(messages.empty());

        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(messages,
            std::vector<QString> {
                "The dates could not be saved. date.dat is not a regular file." });
        EXPECT_TRUE(c.unchanged(QFileInfo(QStringLiteral("date.dat"))));
        // QDir::System is needed for the FIFO to be listed. A temporary file left behind by the
        // refused save would show up as a second entry.
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList { "date.dat" })
            << "no file left over";
        // remove takes the FIFO, or the link without its target, and rmdir takes the folder; the
        // call that does not fit fails without effect. The next case needs the name free.
        QFile::remove(QStringLiteral("date.dat"));
        QDir().rmdir(QStringLiteral("date.dat"));
    }
}

} // namespace
