/*
 * Reads a holiday file through a module loaded in a forked process, so that a crash there comes
 * back as a value. ReadHolidayFile makes a pipe and forks; the child goes into RunModule, where
 * Answer loads the module and gathers the result in an AnswerWriter, which is then written to the
 * pipe. The parent reads the pipe to its end, waits for the child, and lets Parse take the bytes
 * only after an exit with status 0. Answer and Parse share one byte layout, so a change to one
 * needs the same change in the other.
 */
#include "holiday_days.h"

#include "message.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// What the module's process answers, through a pipe: a kind, then its parts, a number as the 8
// bytes of a std::uint64_t and a text as its length and its bytes. Read: the days, then the
// lines on the events passed over; FileProblem and ModuleProblem: the text.
enum class Kind : char {
    Read = 'R',
    FileProblem = 'F',
    ModuleProblem = 'M',
};

class AnswerWriter
{
public:
    void Put(Kind kind) { m_bytes.push_back(static_cast<char>(kind)); }
    void Put(std::uint64_t number)
    {
        // The number goes in the machine's own byte order, since both ends of the pipe are the
        // same program on the same machine.
        m_bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    void Put(std::string_view text)
    {
        Put(std::uint64_t { text.size() });
        m_bytes.append(text);
    }
    bool WriteTo(int file) const
    {
        for (std::size_t at = 0; at < m_bytes.size();) {
            // A write may take only part of the bytes, so the next one starts where it stopped; an
            // interruption by a signal before any were taken is simply tried again.
            const ssize_t written = ::write(file, m_bytes.data() + at, m_bytes.size() - at);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            at += static_cast<std::size_t>(written);
        }
        return true;
    }

private:
    std::string m_bytes;
};

// Reads an answer whole; nothing for a part that is not there, as when the process ended early.
class AnswerReader
{
public:
    // Only a view is held, so the bytes must outlive the reader; TakeText gives copies.
    explicit AnswerReader(std::string_view bytes) : m_rest(bytes) { }
    std::optional<Kind> TakeKind()
    {
        if (m_rest.empty())
            return std::nullopt;
        const auto kind = static_cast<Kind>(m_rest.front());
        m_rest.remove_prefix(1);
        return kind;
    }
    std::optional<std::uint64_t> TakeNumber()
    {
        std::uint64_t number = 0;
        if (m_rest.size() < sizeof number)
            return std::nullopt;
        // Copied, because a number may start at any offset, such as 1 after the kind, where it
        // could not be read in place as an aligned integer.
        std::memcpy(&number, m_rest.data(), sizeof number);
        m_rest.remove_prefix(sizeof number);
        return number;
    }
    std::optional<std::string> TakeText()
    {
        const auto length = TakeNumber();
        // The length is already taken when this fails, so the reader cannot go on after it; Parse
        // gives up the whole answer.
        if (!length || *length > m_rest.size())
            return std::nullopt;
        std::string text(m_rest.substr(0, *length));
        m_rest.remove_prefix(*length);
        return text;
    }
    bool AtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

std::string Translated(velmora_translate translate, const Message& message)
{
    return FillIn(translate(message.text), message.values);
}

// The system's words for a failure to load, without the module's name that they begin with.
std::string LoadError(const std::filesystem::path& module)
{
    const char* error = ::dlerror();
    // dlerror gives null when it has no failure to tell, and a string_view cannot be made from
    // null.
    std::string_view text = error ? error : "";
    const std::string named = module.string() + ": ";
    if (text.starts_with(named))
        text.remove_prefix(named.size());
    return std::string(text);
}

// In the module's process: loads the module, checks its interface and reads the file.
void Answer(AnswerWriter& answer, const std::string& path, const std::filesystem::path& module,
    velmora_translate translate)
{
    const auto unusable = [&](const std::string& why) {
        answer.Put(Kind::ModuleProblem);
        answer.Put(why);
    };
    // RTLD_NOW resolves the module's functions at load, so an absent one fails here with a text
    // and not halfway through a file. The module is never closed, as the process ends soon after.
    void* loaded = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!loaded)
        return unusable(LoadError(module));
    const auto find = [loaded](const char* name) { return ::dlsym(loaded, name); };
    // decltype takes only the function's type from the header; its address comes from the loaded
    // module, so the command need not link to it.
    auto* interfaceOf = reinterpret_cast<decltype(&velmora_holidays_interface)>(
        find("velmora_holidays_interface"));
    if (!interfaceOf)
        return unusable(Translated(translate,
            { TRANSLATABLE("Velmora",
                "it is made for another version of velmora: it names no interface version") }));
    // The version is settled before the reading functions are called, because their parameters and
    // the structure they give are known only for an equal version.
    if (const unsigned version = interfaceOf(); version != VELMORA_HOLIDAYS_INTERFACE)
        return unusable(Translated(translate,
            { TRANSLATABLE("Velmora",
                  "it is made for another version of velmora: its interface is %1, not %2"),
                { std::to_string(version), std::to_string(VELMORA_HOLIDAYS_INTERFACE) } }));
    auto* read = reinterpret_cast<decltype(&velmora_holidays_read)>(find("velmora_holidays_read"));
    auto* release
        = reinterpret_cast<decltype(&velmora_holidays_free)>(find("velmora_holidays_free"));
    if (!read || !release)
        return unusable(LoadError(module));
    velmora_holidays* holidays = read(path.c_str(), translate);
    if (!holidays)
        return unusable(Translated(translate, { TRANSLATABLE("Velmora", "it ran out of memory") }));
    if (holidays->problem) {
        answer.Put(Kind::FileProblem);
        answer.Put(holidays->problem);
    } else {
        answer.Put(Kind::Read);
        answer.Put(std::uint64_t { holidays->day_count });
        for (std::size_t day = 0; day < holidays->day_count; ++day)
            answer.Put(static_cast<std::uint64_t>(holidays->days[day]));
        answer.Put(std::uint64_t { holidays->passed_over_count });
        for (std::size_t line = 0; line < holidays->passed_over_count; ++line)
            answer.Put(holidays->passed_over[line]);
    }
    // The writer has its own copies by now. The memory goes back through the module, which knows
    // how it was allocated.
    release(holidays);
}

// The module's process: a crash ends it quietly, without a core dump, for the command to report;
// it reads nothing of the command's input and writes nothing into its output.
[[noreturn]] void RunModule(int answerPipe, const std::string& path,
    const std::filesystem::path& module, velmora_translate translate)
{
    // The child inherits the command's signal handling; with the defaults back, a crash ends it by
    // the signal itself, which the parent finds in the wait status.
    for (const int signal : { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGSYS, SIGTRAP })
        ::signal(signal, SIG_DFL);
    const rlimit noCore { 0, 0 };
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (const int nothing = ::open("/dev/null", O_RDWR); nothing >= 0) {
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
    }
    // The answer is gathered whole before a byte is written, so a crash in the module leaves the
    // pipe empty. _exit then passes over the exit handlers and the unwritten stdio buffers that
    // fork copied, which belong to the command.
    AnswerWriter answer;
    Answer(answer, path, module, translate);
    ::_exit(answer.WriteTo(answerPipe) ? 0 : 1);
}

std::string ReadAll(int file)
{
    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t length = ::read(file, chunk, sizeof chunk);
        if (length < 0 && errno == EINTR)
            continue;
        // Zero is the end of the pipe, reached once no process holds its write end. A failure ends
        // the reading too, and Parse judges whether what came is whole.
        if (length <= 0)
            return bytes;
        bytes.append(chunk, static_cast<std::size_t>(length));
    }
}

