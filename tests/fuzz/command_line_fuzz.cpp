// Whatever the words of a command line and whatever its standard input, the command ends with an
// exit status it documents, its messages stay one line each with no control character in them,
// and the usage follows a malformed command line alone. With libFuzzer (scripts/fuzz.sh) the
// target searches for words and input that break this; built plainly, it checks the files and
// folders named on its command line.
//
// An input is the words, each ended by a zero byte, then a second zero byte and the standard
// input: "diff\0-\0today\0\0" "2026-12-24\n".
#include "command_line.h"
#include "exit_status.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Case
{
    std::vector<std::string> words; // the program's name first
    std::string input;
};

Case CaseOf(std::string_view bytes)
{
    Case read { { "velmora" }, {} };
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        if (end == 0) { // the second zero byte: the rest is the input
            read.input = bytes.substr(1);
            break;
        }
        read.words.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return read;
}

// Holiday files are read by a module in a process of its own, from any path: not for a search
// of thousands of cases a second.
bool NamesAHolidayFile(const Case& c)
{
    for (const std::string& word : c.words) {
        if (word == "--holidays" || word.starts_with("--holidays="))
            return true;
    }
    return false;
}

std::FILE* FileHolding(const std::string& text)
{
    const int file = ::memfd_create("velmora-fuzz", MFD_CLOEXEC);
    if (file < 0)
        std::abort();
    std::FILE* stream = ::fdopen(file, "w+");
    if (!stream || std::fwrite(text.data(), 1, text.size(), stream) != text.size()
        || std::fflush(stream) != 0 || ::lseek(file, 0, SEEK_SET) != 0)
        std::abort();
    return stream;
}

std::string Contents(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char block[4096];
    for (std::size_t read; (read = std::fread(block, 1, sizeof block, file)) > 0;)
        text.append(block, read);
    return text;
}

[[noreturn]] void Broken(const char* what, const Case& c, int status, const std::string& err)
{
    std::fprintf(stderr, "%s (exit status %d)\n--- words ---\n", what, status);
    for (const std::string& word : c.words)
        std::fprintf(stderr, "[%s]\n", word.c_str());
    std::fprintf(stderr, "--- error output ---\n%s\n", err.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The messages as written, whatever the language of whoever runs it.
    static const bool english = ::unsetenv("LANGUAGE") == 0 && ::setenv("LC_ALL", "C", 1) == 0;
    if (!english)
        std::abort();
    const Case c = CaseOf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (NamesAHolidayFile(c))
        return 0;
    std::FILE* in = FileHolding(c.input);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = RunCommand(c.words, in, out, err);
    const std::string said = Contents(err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);

    if (status < kDone || status > kCannotReadWrite)
        Broken("an exit status it does not document", c, status, said);
    for (const char byte : said) {
        if ((static_cast<unsigned char>(byte) < 0x20 && byte != '\n') || byte == '\x7f')
            Broken("a control character in a message", c, status, said);
    }
    const bool usage = said.find("\nUsage:\n") != std::string::npos;
    if (usage != (status == kMalformed))
        Broken("the usage without a malformed command line, or none with one", c, status, said);
    if (!said.empty() && !said.starts_with("velmora: "))
        Broken("a message not named as velmora's", c, status, said);
    return 0;
}

#ifndef VELMORA_LIBFUZZER
int main(int argc, char** argv)
{
    int checked = 0;
    const auto check = [&checked](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::string bytes = text.str();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++checked;
    };
    for (int i = 1; i < argc; ++i) {
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
                check(entry.path());
        } else {
            check(argv[i]);
        }
    }
    std::printf("%d passed, 0 failed\n", checked);
    return checked > 0 ? 0 : 1;
}
#endif
