// The holiday module through its C interface, run in a process of its own: a file's days and what
// it passes over, and every way a module can be unusable reported in a line, never followed into
// a crash of the command.
#include "holiday_days.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// ReadHolidayFile takes this as its translator; texts come back unchanged, so the tests can
// compare messages with their English wording.
const char* AsWritten(const char* text)
{
    return text;
}

// Read in binary, so that a library's bytes stay as they are. A file that cannot be opened gives
// an empty string, which the caller's size check catches.
std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The end of what the loader maps of a library: its loadable segments' last byte in the file.
std::size_t MappedEnd(const std::string& library)
{
    // Copied out with memcpy because a string's bytes need not be aligned for an ELF structure.
    // The caller must have made sure that the library is longer than this header.
    Elf64_Ehdr header;
    std::memcpy(&header, library.data(), sizeof header);
    std::size_t end = 0;
    for (int index = 0; index < header.e_phnum; ++index) {
        Elf64_Phdr segment;
        std::memcpy(
            &segment, library.data() + header.e_phoff + index * sizeof segment, sizeof segment);
        // p_filesz and not p_memsz, since zero-filled data takes no room in the file. A segment at
        // offset 8192 with 768 bytes in the file ends at 8960.
        if (segment.p_type == PT_LOAD)
            end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

class HolidayModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the six X's, so this must be an array and not a
        // pointer to a literal.
        char folder[] = "/tmp/velmora-module-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    static HolidayFileRead Read(const fs::path& module, const char* file = "company_calendar.ics")
    {
        return ReadHolidayFile(std::string(VELMORA_TEST_DATA) + "/" + file, module, AsWritten);
    }

    fs::path m_folder;
};

TEST_F(HolidayModule, GivesTheDaysAndALineForEachKindPassedOver)
{
    const HolidayFileRead read = Read(VELMORA_MODULE);
    ASSERT_TRUE(std::holds_alternative<HolidayFile>(read));
    const HolidayFile& file = std::get<HolidayFile>(read);
    for (const calendar::CivilDate day : { calendar::CivilDate { 2026, 12, 28 }, { 2026, 12, 29 },
             { 2026, 12, 18 }, { 2026, 6, 15 } }) {
        SCOPED_TRACE(std::to_string(day.month) + "/" + std::to_string(day.day));
        EXPECT_TRUE(std::binary_search(file.days.begin(), file.days.end(),
            calendar::SerialFromCivil(day.year, day.month, day.day)));
    }
    // 15 June is found for 2026 above and must be missing for 2027: a date the yearly rule excepts
    // is left out.
    EXPECT_FALSE(std::binary_search(
        file.days.begin(), file.days.end(), calendar::SerialFromCivil(2027, 6, 15)))
        << "an exception of the yearly rule";
    // The binary searches above mean something only on sorted days, so the order is checked too.
    EXPECT_TRUE(std::is_sorted(file.days.begin(), file.days.end()));
    EXPECT_EQ(file.passedOver,
        std::vector<std::string> { "Passed over, repeating without end more often than yearly: 1 "
                                   "(event 5 (Weekly stand-up))" });

    // The module works here and only the file is at fault, so the answer is a HolidayFileProblem,
    // not a HolidayModuleProblem.
    const HolidayFileRead notCalendar = Read(VELMORA_MODULE, "not_a_calendar.ics");
    ASSERT_TRUE(std::holds_alternative<HolidayFileProblem>(notCalendar));
    EXPECT_EQ(std::get<HolidayFileProblem>(notCalendar).text,
        std::string(VELMORA_TEST_DATA)
            + "/not_a_calendar.ics is not an iCalendar file: it does not "
              "start with BEGIN:VCALENDAR.");
}

// Missing, damaged, of another interface or crashing: each is named as what it is.
TEST_F(HolidayModule, OneThatCannotBeUsedIsReportedNeverFollowed)
{
    const std::string module = Bytes(VELMORA_MODULE);
    ASSERT_GT(module.size(), sizeof(Elf64_Ehdr));
    // The cuts are measured from the end of the mapped part, not of the file: a library may end in
    // sections that are not loaded, and losing only those need not stop it from loading.
    const std::size_t mapped = MappedEnd(module);
    std::string headersFlipped = module;
    Elf64_Ehdr header;
    std::memcpy(&header, module.data(), sizeof header);
    // Turns over every bit of the program header table, 0x01 becoming 0xFE, but leaves the ELF
    // header as it is, so the damage shows only once the segments are read.
    for (std::size_t at = header.e_phoff; at < header.e_phoff + header.e_phnum * sizeof(Elf64_Phdr);
         ++at)
        headersFlipped[at] = static_cast<char>(~headersFlipped[at]);

    struct Case
    {
        const char* name;
        std::string bytes;    // the module's file; none for a module that is not there
        fs::path built = {};  // or a module built as it is
        std::string why = ""; // the start of the reason given; any reason when empty
    };
    const Case cases[] = {
        { "not there", {}, {}, "cannot open shared object file" },
        { "empty", "", {}, "file too short" },
        { "a text", std::string(1024, 'x'), {}, "invalid ELF header" },
        { "cut within its first page", module.substr(0, 4096) },
        { "cut within what the loader maps", module.substr(0, mapped / 2) },
        { "cut at a quarter of what the loader maps", module.substr(0, mapped / 4) },
        { "program headers flipped", headersFlipped },
        { "of the old C++ signature", {}, VELMORA_OLD_SIGNATURE_MODULE,
            "it is made for another version of velmora: it names no interface version" },
        { "of a later interface", {}, VELMORA_OTHER_INTERFACE_MODULE,
            "it is made for another version of velmora: its interface is 2, not 1" },
        { "crashing", {}, VELMORA_CRASHING_MODULE, "it crashed (Segmentation fault)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = c.built;
        // A case without a built module gets a folder named after it, so no case writes over
        // another's file. For "not there" nothing is written, not even the folder.
        if (file.empty()) {
            file = m_folder / c.name / "velmora-holidays.so";
            if (std::string(c.name) != "not there")
                Write(file, c.bytes);
        }
        const HolidayFileRead read = Read(file);
        ASSERT_TRUE(std::holds_alternative<HolidayModuleProblem>(read));
        const std::string& why = std::get<HolidayModuleProblem>(read).text;
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
        // Only the start is compared, since the loader's own wording may follow it. With an empty
        // expectation both sides are empty, and just the two checks above count.
        EXPECT_EQ(why.substr(0, c.why.size()), c.why) << why;
    }
}

using testing_program::Ran;
using testing_program::RunProgram;

// The installed command with an unusable module beside it: one line that says so, exit status 3,
// no usage text and no crash.
TEST_F(HolidayModule, TheCommandSaysSoInOneLine)
{
    // The program is copied into a tree of its own, with the module's place under libexec beside
    // bin. The expected message names that place, so the copy has to look there.
    const fs::path program = m_folder / "bin/velmora";
    fs::create_directories(program.parent_path());
    fs::copy_file(VELMORA_PROGRAM, program);
    const fs::path installed = m_folder / "libexec/velmora/velmora-holidays.so";
    const std::string start
        = "velmora: the holiday module " + installed.string() + " cannot be used: ";
    struct Case
    {
        const char* name;
        const char* module; // copied into its place; none for a module that is not there
        const char* why;
    };
    const Case cases[] = {
        { "not there", nullptr, "cannot open shared object file: No such file or directory\n" },
        { "of a later interface", VELMORA_OTHER_INTERFACE_MODULE,
            "it is made for another version of velmora: its interface is 2, not 1\n" },
        { "crashing", VELMORA_CRASHING_MODULE, "it crashed (Segmentation fault)\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // By default copy_file refuses to replace a file, so the last case's module goes first.
        // Removing a file that is not there is no error.
        fs::remove(installed);
        if (c.module) {
            fs::create_directories(installed.parent_path());
            fs::copy_file(c.module, installed);
        }
        const Ran ran = RunProgram(program,
            { "diff", "2026-12-21", "2026-12-31", "--holidays",
                VELMORA_TEST_DATA "/company_calendar.ics" },
            m_folder);
        // WEXITSTATUS has a meaning only after a normal exit, so this must come first. It also
        // fails if the module's crash takes the command with it.
        ASSERT_TRUE(WIFEXITED(ran.status)) << "ended by a signal";
        EXPECT_EQ(WEXITSTATUS(ran.status), 3);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, start + c.why);
    }
    fs::copy_file(VELMORA_MODULE, installed, fs::copy_options::overwrite_existing);
    // With a working module in the same place, the four days counted from 24 December are 25, 26,
    // 27 and 30, as 28 and 29 are in the calendar.
    const Ran working = RunProgram(program,
        { "step", "2026-12-24", "+4", "--holidays", VELMORA_TEST_DATA "/company_calendar.ics" },
        m_folder);
    EXPECT_EQ(working.status, 0);
    EXPECT_EQ(working.out, "2026-12-30\n");
    EXPECT_EQ(working.err,
        "velmora: " VELMORA_TEST_DATA "/company_calendar.ics: Passed over, repeating without end "
        "more often than yearly: 1 (event 5 (Weekly stand-up))\n");
}

} // namespace
