#include "settings_file.h"

#include "atomic_file.h"
#include "open_folder.h"
#include "paths.h"

#include <QFile>
#include <QLockFile>
#include <QSettings>

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace settings_file {

namespace {

// More than any settings file the program writes.
constexpr std::size_t kMostBytes = 1 << 16;
// QSettings' lock beside the file, and the length of the letters QSaveFile ends its temporaries'
// names with, after a dot.
constexpr const char* kLockSuffix = ".lock";
constexpr std::size_t kTemporaryLetters = 6;

bool IsTemporaryOf(const std::string& name, const std::string& entry)
{
    if (entry.size() != name.size() + 1 + kTemporaryLetters || entry.compare(0, name.size(), name)
        || entry[name.size()] != '.')
        return false;
    for (std::size_t i = name.size() + 1; i < entry.size(); ++i) {
        const char letter = entry[i];
        if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')))
            return false;
    }
    return true;
}

// Removes QSaveFile's temporaries of the file made since the time given: regular, the user's own.
void RemoveTemporariesSince(
    const OpenFolder& folder, const std::string& name, const timespec& since)
{
    const int fd = ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!entries) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status
        { };
        if (IsTemporaryOf(name, entry->d_name)
            && ::fstatat(::dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
            && (status.st_mtim.tv_sec > since.tv_sec
                || (status.st_mtim.tv_sec == since.tv_sec
                    && status.st_mtim.tv_nsec >= since.tv_nsec)))
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace

// The "key=value" lines; the section line and anything else are passed over. A value QSettings
// wrote in quotes (one with a comma) is taken without them.
Values Read()
{
    Values values;
    const auto text = ReadFileText(paths::SettingsFile().string(), kMostBytes);
    if (!text)
        return values;
    for (const QByteArray& line : QByteArray::fromStdString(*text).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || line.startsWith('['))
            continue;
        QByteArray value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        values[QString::fromUtf8(line.left(equals).trimmed())] = QString::fromUtf8(value);
    }
    return values;
}

// Through the folder held open: QSettings takes a path as text, which a folder named in other
// bytes than UTF-8 cannot be given as.
bool Write(const Values& changed)
{
    const std::filesystem::path file = paths::SettingsFile();
    std::error_code ignored; // a folder that cannot be made fails the write
    std::filesystem::create_directories(file.parent_path(), ignored);
    const OpenFolder folder(file.parent_path().string());
    const std::string name = file.filename().string();
    struct stat status
    { };
    if (!folder
        || (::fstatat(folder.Fd(), name.c_str(), &status, 0) == 0 && !S_ISREG(status.st_mode)))
        return false; // QSettings would wait on a FIFO
    QSettings settings(QFile::decodeName(folder.PathOf(name).c_str()), QSettings::IniFormat);
    for (const auto& [key, value] : changed)
        settings.setValue(key, value);
    settings.sync();
    // A file it could not read all of is written all the same.
    return settings.status() != QSettings::AccessError;
}

void RemoveLeftovers()
{
    const std::filesystem::path file = paths::SettingsFile();
    RemoveStaleTemporaries(file.string());
    const OpenFolder folder(file.parent_path().string());
    const std::string name = file.filename().string();
    const std::string lockName = name + kLockSuffix;
    struct stat locked
    { };
    if (!folder || ::fstatat(folder.Fd(), lockName.c_str(), &locked, AT_SYMLINK_NOFOLLOW) != 0)
        return; // no write ended midway
    // A lock that QLockFile takes is one whose holder is gone; while it is held no write is under
    // way, and the temporaries made since the lock file are those of the write that was ended.
    QLockFile lock(QFile::decodeName(folder.PathOf(lockName).c_str()));
    if (!lock.tryLock(0))
        return;
    RemoveTemporariesSince(folder, name, locked.st_mtim);
    lock.unlock();
}

} // namespace settings_file
