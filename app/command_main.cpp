// velmora: runs a command; without one, becomes the window program installed beside it, with
// the same arguments, so that the window sees itself started as velmora. Built without the
// window, it runs commands only.
#include "command_line.h"
#include "command_texts.h"
#include "options.h"
#include "paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A standard input, output or error closed by whoever started the program is taken by
// /dev/null the wrong way round: reading it or writing it fails, as it would have, and no file
// the program opens takes its number and its place.
void TakeClosedStandardFiles()
{
    for (const int standard : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        if (::fcntl(standard, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int taken = ::open("/dev/null", standard == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (taken >= 0 && taken != standard) {
            ::dup2(taken, standard);
            ::close(taken);
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv, argv + argc);
#ifdef VELMORA_WINDOW_PROGRAM
    if (!IsCommand(arguments)) {
        const std::filesystem::path window
            = paths::InstalledProgram(VELMORA_WINDOW_PROGRAM).lexically_normal();
        ::execv(window.c_str(), argv);
        const Message failed { TRANSLATABLE(
                                   "Velmora", "%1: cannot start the window program %2: %3"),
            { argv[0], window.string(), std::strerror(errno) } };
        std::fprintf(stderr, "%s\n", Texts().Text(failed).c_str());
        return 1;
    }
#endif
    TakeClosedStandardFiles();
    return CloseOutput(stdout, stderr, RunCommand(arguments, stdin, stdout, stderr));
}
