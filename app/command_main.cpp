// velmora: runs a command; without one, becomes the window program installed beside it, with
// the same arguments, so that the window sees itself started as velmora.
#include "command_line.h"
#include "command_texts.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv, argv + argc);
    if (IsCommand(arguments))
        return RunCommand(arguments, stdin, stdout, stderr);

    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path window
        = (self.parent_path() / VELMORA_WINDOW_PROGRAM).lexically_normal();
    ::execv(window.c_str(), argv);
    const Message failed { TRANSLATABLE("Velmora", "%1: cannot start the window program %2: %3"),
        { argv[0], window.string(), std::strerror(errno) } };
    std::fprintf(stderr, "%s\n", Texts().Text(failed).c_str());
    return 1;
}
