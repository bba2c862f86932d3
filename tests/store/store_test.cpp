/*
 * Checks how a 24-byte record of two dates is turned into bytes and back, and how a file is
 * replaced by new contents without losing the old. The file tests share a fixture that gives each
 * test a fresh folder, a path in it where nothing exists yet, and helpers that look at the disk
 * without going through the code under test. Tests about permissions need root: they fork a child
 * that gives up its rights and saves, and judge the outcome from the child's answer text or exit
 * code and from what the parent then finds on disk. A save is judged by its result, by the
 * contents and mode left behind and, in many tests, by the folder's list of names, where a
 * forgotten temporary would show.
 */
#include "archive.h"
#include "atomic_file.h"
#include "save_date.h"
#include "store_failure.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Archive, WritesStatusThenDateLittleEndianAndReadsThemBack)
{
    CSaveDate save;
    save.m_dtDate1 = COleDateTime(2006, 1, 1, 0, 0, 0);
    save.m_dtDate2 = TodayMarker();
    CArchive out(CArchive::store);
    save.Serialize(out);
    // Each date is a 4-byte status followed by an 8-byte double, low byte first. 38718.0 is
    // 0x40E2E7C000000000, so its bytes end in C0 E7 E2 40; -53797.0 is 0xC0EA44A000000000 and ends
    // in A0 44 EA C0.
    const std::vector<std::uint8_t> expected = { 0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xE7, 0xE2, 0x40, 0,
        0, 0, 0, 0, 0, 0, 0, 0xA0, 0x44, 0xEA, 0xC0 };
    EXPECT_EQ(out.Bytes(), expected);

    std::vector<std::uint8_t> odd = expected;
    odd[0] = 7; // any status passes through as it is
    CArchive in(CArchive::load, odd);
    CSaveDate get;
    get.Serialize(in);
    EXPECT_FALSE(in.IsShort());
    EXPECT_EQ(get.m_dtDate1.m_status, 7);
    EXPECT_EQ(get.m_dtDate1.m_dt, 38718.0);
    EXPECT_TRUE(IsTodayMarker(get.m_dtDate2));
    // Serialize hands an odd status on, but RecordFrom refuses the same bytes: judging the status
    // is its work, not the archive's.
    EXPECT_EQ(FailureOf(RecordFrom(odd)), StoreError { StoreError::Kind::FirstDateNotValid });
    const auto record = RecordFrom(expected);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_dtDate1, COleDateTime(2006, 1, 1, 0, 0, 0));
    EXPECT_TRUE(IsTodayMarker(record->m_dtDate2));
}

TEST(Archive, ReadingPastTheEndMarksTheRecordShort)
{
    // The sizes sit at the edges of the two 12-byte dates: nothing at all, one byte short of the
    // first, the first whole with no second, and one byte short of the full 24.
    for (const std::size_t size : { 0U, 11U, 12U, 23U }) {
        SCOPED_TRACE(size);
        CArchive in(CArchive::load, std::vector<std::uint8_t>(size));
        CSaveDate get;
        get.Serialize(in);
        EXPECT_TRUE(in.IsShort());
        EXPECT_EQ(FailureOf(RecordFrom(std::vector<std::uint8_t>(size))),
            StoreError { StoreError::Kind::RecordShort });
    }
}

TEST(TodayMarker, IsAnyTimeOf14September1752)
{
    EXPECT_EQ(static_cast<DATE>(TodayMarker()), -53797.0);
    // In the OLE date format the time of day is a fraction added to the size of the number, also
    // below zero: 23:59 on this day is about -53797.9993. Cutting the fraction off gives the day,
    // where rounding down would give the day before.
    EXPECT_TRUE(IsTodayMarker(COleDateTime(1752, 9, 14, 23, 59, 0)));
    EXPECT_FALSE(IsTodayMarker(COleDateTime(1752, 9, 15, 0, 0, 0)));
    COleDateTime invalid = TodayMarker();
    // The day number stays that of the marker, so this shows that the status counts too.
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(IsTodayMarker(invalid));
}

class AtomicFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so no test works with an empty
        // folder path.
        m_folder = NewTemporaryFolder("velmora-store");
        ASSERT_FALSE(m_folder.empty());
        ::chmod(m_folder.c_str(), 0777); // reachable for the user a child process becomes
        m_path = (m_folder / "date.dat").string();
    }
    // Some tests take the right to write in the folder away from others; it is given back before
    // the folder is removed.
    void TearDown() override
    {
        ::chmod(m_folder.c_str(), 0777);
        std::filesystem::remove_all(m_folder);
    }

    // Reads the whole file with no limit on its size. A missing file reads as empty, so an empty
    // answer alone does not prove that the file is there.
    static std::vector<std::uint8_t> Contents(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
    }
    // Uses lstat, so a link answers for itself and not for the file it leads to. Gives 0 when
    // nothing is there, which matches no file type.
    static mode_t ModeOf(const std::string& path)
    {
        struct stat status
        { };
        return ::lstat(path.c_str(), &status) == 0 ? status.st_mode : 0;
    }
    // Follows links, unlike ModeOf. An unchanged number means the file was written in place; a new
    // file renamed over the old one would bring its own.
    static ino_t InodeOf(const std::string& path)
    {
        struct stat status
        { };
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }
    // Sorted, because a folder lists its entries in no particular order and the tests compare
    // whole lists.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path m_folder;
    std::string m_path;
    const std::vector<std::uint8_t> m_record = std::vector<std::uint8_t>(24, 0x5A);
    const std::vector<std::uint8_t> m_old = { 'o', 'l', 'd' };
};

// A save's outcome as text, to come back from a child process: "saved", or the failure.
std::string Answer(const StoreResult<>& saved)
{
    if (saved)
        return "saved";
    std::ostringstream answer;
    PrintTo(saved.Error(), &answer);
    return answer.str();
}

// Puts an expected failure through the same conversion as a real one, so that a child's text can
// be compared with it directly.
std::string Answer(const StoreError& error)
{
    return Answer(StoreResult<>(error));
}

