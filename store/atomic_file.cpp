#include "atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// A save's own file beside the saved one is named after it with this and six characters.
constexpr const char* kTemporaryTag = ".velmora-";
constexpr std::size_t kTemporaryRandomLength = 6;
// A temporary file this old belongs to no save still running: one that was ended midway.
constexpr std::time_t kStaleSeconds = 60;
constexpr int kMostLinks = 40; // as the system's own limit on links in a row

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes it, reporting a failed close (the last chance to hear of a failed write).
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What went wrong, with the system's reason.
StoreError Failure(StoreError::Kind kind)
{
    return { kind, { std::strerror(errno) } };
}

// The path that a chain of symbolic links leads to, the path itself when it is no link, also
// when what the last link names does not exist. Nothing when the chain does not end.
std::optional<std::string> FollowLinks(std::string path)
{
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat status
        { };
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return path;
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : DirectoryOf(path) + '/' + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

using Pieces = std::span<const std::string_view>;

// The pieces one after the other from the file's start, as many in a call as the system takes.
bool WriteAll(int fd, Pieces pieces)
{
    std::vector<iovec> rest;
    rest.reserve(pieces.size());
    for (const std::string_view piece : pieces) {
        if (!piece.empty())
            rest.push_back({ const_cast<char*>(piece.data()), piece.size() });
    }
    off_t offset = 0;
    for (std::size_t first = 0; first < rest.size();) {
        const int count = static_cast<int>(std::min<std::size_t>(rest.size() - first, IOV_MAX));
        ssize_t n = ::pwritev(fd, &rest[first], count, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        offset += n;
        // Past what was written: the pieces done, then into the one written in part.
        for (; first < rest.size() && static_cast<std::size_t>(n) >= rest[first].iov_len; ++first)
            n -= static_cast<ssize_t>(rest[first].iov_len);
        if (n > 0) {
            rest[first].iov_base = static_cast<char*>(rest[first].iov_base) + n;
            rest[first].iov_len -= static_cast<std::size_t>(n);
        }
    }
    return true;
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string RandomSuffix()
{
    static constexpr char kLetters[]
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(kTemporaryRandomLength, ' ');
    for (char& letter : suffix)
        letter = kLetters[pick(device)];
    return suffix;
}

// Removes the temporary files of saves of this file that were ended midway: named as this
// program names them, regular, the running user's, and older than any save takes.
void RemoveStaleTemporaries(const std::string& directory, const std::string& name)
{
    DIR* folder = ::opendir(directory.c_str());
    if (!folder)
        return;
    const std::string prefix = name + kTemporaryTag;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string entryName = entry->d_name;
        if (entryName.size() != prefix.size() + kTemporaryRandomLength
            || entryName.compare(0, prefix.size(), prefix) != 0)
            continue;
        struct stat status
        { };
        if (::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
            && now - status.st_mtime > kStaleSeconds)
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

bool SyncFolder(const std::string& directory)
{
    const FileDescriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.valid() && ::fsync(folder.get()) == 0;
}

// For a file in a folder the user may not write to, where no new file can be made: the new
// contents over the old. A process that is ended stops a write between two pages, so only a file
// whose old and new contents each fit in one page is written so, in one write that covers the
// old contents whole (padded with line ends, cut after). The room is reserved first, and the old
// contents are put back when the write fails all the same: the file is either old or new.
StoreResult<> WriteInPlace(const std::string& path, Pieces pieces)
{
    FileDescriptor file(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat status
    { };
    if (!file.valid() || ::fstat(file.get(), &status) != 0)
        return Failure(StoreError::Kind::CannotWrite);
    if (!S_ISREG(status.st_mode))
        return StoreError { StoreError::Kind::NotRegularFile };
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto oldSize = static_cast<std::size_t>(status.st_size);
    std::size_t size = 0;
    for (const std::string_view piece : pieces)
        size += piece.size();
    if (size > page || oldSize > page)
        return StoreError { StoreError::Kind::TooLargeToRewriteInPlace };
    std::vector<std::uint8_t> old(oldSize);
    if (::pread(file.get(), old.data(), old.size(), 0) != static_cast<ssize_t>(old.size()))
        return Failure(StoreError::Kind::CannotReadBack);
    std::string padded;
    for (const std::string_view piece : pieces)
        padded += piece;
    padded.resize(std::max(size, old.size()), '\n');
    if (::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(padded.size())) != 0
        && errno != EOPNOTSUPP)
        return Failure(StoreError::Kind::NoRoom);
    const std::string_view whole = padded;
    if (!WriteAll(file.get(), Pieces(&whole, 1))) {
        StoreError error = Failure(StoreError::Kind::CannotWrite);
        if (::pwrite(file.get(), old.data(), old.size(), 0) != static_cast<ssize_t>(old.size())
            || ::ftruncate(file.get(), static_cast<off_t>(old.size())) != 0)
            error.kind = StoreError::Kind::CannotWriteNorRestore;
        return error;
    }
    if (::ftruncate(file.get(), static_cast<off_t>(size)) != 0 || ::fsync(file.get()) != 0
        || !file.Close())
        return Failure(StoreError::Kind::CannotWrite);
    return {};
}

// A new file beside the old, unnamed until it is whole where the file system allows it, then
// renamed over the old one. keepMode: the permissions of the file it replaces, if any.
StoreResult<> WriteBeside(const std::string& path, Pieces pieces, std::optional<mode_t> keepMode)
{
    const std::string directory = DirectoryOf(path);
    std::string temporary;
    int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    std::optional<mode_t> mode = keepMode; // an unnamed file is made with what the umask allows
    if (!unnamed) {
        temporary = path + kTemporaryTag + "XXXXXX";
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return Failure(StoreError::Kind::CannotCreateBeside);
        mode = keepMode.value_or(0666 & ~CurrentUmask());
    }
    FileDescriptor file(fd);
    const auto fail = [&temporary](StoreError::Kind kind) {
        StoreError error = Failure(kind);
        if (!temporary.empty())
            ::unlink(temporary.c_str()); // the old file stays as it was
        return error;
    };
    if (!WriteAll(file.get(), pieces) || (mode && ::fchmod(file.get(), *mode) != 0)
        || ::fsync(file.get()) != 0)
        return fail(StoreError::Kind::CannotWrite);
    if (unnamed) {
        // Named only for the moment before the rename.
        const std::string self = "/proc/self/fd/" + std::to_string(file.get());
        int linked = 0;
        do {
            temporary = path + kTemporaryTag + RandomSuffix();
            linked
                = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW);
        } while (linked != 0 && errno == EEXIST);
        if (linked != 0) {
            temporary.clear();
            return fail(StoreError::Kind::CannotCreateBeside);
        }
    }
    if (!file.Close())
        return fail(StoreError::Kind::CannotWrite);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(StoreError::Kind::CannotReplace);
    if (!SyncFolder(directory))
        return Failure(StoreError::Kind::CannotMakeLast);
    return {};
}

template<typename Bytes> StoreResult<Bytes> ReadStart(const std::string& path, std::size_t count)
{
    // Not blocking: a FIFO would wait for a writer before the check below could refuse it.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status
    { };
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return StoreError { StoreError::Kind::Unreadable };
    // No more room than the file takes: a large limit costs nothing for a small file.
    Bytes bytes(std::min(count, static_cast<std::size_t>(status.st_size)), 0);
    std::size_t read = 0;
    while (read < bytes.size()) {
        const ssize_t n = ::read(file.get(), &bytes[read], bytes.size() - read);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return StoreError { StoreError::Kind::Unreadable }; // a failed read is no end
        if (n == 0)
            break;
        read += static_cast<std::size_t>(n);
    }
    bytes.resize(read);
    return bytes;
}

} // namespace

StoreResult<std::vector<std::uint8_t>> ReadFileStart(const std::string& path, std::size_t count)
{
    return ReadStart<std::vector<std::uint8_t>>(path, count);
}

StoreResult<std::string> ReadFileText(const std::string& path, std::size_t count)
{
    return ReadStart<std::string>(path, count);
}

StoreResult<> ReplaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const std::string_view whole(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return ReplaceFile(path, Pieces(&whole, 1));
}

StoreResult<> ReplaceFile(const std::string& path, Pieces pieces)
{
    const std::optional<std::string> target = FollowLinks(path);
    if (!target)
        return Failure(StoreError::Kind::CannotFollowLinks);
    struct stat status
    { };
    const bool exists = ::stat(target->c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode))
        return StoreError { StoreError::Kind::NotRegularFile };
    if (exists && ::access(target->c_str(), W_OK) != 0)
        return StoreError { StoreError::Kind::FileReadOnly };
    const std::string directory = DirectoryOf(*target);
    if (::access(directory.c_str(), W_OK) != 0) {
        if (errno != EACCES && errno != EROFS)
            return Failure(StoreError::Kind::CannotReachFolder);
        if (!exists)
            return StoreError { StoreError::Kind::FolderReadOnly };
        return WriteInPlace(*target, pieces);
    }
    RemoveStaleTemporaries(directory, NameOf(*target));
    return WriteBeside(
        *target, pieces, exists ? std::optional<mode_t>(status.st_mode & 0777) : std::nullopt);
}

void RemoveStaleTemporaries(const std::string& path)
{
    RemoveStaleTemporaries(DirectoryOf(path), NameOf(path));
}