// The answer as the command takes it; nothing when it is not whole.
std::optional<HolidayFileRead> Parse(std::string_view bytes)
{
    AnswerReader reader(bytes);
    const auto kind = reader.TakeKind();
    if (kind == Kind::FileProblem || kind == Kind::ModuleProblem) {
        const auto text = reader.TakeText();
        if (!text || !reader.AtEnd())
            return std::nullopt;
        if (kind == Kind::FileProblem)
            return HolidayFileProblem { *text };
        return HolidayModuleProblem { *text };
    }
    // An empty answer has no kind and ends here as well.
    if (kind != Kind::Read)
        return std::nullopt;
    HolidayFile file;
    const auto days = reader.TakeNumber();
    // A day takes 8 bytes, so an answer of 100 bytes holds 12 at most. The limit keeps a damaged
    // count from making reserve ask for enormous memory.
    if (!days || *days > bytes.size() / sizeof(std::uint64_t))
        return std::nullopt;
    file.days.reserve(*days);
    for (std::uint64_t day = 0; day < *days; ++day) {
        const auto serial = reader.TakeNumber();
        if (!serial)
            return std::nullopt;
        file.days.push_back(static_cast<calendar::SerialDay>(*serial));
    }
    const auto lines = reader.TakeNumber();
    // Each line takes at least the 8 bytes of its length, so a false count runs out of bytes and
    // ends the loop. Without a count the loop is passed over and the test after it refuses the
    // answer.
    for (std::uint64_t line = 0; lines && line < *lines; ++line) {
        auto text = reader.TakeText();
        if (!text)
            return std::nullopt;
        file.passedOver.push_back(std::move(*text));
    }
    // Bytes left over are refused too: three days and no lines make exactly 1 + 8 + 24 + 8 = 41
    // bytes.
    if (!lines || !reader.AtEnd())
        return std::nullopt;
    return file;
}

} // namespace