// What a save as another user than root answers: run in a child process that becomes nobody.
// Nothing when the test cannot change its user.
std::optional<std::string> SaveAsNobody(
    const std::string& path, const std::vector<std::uint8_t>& bytes, bool& ran)
{
    // Callers have three outcomes to tell apart: no answer when the user cannot be changed, an
    // answer with ran false when the child failed on the way, and an answer with ran true, the
    // only one to be judged.
    ran = false;
    int channel[2];
    if (::geteuid() != 0 || ::pipe(channel) != 0)
        return std::nullopt;
    // Giving up root cannot be undone within a process, so a child does it and the test keeps its
    // rights. The child shares no memory with the test, hence the pipe for its answer.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The group goes first: once the user is no longer root, the group could not be changed.
        // The child leaves by _exit throughout, so it never runs on into the rest of the tests.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const std::string answer = Answer(ReplaceFile(path, bytes));
        const bool sent = ::write(channel[1], answer.data(), answer.size())
            == static_cast<ssize_t>(answer.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    // Reading ends when no process holds the writing end any more, which is why the parent closes
    // its own copy first. The pipe is emptied before waiting, so the child cannot be stuck on a
    // full one.
    std::string answer;
    char buffer[256];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        return std::nullopt; // root without the right to change its user
    ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return answer;
}

TEST_F(AtomicFile, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    // Longer than the three new bytes, so a tail left over from the old contents would show.
    std::ofstream(m_path) << "old contents, longer than the new";
    // Differs from the 0644 that a new file gets under the common umask 022, so the mode seen
    // later must come from the old file.
    ASSERT_EQ(::chmod(m_path.c_str(), 0640), 0);
    const std::vector<std::uint8_t> bytes = { 1, 2, 3 };
    EXPECT_EQ(FailureOf(ReplaceFile(m_path, bytes)), std::nullopt);
    EXPECT_EQ(*ReadFileStart(m_path, 24), bytes);
    EXPECT_EQ(ModeOf(m_path) & 07777, 0640U);
    EXPECT_EQ(Names(), std::vector<std::string> { "date.dat" });
}

// Contents in pieces, more than one call of the system writes and some empty, are the file's
// whole contents in their order.
TEST_F(AtomicFile, WritesContentsInPiecesInTheirOrder)
{
    // Lengths run from 0 to 6, so every seventh piece is empty, and neighbours differ in their
    // letter, so a swap would show. 5000 pieces are more than the 1024 Linux takes in one vectored
    // write.
    std::vector<std::string> texts;
    std::string whole;
    for (int i = 0; i < 5000; ++i) {
        texts.push_back(
            std::string(static_cast<std::size_t>(i % 7), static_cast<char>('a' + i % 26)));
        whole += texts.back();
    }
    // The views point into the strings of texts, so they are made only once that list has stopped
    // growing; a reallocation would move short strings and leave the views dangling.
    const std::vector<std::string_view> pieces(texts.begin(), texts.end());
    EXPECT_EQ(FailureOf(ReplaceFile(m_path, pieces)), std::nullopt);
    // Asks for one byte more than expected, so that surplus bytes at the end would be noticed.
    EXPECT_EQ(*ReadFileText(m_path, whole.size() + 1), whole);
}

TEST_F(AtomicFile, ReadsOnlyTheStartAndNothingOfAMissingFile)
{
    EXPECT_EQ(FailureOf(ReadFileStart(m_path, 24)), StoreError { StoreError::Kind::Unreadable });
    std::ofstream(m_path) << std::string(30, 'x');
    EXPECT_EQ(ReadFileStart(m_path, 24)->size(), 24U);
}

// Anything but a regular file is neither read (without waiting for a FIFO's writer) nor
// replaced, also behind a link.
TEST_F(AtomicFile, ASpecialFileIsNeitherReadNorReplaced)
{
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> make;
        // The type that lstat reports, so for the last case it is the link's own and not the
        // device's.
        mode_t kind;
    };
    const Case cases[] = {
        { "FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, S_IFIFO },
        { "folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0777), 0); }, S_IFDIR },
        { "socket",
            [](const std::string& p) {
                sockaddr_un address {};
                address.sun_family = AF_UNIX;
                // Strictly less, because strcpy also writes the closing zero.
                ASSERT_LT(p.size(), sizeof address.sun_path);
                std::strcpy(address.sun_path, p.c_str());
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                // Binding creates the socket's file, and closing the descriptor leaves it in
                // place.
                ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                ::close(fd);
            },
            S_IFSOCK },
        { "link to /dev/zero",
            [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
            S_IFLNK },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before made, be it a folder or a link; a link is removed itself,
        // not what it leads to.
        std::filesystem::remove_all(m_path);
        c.make(m_path);
        // /dev/zero would gladly deliver 24 bytes, so the refusal has to come from the kind of
        // file and not from a failed read.
        EXPECT_EQ(
            FailureOf(ReadFileStart(m_path, 24)), StoreError { StoreError::Kind::Unreadable });
        EXPECT_EQ(FailureOf(ReplaceFile(m_path, m_record)),
            StoreError { StoreError::Kind::NotRegularFile });
        EXPECT_EQ(ModeOf(m_path) & S_IFMT, c.kind) << "left as it was";
        EXPECT_EQ(Names(), std::vector<std::string> { "date.dat" });
    }
}

// A link is followed: the file it leads to gets the dates, keeps its permissions, and the link
// stays a link; a link to a file not there yet creates it.
TEST_F(AtomicFile, ALinkIsFollowedAndStaysALink)
{
    std::filesystem::create_directory(m_folder / "synced");
    const std::string target = (m_folder / "synced" / "dates").string();
    for (const bool targetExists : { true, false }) {
        SCOPED_TRACE(targetExists ? "link to a file" : "dangling link");
        std::filesystem::remove(m_path);
        std::filesystem::remove(target);
        if (targetExists) {
            std::ofstream(target) << "old";
            ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
        }
        // The target is relative and counts from the link's own folder, not from the working
        // directory of the process.
        ASSERT_EQ(::symlink("synced/dates", m_path.c_str()), 0);
        EXPECT_EQ(FailureOf(ReplaceFile(m_path, m_record)), std::nullopt);
        EXPECT_TRUE(S_ISLNK(ModeOf(m_path)));
        EXPECT_EQ(std::filesystem::read_symlink(m_path), "synced/dates");
        EXPECT_EQ(Contents(target), m_record);
        EXPECT_EQ(*ReadFileStart(m_path, 24), m_record);
        if (targetExists) {
            EXPECT_EQ(ModeOf(target) & 07777, 0604U);
        }
        // Only the target is in its folder, so no temporary was left beside it either.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder / "synced"),
                      std::filesystem::directory_iterator()),
            1);
    }
}

TEST_F(AtomicFile, PermissionsFollowTheUmaskOrTheReplacedFileWithoutSpecialBits)
{
    // The umask belongs to the whole process, so it is remembered here and put back at the end for
    // the tests that follow.
    const mode_t previous = ::umask(022);
    // A new file gets 0666 less the bits of the mask: 027 takes the group's write bit and all the
    // bits of others, leaving 0640.
    for (const auto& [mask, mode] :
        { std::pair<mode_t, mode_t> { 077, 0600 }, { 027, 0640 }, { 002, 0664 } }) {
        SCOPED_TRACE(mask);
        std::filesystem::remove(m_path);
        ::umask(mask);
        EXPECT_EQ(FailureOf(ReplaceFile(m_path, m_record)), std::nullopt);
        EXPECT_EQ(ModeOf(m_path) & 07777, mode);
    }
    ::umask(022);
    std::ofstream(m_path) << "old";
    // All twelve mode bits are set. That 0777 remains, and not 0755, also shows that the umask of
    // 022 is not applied to a file being replaced.
    ASSERT_EQ(::chmod(m_path.c_str(), 06777 | S_ISVTX), 0);
    EXPECT_EQ(FailureOf(ReplaceFile(m_path, m_record)), std::nullopt);
    EXPECT_EQ(ModeOf(m_path) & 07777, 0777U) << "no set-user-id, set-group-id or sticky bit";
    ::umask(previous);
}

// Whether a file may be written is the system's answer for the user who saves.
TEST_F(AtomicFile, AFileTheUserMayNotWriteIsRefusedAndKeptWhole)
{
    // The folder is open to all, so nobody could rename a new file over this one; the refusal must
    // come from the mode of the file itself.
    for (const mode_t mode : { 0444, 0644 }) { // read-only for all; root's own
        SCOPED_TRACE(mode);
        std::filesystem::remove(m_path);
        std::ofstream(m_path) << "old";
        ASSERT_EQ(::chmod(m_path.c_str(), mode), 0);
        bool ran = false;
        const std::optional<std::string> answer = SaveAsNobody(m_path, m_record, ran);
        if (!answer)
            GTEST_SKIP() << "needs root to save as another user";
        ASSERT_TRUE(ran);
        EXPECT_EQ(*answer, Answer({ StoreError::Kind::FileReadOnly }));
        EXPECT_EQ(Contents(m_path), m_old);
        EXPECT_EQ(Names(), std::vector<std::string> { "date.dat" });
    }
}

// A file the user may write, in a folder the user may not, is written in place.
TEST_F(AtomicFile, AWritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    // At 34 bytes it is longer than the 24 of the record, so writing in place must also cut the
    // file.
    std::ofstream(m_path) << "old contents, longer than a record";
    ASSERT_EQ(::chmod(m_path.c_str(), 0666), 0);
    // Root owns the folder, so nobody can no longer create or rename anything in it.
    ASSERT_EQ(::chmod(m_folder.c_str(), 0755), 0);
    const ino_t inode = InodeOf(m_path);
    bool ran = false;
    const std::optional<std::string> answer = SaveAsNobody(m_path, m_record, ran);
    if (!answer)
        GTEST_SKIP() << "needs root to save as another user";
    ASSERT_TRUE(ran);
    EXPECT_EQ(*answer, "saved");
    EXPECT_EQ(Contents(m_path), m_record);
    EXPECT_EQ(InodeOf(m_path), inode) << "the same file";
    EXPECT_EQ(ModeOf(m_path) & 07777, 0666U);

    // With no file left to write into, a folder closed to the user leaves no way to save.
    std::filesystem::remove(m_path);
    EXPECT_EQ(*SaveAsNobody(m_path, m_record, ran), Answer({ StoreError::Kind::FolderReadOnly }));
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

// Saves in place ended at any moment by kill -9 leave the old contents or the new, never a mix;
// a holiday list rewritten so still reads.
TEST_F(AtomicFile, AnInPlaceSaveEndedAnywhereLeavesOldOrNew)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save as another user";
    // The two contents differ in every byte and in length, so saves both grow and shrink the file
    // and any mix of them is recognised.
    const std::vector<std::uint8_t> longer(3000, 'L');
    const std::vector<std::uint8_t> shorter(1000, 's');
    std::ofstream(m_path, std::ios::binary)
        .write(reinterpret_cast<const char*>(longer.data()),
            static_cast<std::streamsize>(longer.size()));
    ASSERT_EQ(::chmod(m_path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(m_folder.c_str(), 0755), 0);
    // A fixed seed gives the same delays on each run, though where in a save the kill lands still
    // depends on the system's timing.
    std::mt19937 random(20261216);
    for (int round = 0; round < 60; ++round) {
        // The child sends one byte once it has become nobody, so that the delay starts counting
        // from its saves and not from its start. If it ends before that, the read gets nothing and
        // the assertion fails instead of waiting forever.
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            (void)!::write(started[1], "x", 1);
            // Runs until killed. Each round goes on with whatever the round before left in the
            // file.
            for (std::uint64_t i = 0;; ++i)
                (void)ReplaceFile(m_path, i % 2 ? longer : shorter);
        }
        ::close(started[1]);
        char go = 0;
        ASSERT_EQ(::read(started[0], &go, 1), 1);
        ::close(started[0]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Neither content holds a line end, so stripping them hides no damage: the 1000 short
        // bytes followed by 2000 line ends come down to the short contents.
        std::vector<std::uint8_t> found = Contents(m_path);
        // A save ended after its one write and before the cut leaves line ends after the new.
        while (!found.empty() && found.back() == '\n')
            found.pop_back();
        ASSERT_TRUE(found == longer || found == shorter)
            << "round " << round << ": " << found.size() << " bytes";
    }
}

// A write in place that fails midway (here at a file size limit, as on a full disk) puts the old
// contents back and says so; a file too large to rewrite in one write is refused untouched.
TEST_F(AtomicFile, AnInPlaceSaveThatFailsKeepsTheOldContents)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save as another user";
    const std::string old = "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
    std::ofstream(m_path) << old;
    ASSERT_EQ(::chmod(m_path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(m_folder.c_str(), 0755), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The limit of 40 bytes lies between the 32 old bytes and the 100 new ones: the write can
        // start but not finish, and there is still room to put the old contents back.
        const rlimit limit { 40, 40 };
        // By default this signal would end the process at the limit; ignored, the write fails with
        // an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        const auto saved = ReplaceFile(m_path, std::vector<std::uint8_t>(100, 'n'));
        ::_exit(
            FailureOf(saved) == StoreError { StoreError::Kind::CannotWrite, { "File too large" } }
                ? 0
                : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "could not become nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure reported";
    const std::vector<std::uint8_t> expected(old.begin(), old.end());
    EXPECT_EQ(Contents(m_path), expected);

    bool ran = false;
    // 5000 bytes are refused here, where the 3000 of the test above are accepted. In a folder the
    // user may write to, size is no such obstacle.
    const auto large = SaveAsNobody(m_path, std::vector<std::uint8_t>(5000, 'n'), ran);
    ASSERT_TRUE(large && ran);
    EXPECT_EQ(*large, Answer({ StoreError::Kind::TooLargeToRewriteInPlace }));
    EXPECT_EQ(Contents(m_path), expected);
}

// On a full disk the room is asked for before anything is written: the file stays as it was.
TEST_F(AtomicFile, AnInPlaceSaveOnAFullDiskChangesNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a small file system";
    const std::filesystem::path disk = m_folder / "disk";
    std::filesystem::create_directory(disk);
    // Mode 0755 closes the new file system's top folder to nobody, so the save has to go in place.
    if (::mount("velmora-test", disk.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        GTEST_SKIP() << "cannot mount a file system here";
    const std::string path = (disk / "date.dat").string();
    std::ofstream(path).close(); // empty: the new contents need room the old did not
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    {
        // The flush after each block brings a full disk to light, and the next write then ends the
        // loop. The block scope closes the file, as an open one would keep the file system from
        // being unmounted.
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    bool ran = false;
    const auto answer = SaveAsNobody(path, m_record, ran);
    // Read before unmounting, since the file vanishes with its file system. The assertions wait
    // until after it, so a failing one cannot leave the mount behind in the folder to be removed.
    const std::vector<std::uint8_t> after = Contents(path);
    ::umount(disk.c_str());
    ASSERT_TRUE(answer && ran);
    EXPECT_EQ(*answer, Answer({ StoreError::Kind::NoRoom, { "No space left on device" } }));
    EXPECT_TRUE(after.empty());
}

// A save removes what earlier saves ended midway left behind, and nothing else.
TEST_F(AtomicFile, ASaveRemovesStaleTemporariesOfItsOwnOnly)
{
    // Makes a file and sets its access and modification times back by the given age, so that an
    // old leftover needs no waiting.
    const auto make = [this](const char* name, int ageSeconds) {
        const std::string path = (m_folder / name).string();
        std::ofstream(path) << "x";
        const timespec times[2]
            = { { std::time(nullptr) - ageSeconds, 0 }, { std::time(nullptr) - ageSeconds, 0 } };
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    make("date.dat.velmora-a1B2c3", 3600);  // a save's, ended long ago
    make("date.dat.velmora-d4E5f6", 0);     // a save's, maybe still running
    // Seven characters follow the dash, where the names of the two temporaries above have six.
    make("date.dat.velmora-long123", 3600); // not a name a save gives
    make("date.dat.backup", 3600);
    make("other.dat.velmora-a1B2c3", 3600);
    EXPECT_EQ(FailureOf(ReplaceFile(m_path, m_record)), std::nullopt);
    // Of the five files made, only the hour-old temporary of date.dat is gone; the fresh one
    // stays, and so does the old one that belongs to other.dat.
    EXPECT_EQ(Names(),
        (std::vector<std::string> { "date.dat", "date.dat.backup", "date.dat.velmora-d4E5f6",
            "date.dat.velmora-long123", "other.dat.velmora-a1B2c3" }));
}

} // namespace
