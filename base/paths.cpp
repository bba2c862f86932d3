#include "paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace paths {

namespace {

// An environment variable's bytes; empty when it is not set.
std::filesystem::path Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path Home()
{
    if (std::filesystem::path home = Variable("HOME"); !home.empty())
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
        return user->pw_dir;
    return "/";
}

// An XDG folder: the variable when it names an absolute path (a relative one is to be ignored),
// else the default below the home folder.
std::filesystem::path XdgFolder(const char* variable, const char* belowHome)
{
    std::filesystem::path folder = Variable(variable);
    return folder.is_absolute() ? folder : Home() / belowHome;
}

// Where the running program is installed: the folder above its own, or above libexec/velmora
// for the programs that lie there. In the build tree the commands lie in bin and the window
// program in libexec/velmora as they are installed, and tests and benchmarks in folders of their
// own beside them.
std::filesystem::path Prefix()
{
    std::error_code error;
    const std::filesystem::path folder
        = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path programs = VELMORA_PROGRAM_FOLDER;
    const std::vector<std::filesystem::path> parts(programs.begin(), programs.end());
    std::filesystem::path rest = folder;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (rest.filename() != *part)
            return folder.parent_path();
        rest = rest.parent_path();
    }
    return rest;
}

} // namespace

std::filesystem::path DataFolder()
{
    if (std::filesystem::path chosen = Variable("VELMORA_HOME"); !chosen.empty())
        return chosen;
    return XdgFolder("XDG_DATA_HOME", ".local/share") / "velmora";
}

std::filesystem::path DateFile()
{
    return DataFolder() / kDateFileName;
}

std::filesystem::path HolidayFile()
{
    return DataFolder() / kHolidayFileName;
}

std::filesystem::path SettingsFile()
{
    if (!Variable("VELMORA_HOME").empty())
        return DataFolder() / kSettingsFileName;
    return XdgFolder("XDG_CONFIG_HOME", ".config") / "velmora" / kSettingsFileName;
}

std::filesystem::path InstalledData(std::string_view name)
{
    return Prefix() / VELMORA_DATA_FOLDER / name;
}

std::filesystem::path InstalledProgram(std::string_view name)
{
    return Prefix() / VELMORA_PROGRAM_FOLDER / name;
}

} // namespace paths
