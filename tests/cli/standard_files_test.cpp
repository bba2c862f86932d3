// The built command with its standard files as a shell or a service may hand them over: output
// that cannot be written is said and ends with status 5, never reported as success; a pipe no
// longer read ends it quietly; input that cannot be read is said with its reason.
#include "exit_status.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_program::Ran;
using testing_program::RunProgram;
using testing_program::Standard;

class StandardFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::path(::testing::TempDir())
            / ("velmora-standard-files-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // A file of dates, a line each.
    std::string Dates(int count) const
    {
        const fs::path path = m_folder / "dates";
        std::ofstream file(path);
        for (int i = 0; i < count; ++i)
            file << "2026-12-16\n";
        return path.string();
    }

    fs::path m_folder;
};

const std::string kFullDisk = "velmora: write error: No space left on device\n";

// Every command, and the help, to a full disk: said in one line, exit status 5.
TEST_F(StandardFiles, OutputToAFullDiskIsAnError)
{
    const std::string dates = Dates(100000); // more than any buffer holds
    struct Case
    {
        const char* name;
        std::vector<std::string> words;
        std::string in;
    };
    const Case cases[] = {
        { "diff", { "diff", "2005-03-15", "2006-03-10" }, "/dev/null" },
        { "diff as JSON", { "diff", "2005-03-15", "2006-03-10", "--json" }, "/dev/null" },
        { "step", { "step", "2005-03-15", "-2w" }, "/dev/null" },
        { "help", { "--help" }, "/dev/null" },
        { "version", { "--version" }, "/dev/null" },
        { "a stream", { "step", "-", "1" }, dates },
        { "a place's holidays", { "holidays", "DE-BY", "2027" }, "/dev/null" },
        { "the places", { "holidays", "--list" }, "/dev/null" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = RunProgram(
            VELMORA_PROGRAM, c.words, m_folder, Standard::Of(c.in), Standard::Of("/dev/full"));
        EXPECT_TRUE(ran.Exited(kCannotReadWrite)) << ran.status;
        EXPECT_EQ(ran.err, kFullDisk);
    }
}

// A standard output closed by whoever started the program is no place to write to; a pipe whose
// reader has gone ends the program quietly, by the signal or by the error it gives.
TEST_F(StandardFiles, ClosedOutputsAndPipes)
{
    const Ran closed = RunProgram(VELMORA_PROGRAM, { "step", "2026-12-16", "1" }, m_folder,
        Standard::Of("/dev/null"), { Standard::Kind::Closed });
    EXPECT_TRUE(closed.Exited(kCannotReadWrite)) << closed.status;
    EXPECT_EQ(closed.err, "velmora: write error: Bad file descriptor\n");

    const std::string dates = Dates(100000);
    const Ran signalled = RunProgram(VELMORA_PROGRAM, { "step", "-", "1" }, m_folder,
        Standard::Of(dates), { Standard::Kind::UnreadPipe });
    EXPECT_TRUE(WIFSIGNALED(signalled.status) && WTERMSIG(signalled.status) == SIGPIPE)
        << signalled.status;
    EXPECT_EQ(signalled.err, "");

    const Ran ignoring = RunProgram(VELMORA_PROGRAM, { "step", "-", "1" }, m_folder,
        Standard::Of(dates), { Standard::Kind::UnreadPipe }, true);
    EXPECT_TRUE(ignoring.Exited(kCannotReadWrite)) << ignoring.status;
    EXPECT_EQ(ignoring.err, "") << "a pipe no longer read is no news";
}

// Input that cannot be read is not taken for its end.
TEST_F(StandardFiles, InputThatCannotBeReadIsAnError)
{
    struct Case
    {
        const char* name;
        Standard in;
        std::string err;
    };
    const Case cases[] = {
        { "a folder", Standard::Of(m_folder.string()),
            "velmora: standard input: Is a directory\n" },
        { "closed", { Standard::Kind::Closed }, "velmora: standard input: Bad file descriptor\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = RunProgram(VELMORA_PROGRAM, { "diff", "2026-01-01", "-" }, m_folder, c.in);
        EXPECT_TRUE(ran.Exited(kCannotReadWrite)) << ran.status;
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, c.err);
    }
    const Ran empty = RunProgram(VELMORA_PROGRAM, { "diff", "2026-01-01", "-" }, m_folder);
    EXPECT_TRUE(empty.Exited(kDone)) << "an empty input is no error";
}

} // namespace
