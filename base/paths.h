#pragma once

#include <filesystem>
#include <string_view>

// Where the program's files live, for the window, the commands and the tests alike. Folders from
// the environment are taken as the bytes it gives: a folder's name need not be UTF-8. Each path
// is worked out when asked for, from the environment as it is then; a relative $VELMORA_HOME
// stands for a folder below the current one.
namespace paths {

inline constexpr const char* kDateFileName = "date.dat";
inline constexpr const char* kHolidayFileName = "holidays.ics";
inline constexpr const char* kSettingsFileName = "velmora.conf";
inline constexpr const char* kReadmeFileName = "readme.rtf";

// The user's data folder: $VELMORA_HOME if set, else $XDG_DATA_HOME/velmora, else
// ~/.local/share/velmora.
std::filesystem::path DataFolder();
// The saved dates and the holiday list, in the data folder.
std::filesystem::path DateFile();
std::filesystem::path HolidayFile();
// The choices kept between starts: beside the dates when $VELMORA_HOME is set, else in
// $XDG_CONFIG_HOME/velmora, else in ~/.config/velmora.
std::filesystem::path SettingsFile();

// A file that comes with the program (the read-me), from the share/velmora folder of where the
// running program is installed; the build tree is laid out the same way.
std::filesystem::path InstalledData(std::string_view name);
// One of the program's own programs (the window program, the holiday module), from the
// libexec/velmora folder of where the running program is installed.
std::filesystem::path InstalledProgram(std::string_view name);

} // namespace paths
