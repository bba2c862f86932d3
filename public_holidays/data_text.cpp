/*
 * Reads data files whole through POSIX calls and cuts their text into lines, fields and names. A
 * caller reads the text, gives it to DataLines with the header it expects, checks HeaderMatches
 * and then calls Next until it returns false. Lines, fields and names are views into the caller's
 * text, so that text must outlive them. Failures come back as HolidayDataError values.
 */
#include "data_text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns one descriptor and closes it on every way out of the reading function. Copying is deleted
// because two owners would close the same number twice.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    ~FileDescriptor()
    {
        // A failed open leaves a negative number, which there is nothing to close for.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// The error number comes as an argument, so errno is read before building the strings can change
// it.
HolidayDataError Unreadable(const std::filesystem::path& path, int error)
{
    return { HolidayDataError::Kind::Unreadable, { path.string(), std::strerror(error) } };
}

std::string_view BaseLanguage(std::string_view language)
{
    return language.substr(0, language.find_first_of("_-."));
}

} // namespace

HolidayDataResult<std::optional<std::string>> ReadDataFileIfThere(const std::filesystem::path& path)
{
    // O_NONBLOCK keeps the open from waiting when the path is a pipe without a writer; O_CLOEXEC
    // keeps the descriptor from programs started meanwhile.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT)
            return std::optional<std::string>();
        return Unreadable(path, errno);
    }
    struct stat status = {};
    if (::fstat(file.Get(), &status) != 0)
        return Unreadable(path, errno);
    // A directory can be opened for reading too, so the kind is checked on the open descriptor.
    // Whatever is not a regular file is reported with the reason for a directory.
    if (!S_ISREG(status.st_mode))
        return Unreadable(path, EISDIR);
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    // One read may give fewer bytes than asked for, and a signal may interrupt it, so reading goes
    // on until the size seen by fstat is reached.
    while (done < text.size()) {
        const ssize_t got = ::read(file.Get(), text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Unreadable(path, errno);
        if (got == 0)
            break; // the file shrank while read: what is there
        done += static_cast<std::size_t>(got);
    }
    text.resize(done);
    return std::optional<std::string>(std::move(text));
}

HolidayDataResult<std::string> ReadDataFile(const std::filesystem::path& path)
{
    auto read = ReadDataFileIfThere(path);
    if (!read)
        return read.Error();
    if (!read->has_value())
        return Unreadable(path, ENOENT);
    return std::move(**read);
}

HolidayDataError MalformedAt(const std::filesystem::path& path, int line)
{
    return { HolidayDataError::Kind::Malformed, { path.string(), std::to_string(line) } };
}

// The header must equal the first line byte for byte. A text without a line break is all header
// and leaves no lines for Next.
DataLines::DataLines(std::string_view text, std::string_view header) : m_rest(text)
{
    const std::size_t end = m_rest.find('\n');
    m_headerMatches = m_rest.substr(0, end) == header;
    m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
}

bool DataLines::Next(std::vector<std::string_view>& fields)
{
    while (!m_rest.empty()) {
        const std::size_t end = m_rest.find('\n');
        const std::string_view line = m_rest.substr(0, end);
        m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
        ++m_lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        SplitFields(line, fields);
        return true;
    }
    return false;
}

// Empty fields are kept: two tabs in a row give an empty one between them. Even an empty line
// gives one field, so the result is never empty.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return;
        start = tab + 1;
    }
}

std::string_view NameIn(const std::vector<std::string_view>& fields, std::string_view language)
{
    const std::string_view base = BaseLanguage(language);
    std::string_view sameBase;
    std::string_view otherVariant;
    // An exact key returns at once; the weaker matches are only remembered, as a better one may
    // still follow. For de_AT, a de_CH name is used only if neither de_AT nor a nonempty de name
    // turns up.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::size_t equals = fields[i].find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = fields[i].substr(0, equals);
        const std::string_view name = fields[i].substr(equals + 1);
        if (key == language)
            return name;
        if (key == base)
            sameBase = name;
        else if (otherVariant.empty() && BaseLanguage(key) == base)
            otherVariant = name;
    }
    if (!sameBase.empty())
        return sameBase;
    if (!otherVariant.empty())
        return otherVariant;
    return fields.front();
}

std::string UpperAscii(std::string_view text)
{
    std::string upper(text);
    // The bytes of a UTF-8 letter outside ASCII are never in a to z, so they pass through whole.
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}
