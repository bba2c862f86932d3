#pragma once

// The built program run as a shell runs it, with its standard files as a test wants them: a file,
// a folder, /dev/full, closed, or a pipe that nobody reads.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace testing_program {

struct Ran
{
    int status = -1; // as waitpid gives it
    std::string out;
    std::string err;

    bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

struct Standard
{
    enum class Kind {
        File,       // path, read or written
        Closed,     // no file at all
        UnreadPipe, // output only: a pipe whose reading end is closed
    };
    Kind kind = Kind::File;
    std::string path = {};

    static Standard Of(std::string path) { return { Kind::File, std::move(path) }; }
};

inline std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs program with the arguments, input as given (/dev/null by default), its output caught in
// folder unless given otherwise; ignoringPipes: SIGPIPE ignored, as some shells and services
// start programs.
inline Ran RunProgram(const std::filesystem::path& program, std::vector<std::string> arguments,
    const std::filesystem::path& folder, Standard in = Standard::Of("/dev/null"), Standard out = {},
    bool ignoringPipes = false)
{
    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::filesystem::path outFile = folder / "out";
    const std::filesystem::path errFile = folder / "err";
    std::filesystem::remove(outFile);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in.kind == Standard::Kind::Closed)
        posix_spawn_file_actions_addclose(&actions, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, in.path.c_str(), O_RDONLY, 0);
    int pipeEnds[2] = { -1, -1 };
    if (out.kind == Standard::Kind::Closed) {
        posix_spawn_file_actions_addclose(&actions, 1);
    } else if (out.kind == Standard::Kind::UnreadPipe) {
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
            return {};
        ::close(pipeEnds[0]); // nobody reads it
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    } else {
        const std::string path = out.path.empty() ? outFile.string() : out.path;
        posix_spawn_file_actions_addopen(
            &actions, 1, path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(
        &actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    if (!ignoringPipes)
        sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    struct sigaction previous = {};
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    if (ignoringPipes)
        ::sigaction(SIGPIPE, &ignore, &previous);
    pid_t child = 0;
    Ran ran;
    if (::posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ) == 0)
        ::waitpid(child, &ran.status, 0);
    if (ignoringPipes)
        ::sigaction(SIGPIPE, &previous, nullptr);
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ran.out = Contents(outFile);
    ran.err = Contents(errFile);
    return ran;
}

} // namespace testing_program
