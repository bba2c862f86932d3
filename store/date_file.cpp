/*
 * Reads the start of a file, and replaces a file by way of a temporary one in the same folder that
 * is renamed over it. Errors of a save are returned as text made from errno, so a failure is
 * turned into text before a later call can change errno.
 */
#include "date_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tested on the mode bits themselves, because root may write even where these are all clear.
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

std::string DirectoryOf(const std::string& path)
{
    // The slash is kept, so that "/date.dat" gives "/" and not an empty path.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string Failure(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

// Writes all bytes, going on after partial writes.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadFileStart(const std::string& path, std::size_t count)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(count);
    // A file shorter than count sets the stream's fail state, which is no error here: 10 bytes
    // read of 64 asked for leave a vector of 10.
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::optional<std::string> ReplaceFile(
    const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const std::string directory = DirectoryOf(path);
    struct stat status
    { };
    if (::stat(directory.c_str(), &status) == 0 && (status.st_mode & kAnyWrite) == 0)
        return std::string("the folder is read-only");
    mode_t mode = 0644;
    if (::stat(path.c_str(), &status) == 0) {
        if ((status.st_mode & kAnyWrite) == 0)
            return std::string("the file is read-only");
        mode = status.st_mode & 07777;
    }

    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return Failure("cannot create a file beside it");
    // mkstemp makes the file with mode 0600, hence fchmod. The fsync comes before the rename, or a
    // crash could leave the name on a file whose bytes never reached the disk.
    const bool written = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    std::optional<std::string> error;
    if (!written)
        error = Failure("cannot write it");
    if (::close(fd) != 0 && !error)
        error = Failure("cannot write it");
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = Failure("cannot replace it");
    if (error)
        ::unlink(temporary.c_str()); // the old file stays as it was
    return error;
}
