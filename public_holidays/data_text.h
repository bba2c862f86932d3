#pragma once

#include "holiday_data_result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The data's files are UTF-8 text: a first line naming the kind of file and its version, then
// lines of fields separated by tabs; lines starting with # are comments.

// The whole file, or Unreadable with the path and the system's reason.
HolidayDataResult<std::string> ReadDataFile(const std::filesystem::path& path);
// The same, but no text when there is no such file.
HolidayDataResult<std::optional<std::string>> ReadDataFileIfThere(
    const std::filesystem::path& path);

// That a data file is not what it should be at a line (from 1; 0 for the file as a whole).
HolidayDataError MalformedAt(const std::filesystem::path& path, int line);

// The lines of a data file after its first, without comments and empty lines.
class DataLines
{
public:
    DataLines(std::string_view text, std::string_view header);

    // Whether the first line names the kind and version expected.
    bool HeaderMatches() const { return m_headerMatches; }
    // The next line's fields; false at the end.
    bool Next(std::vector<std::string_view>& fields);
    // The number of the line Next gave last, from 1.
    int LineNumber() const { return m_lineNumber; }

private:
    std::string_view m_rest;
    int m_lineNumber = 1;
    bool m_headerMatches = false;
};

// The fields of a line, separated by tabs.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields);

// From a name's fields, the data's own name and then language=name pairs: the name in language
// (de, pt_BR; else its language alone, de of de_AT; else another variant of the language, pt_BR
// of pt), else the data's own. Preconditions: fields is not empty.
std::string_view NameIn(const std::vector<std::string_view>& fields, std::string_view language);

// An ASCII letter in upper case; other bytes as they are.
std::string UpperAscii(std::string_view text);
