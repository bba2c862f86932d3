#include "shell.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QUrl>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

ShellHandler& InstalledHandler()
{
    static ShellHandler handler;
    return handler;
}

// The desktop's opener, xdg-open, run quietly by a small shell that writes its exit status to a
// pipe: the status tells whether the address was opened, and the user hears of a failure from
// the program. The shell is not a child that Qt would kill at exit, so a viewer that xdg-open
// waits for outlives the program as it would from a launcher. The address reaches xdg-open as one
// argument, never as shell text.
constexpr const char* kOpenerScript = "xdg-open \"$1\" >/dev/null 2>&1 </dev/null; echo $?";

// Waits in the event loop for the opener's status, then reaps it and reports.
class OpenerWatch : public QObject
{
public:
    OpenerWatch(pid_t opener, int statusPipe, ShellResult result)
        : QObject(QCoreApplication::instance()),
          m_opener(opener),
          m_pipe(statusPipe),
          m_result(std::move(result)),
          m_notifier(statusPipe, QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &OpenerWatch::Read);
    }
    ~OpenerWatch() override { ::close(m_pipe); }
    OpenerWatch(const OpenerWatch&) = delete;
    OpenerWatch& operator=(const OpenerWatch&) = delete;

private:
    void Read()
    {
        std::array<char, 16> chunk {};
        const ssize_t length = ::read(m_pipe, chunk.data(), chunk.size());
        if (length < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (length > 0) {
            m_status.append(chunk.data(), static_cast<std::size_t>(length));
            return;
        }
        m_notifier.setEnabled(false);
        // The shell has written its last word; what is left of it is its exit.
        while (::waitpid(m_opener, nullptr, 0) < 0 && errno == EINTR) { }
        m_result(m_status == "0\n");
        deleteLater();
    }

    pid_t m_opener;
    int m_pipe;
    ShellResult m_result;
    QSocketNotifier m_notifier;
    std::string m_status;
};

// Starts the opener and takes the result to report; false, leaving the result, when it cannot
// be started.
bool StartOpener(const QUrl& address, ShellResult& result)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own, so that closing the terminal the program runs in leaves it alone.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const QByteArray text
        = address.isLocalFile() ? QFile::encodeName(address.toLocalFile()) : address.toEncoded();
    const char* argv[] = { "sh", "-c", kOpenerScript, "sh", text.constData(), nullptr };
    pid_t opener = 0;
    const int failed = ::posix_spawn(
        &opener, "/bin/sh", &actions, &attributes, const_cast<char**>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed) {
        ::close(pipe[0]);
        return false;
    }
    new OpenerWatch(opener, pipe[0], std::move(result));
    return true;
}

} // namespace

ShellHandler SetShellHandler(ShellHandler handler)
{
    return std::exchange(InstalledHandler(), std::move(handler));
}

void ShellOpen(const QUrl& address, ShellResult result)
{
    if (const ShellHandler& handler = InstalledHandler())
        result(handler(address));
    else if (!StartOpener(address, result))
        result(false);
}
