// Where the program's files live: the folders the environment names, taken as its bytes, and the
// installed files found from the running program.
#include "paths.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kVariables[] = { "VELMORA_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME" };

// Sets the variables for its lifetime, the others of kVariables unset; puts them back after.
class Environment
{
public:
    explicit Environment(const std::map<std::string, std::string>& values)
    {
        for (const char* name : kVariables) {
            if (const char* value = std::getenv(name))
                m_before[name] = value;
            ::unsetenv(name);
        }
        for (const auto& [name, value] : values)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    ~Environment()
    {
        for (const char* name : kVariables) {
            const auto before = m_before.find(name);
            if (before == m_before.end())
                ::unsetenv(name);
            else
                ::setenv(name, before->second.c_str(), 1);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::map<std::string, std::string> m_before;
};

TEST(Paths, FollowTheEnvironmentByItsBytes)
{
    const std::string odd = "/tmp/f\xff\xfe"; // no UTF-8
    struct Case
    {
        const char* name;
        std::map<std::string, std::string> environment;
        std::string data;     // the data folder
        std::string settings; // the settings file
    };
    const Case cases[] = {
        { "VELMORA_HOME", { { "VELMORA_HOME", "/v" }, { "XDG_DATA_HOME", "/x" }, { "HOME", "/h" } },
            "/v", "/v/velmora.conf" },
        { "a relative VELMORA_HOME", { { "VELMORA_HOME", "." }, { "HOME", "/h" } }, ".",
            "./velmora.conf" },
        { "an empty VELMORA_HOME", { { "VELMORA_HOME", "" }, { "HOME", "/h" } },
            "/h/.local/share/velmora", "/h/.config/velmora/velmora.conf" },
        { "XDG folders",
            { { "XDG_DATA_HOME", "/d" }, { "XDG_CONFIG_HOME", "/c" }, { "HOME", "/h" } },
            "/d/velmora", "/c/velmora/velmora.conf" },
        { "relative XDG folders",
            { { "XDG_DATA_HOME", "d" }, { "XDG_CONFIG_HOME", "c" }, { "HOME", "/h" } },
            "/h/.local/share/velmora", "/h/.config/velmora/velmora.conf" },
        { "VELMORA_HOME in other bytes", { { "VELMORA_HOME", odd } }, odd, odd + "/velmora.conf" },
        { "XDG folders in other bytes",
            { { "XDG_DATA_HOME", odd + "d" }, { "XDG_CONFIG_HOME", odd + "c" }, { "HOME", "/h" } },
            odd + "d/velmora", odd + "c/velmora/velmora.conf" },
        { "HOME in other bytes", { { "HOME", odd } }, odd + "/.local/share/velmora",
            odd + "/.config/velmora/velmora.conf" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Environment environment(c.environment);
        EXPECT_EQ(paths::DataFolder().string(), c.data);
        EXPECT_EQ(paths::DateFile().string(), c.data + "/date.dat");
        EXPECT_EQ(paths::HolidayFile().string(), c.data + "/holidays.ics");
        EXPECT_EQ(paths::SettingsFile().string(), c.settings);
    }
}

TEST(Paths, WithoutHomeTakeTheUsersFolder)
{
    const Environment environment({});
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(paths::DataFolder(), fs::path(user->pw_dir) / ".local/share/velmora");
}

// The build tree is laid out as the installed files are: a program in a folder of its own beside
// bin finds them as an installed one does.
TEST(Paths, FindTheInstalledFilesFromTheRunningProgram)
{
    const fs::path tree = fs::canonical(VELMORA_BUILD_TREE);
    EXPECT_EQ(
        paths::InstalledData("readme.rtf").lexically_normal(), tree / "share/velmora/readme.rtf");
    EXPECT_TRUE(fs::is_regular_file(paths::InstalledData("readme.rtf")));
    EXPECT_EQ(paths::InstalledProgram("velmora-window").lexically_normal(),
        tree / "libexec/velmora/velmora-window");
}

} // namespace
