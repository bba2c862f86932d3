#include "archive.h"
#include "date_file.h"
#include "save_date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

TEST(Archive, WritesStatusThenDateLittleEndianAndReadsThemBack)
{
    CSaveDate save;
    save.m_dtDate1 = COleDateTime(2006, 1, 1, 0, 0, 0);
    save.m_dtDate2 = TodayMarker();
    CArchive out(CArchive::store);
    save.Serialize(out);
    const std::vector<std::uint8_t> expected = { 0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xE7, 0xE2, 0x40, 0,
        0, 0, 0, 0, 0, 0, 0, 0xA0, 0x44, 0xEA, 0xC0 };
    EXPECT_EQ(out.Bytes(), expected);

    std::vector<std::uint8_t> odd = expected;
    odd[0] = 7; // any status passes through as it is
    CArchive in(CArchive::load, odd);
    CSaveDate get;
    get.Serialize(in);
    EXPECT_EQ(get.m_dtDate1.m_status, 7);
    EXPECT_EQ(get.m_dtDate1.m_dt, 38718.0);
    EXPECT_TRUE(IsTodayMarker(get.m_dtDate2));
    EXPECT_EQ(ProblemWith(get), "the 1st date is marked as not valid");
}

TEST(Archive, ReadingPastTheEndRaisesTheEndOfFileError)
{
    for (const std::size_t size : { 0U, 11U, 12U, 23U }) {
        SCOPED_TRACE(size);
        CArchive in(CArchive::load, std::vector<std::uint8_t>(size));
        CSaveDate get;
        EXPECT_THROW(get.Serialize(in), CArchiveException);
    }
}

TEST(TodayMarker, IsAnyTimeOf14September1752)
{
    EXPECT_EQ(static_cast<DATE>(TodayMarker()), -53797.0);
    EXPECT_TRUE(IsTodayMarker(COleDateTime(1752, 9, 14, 23, 59, 0)));
    EXPECT_FALSE(IsTodayMarker(COleDateTime(1752, 9, 15, 0, 0, 0)));
    COleDateTime invalid = TodayMarker();
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(IsTodayMarker(invalid));
}

class DateFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path()
            / ("velmora-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        m_path = (m_folder / "date.dat").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
    std::string m_path;
};

TEST_F(DateFile, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    std::ofstream(m_path) << "old contents, longer than the new";
    ASSERT_EQ(::chmod(m_path.c_str(), 0640), 0);
    const std::vector<std::uint8_t> bytes = { 1, 2, 3 };
    EXPECT_EQ(ReplaceFile(m_path, bytes), std::nullopt);
    EXPECT_EQ(ReadFileStart(m_path, 24), bytes);
    struct stat status
    { };
    ASSERT_EQ(::stat(m_path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640U);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder),
                  std::filesystem::directory_iterator()),
        1);
}

TEST_F(DateFile, ReadsOnlyTheStartAndNothingOfAMissingFile)
{
    EXPECT_EQ(ReadFileStart(m_path, 24), std::nullopt);
    std::ofstream(m_path) << std::string(30, 'x');
    EXPECT_EQ(ReadFileStart(m_path, 24)->size(), 24U);
}

} // namespace
