// velmora: runs a command; without one, becomes the window program installed beside it, with
// the same arguments, so that the window sees itself started as velmora. Built without the
// window, it runs commands only.
#include "command_line.h"
#include "command_texts.h"
#include "paths.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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
    return RunCommand(arguments, stdin, stdout, stderr);
}