HolidayFileRead ReadHolidayFile(
    const std::string& path, const std::filesystem::path& module, velmora_translate translate)
{
    const auto unusable = [translate](const Message& why) {
        return HolidayModuleProblem { Translated(translate, why) };
    };
    int answerPipe[2];
    // O_CLOEXEC keeps both ends out of a program started by exec, where an open write end would
    // hold off the end of the reading.
    if (::pipe2(answerPipe, O_CLOEXEC) != 0)
        return unusable(
            { TRANSLATABLE("Velmora", "it cannot be started: %1"), { std::strerror(errno) } });
    const pid_t process = ::fork();
    // RunModule does not return, so all that follows this block runs in the parent alone.
    if (process == 0) {
        ::close(answerPipe[0]);
        RunModule(answerPipe[1], path, module, translate);
    }
    // Kept before close, which may change errno. The parent must close its own write end, or
    // ReadAll would never see the end of the pipe.
    const int forkError = errno;
    ::close(answerPipe[1]);
    if (process < 0) {
        ::close(answerPipe[0]);
        return unusable(
            { TRANSLATABLE("Velmora", "it cannot be started: %1"), { std::strerror(forkError) } });
    }
    // Read before waiting: a child whose answer is larger than the pipe holds is blocked in write
    // until someone reads, so waiting first would leave both processes stuck.
    const std::string bytes = ReadAll(answerPipe[0]);
    ::close(answerPipe[0]);
    int status = 0;
    while (::waitpid(process, &status, 0) < 0 && errno == EINTR) { }
    if (WIFSIGNALED(status))
        return unusable(
            { TRANSLATABLE("Velmora", "it crashed (%1)"), { ::strsignal(WTERMSIG(status)) } });
    // Status 1 says that the answer was not written whole, so its bytes are not parsed. A problem
    // with the file or the module is a whole answer and comes with status 0.
    const auto answer = WIFEXITED(status) && WEXITSTATUS(status) == 0
        ? Parse(bytes)
        : std::optional<HolidayFileRead>();
    if (!answer)
        return unusable({ TRANSLATABLE("Velmora", "it ended without an answer") });
    return *answer;
}
