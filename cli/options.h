#pragma once

#include "message.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The commands' options in one table, from which the parser, the test for a command, the usage
// and the options' part of --help are made; a test holds the manual page to it.

enum class OptionId {
    Skip,
    Holidays,
    HolidaysOf,
    IncludeEnd,
    Json,
    InputFormat,
    List,
    Help,
    Version,
};

// The forms a command line takes, as the usage shows them.
enum CommandForm : unsigned {
    kDiffForm = 1,
    kStepForm = 2,
    kPlaceForm = 4, // the public holidays of a place
    kListForm = 8,  // the places
    kAloneForm = 16,
};

struct OptionSpec
{
    OptionId id;
    std::string_view name; // --name
    char letter;           // -letter; none when 0
    const char* value;     // what its value stands for; none when it takes none
    unsigned forms;        // where it goes, a CommandForm each
    const char* help;      // lines of at most 74 columns, to be translated
};

inline constexpr OptionSpec kOptions[] = {
    { OptionId::Skip, "skip", 0, "DAYS", kDiffForm | kStepForm,
        TRANSLATABLE("Velmora",
            "Leave these weekdays out of the day counts and of stepping by days: a\n"
            "comma list of their English names or first three letters, in any case\n"
            "(sat,sun or Monday), or weekend: the rest days of the places of\n"
            "--holidays-of, else Saturday and Sunday. May be given more than once.") },
    { OptionId::Holidays, "holidays", 0, "FILE", kDiffForm | kStepForm,
        TRANSLATABLE("Velmora",
            "Leave the holidays of an iCalendar file (.ics) out as the skipped weekdays\n"
            "are; the events it cannot follow are named on the error output, a line for\n"
            "each kind. May be given more than once.") },
    { OptionId::HolidaysOf, "holidays-of", 0, "PLACE", kDiffForm | kStepForm,
        TRANSLATABLE("Velmora",
            "Leave the public holidays of a country, state or region out as the skipped\n"
            "weekdays are: DE, de-BY, US-CA (velmora holidays --list names them all). A\n"
            "count that reaches past the years they are known for says so on the error\n"
            "output. May be given more than once.") },
    { OptionId::IncludeEnd, "include-end", 0, nullptr, kDiffForm,
        TRANSLATABLE("Velmora", "Count through the later date, as if it were a day later.") },
    { OptionId::Json, "json", 0, nullptr, kDiffForm | kStepForm | kPlaceForm | kListForm,
        TRANSLATABLE("Velmora",
            "Print a JSON object a line instead, with the fields of the tab-separated\n"
            "lines: from, to, days, weeks, months, years and dayOfYear for diff; date\n"
            "for step; date and name for a place's holidays; code and name for the\n"
            "places.") },
    { OptionId::InputFormat, "input-format", 'i', "FORMAT", kDiffForm | kStepForm,
        TRANSLATABLE("Velmora",
            "Read dates written otherwise too: %d the day, %m the month, %b its English\n"
            "name, %Y the year, such as -i %d.%m.%Y. May be given more than once.") },
    { OptionId::List, "list", 0, nullptr, kListForm,
        TRANSLATABLE("Velmora", "List the places whose public holidays are known.") },
    { OptionId::Help, "help", 'h', nullptr, kAloneForm,
        TRANSLATABLE("Velmora", "Print this help.") },
    { OptionId::Version, "version", 0, nullptr, kAloneForm,
        TRANSLATABLE("Velmora", "Print the version.") },
};

// The words a command line takes in each form, the options left out.
struct FormSpec
{
    CommandForm form;
    std::string_view command;   // empty for the options alone
    std::string_view arguments; // as the usage shows them
};

inline constexpr FormSpec kForms[] = {
    { kDiffForm, "diff", "FROM TO" },
    { kStepForm, "step", "DATE STEP" },
    { kPlaceForm, "holidays", "PLACE [YEAR]" },
    { kListForm, "holidays", "--list" },
    { kAloneForm, "", "--help | --version" },
};

// Qt's own options for a window that take a value, as every Qt program reads them: the word after
// one is its value, not a command.
inline constexpr std::string_view kWindowOptionsWithValue[] = { "platform", "display", "style",
    "stylesheet", "geometry", "qwindowgeometry", "qwindowtitle", "qwindowicon",
    "platformpluginpath", "platformtheme", "plugin", "session", "name", "title", "visual" };

const OptionSpec& SpecOf(OptionId id);
// The option as people write it: --skip, or -i, --input-format.
std::string OptionNames(const OptionSpec& option);

// A command line that cannot be run, and what to blame.
struct Malformed
{
    Message message;
};

struct GivenOption
{
    OptionId id;
    std::string word;  // as written: --skip, -i, --holidays=FILE
    std::string value; // empty for an option that takes none
};

// The program's words after its name: the options read wherever they stand, until "--", and
// the command with its arguments. A word that starts with a dash and a digit (a step such as -2w)
// is an argument. A long option may be shortened while it is the only one that begins so.
struct CommandWords
{
    std::vector<GivenOption> options;
    std::vector<std::string> values; // the command first
};

// Throws Malformed for an option that is not one, lacks its value or has one it does not take.
CommandWords ReadWords(std::span<const std::string> words);

// Whether the program's arguments, its name first, ask for a command rather than the window: a
// word that is no option nor an option's value (the window's own arguments are options such as
// -platform), or an option of the commands.
bool IsCommand(std::span<const std::string> arguments);

using TranslateText = const char* (*)(const char*);

// "Usage:" and a line for each form, its options in brackets.
std::string Usage(TranslateText translate);
// "Options:" and each option with its help below it.
std::string OptionsHelp(TranslateText translate);
