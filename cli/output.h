#pragma once

#include <cstdio>
#include <string_view>

// What a command writes on its output, every write checked: the first that fails is kept, and
// nothing is written after it. The stream is this thread's alone: no lock for each write.
class Output
{
public:
    explicit Output(std::FILE* file);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // False once a write has failed.
    bool Write(std::string_view text);
    // Writes what is buffered; false when that or any write before failed.
    bool Flush();
    // The errno of the write that failed; 0 when none did.
    int Error() const { return m_error; }
    std::FILE* File() const { return m_file; }

private:
    void Failed();

    std::FILE* m_file;
    int m_error = 0;
};
