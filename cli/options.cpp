/*
 * Turns the words of a command line into options and values, tells a command from a start of the
 * window, and lays out the help, all driven by the tables kOptions and kForms. ReadWords goes
 * through the words once and shares its position with ValueOf, which moves it on when an option's
 * value is the next word. A word that cannot be read ends the parsing with a thrown Malformed,
 * built by Complaint. IsCommand walks the arguments by looser rules of its own and throws no
 * complaint.
 */
#include "options.h"

#include "quoted.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kUsageTitle = TRANSLATABLE("Velmora", "Usage:");
constexpr const char* kOptionsTitle = TRANSLATABLE("Velmora", "Options:");

// A dash and a digit start an argument, such as the step -2w: no option is a digit.
constexpr bool NoOptionIsADigit()
{
    for (const OptionSpec& option : kOptions) {
        if (option.letter >= '0' && option.letter <= '9')
            return false;
    }
    return true;
}
// Checked while compiling: an option with a digit for its letter could not be reached, since
// ReadWords takes a dash and a digit for a value before it looks for letters.
static_assert(NoOptionIsADigit());

// The first two characters decide: -2w and -5 are negative numbers, a lone dash and -w are not.
bool IsNegativeNumber(std::string_view word)
{
    return word.size() > 1 && word[0] == '-' && word[1] >= '0' && word[1] <= '9';
}

// Callers pass the words raw, since each value is quoted here; one quoted beforehand would be
// escaped and shortened twice.
Malformed Complaint(const char* text, std::vector<std::string> values)
{
    for (std::string& value : values)
        value = Quoted(value);
    return { { text, std::move(values) } };
}

// The option a long name given stands for: its own, or the one name it begins.
const OptionSpec& LongOption(std::string_view word, std::string_view name)
{
    std::vector<const OptionSpec*> begun;
    for (const OptionSpec& option : kOptions) {
        // A whole name wins at once, even where it begins another: --holidays is itself although
        // --holidays-of starts the same. --hol begins both and is ambiguous, while --inc begins
        // include-end alone.
        if (option.name == name)
            return option;
        // Every name starts with the empty one, so that --=x would be ambiguous among all options;
        // left out here, it is unknown instead.
        if (!name.empty() && option.name.starts_with(name))
            begun.push_back(&option);
    }
    if (begun.size() == 1)
        return *begun.front();
    if (begun.empty())
        throw Complaint(TRANSLATABLE("Velmora", "unknown option: %1"), { std::string(word) });
    std::string names;
    for (const OptionSpec* option : begun)
        names += (names.empty() ? "--" : ", --") + std::string(option->name);
    //: %1 is an option as given (--hol), %2 the options it may stand for (--holidays,
    //: --holidays-of)
    throw Complaint(
        TRANSLATABLE("Velmora", "ambiguous option: %1 (%2)"), { std::string(word), names });
}

const OptionSpec* LetterOption(char letter)
{
    // Options without a letter hold 0 in the table, which must not match a zero character.
    const auto found = std::find_if(std::begin(kOptions), std::end(kOptions),
        [letter](const OptionSpec& option) { return letter != 0 && option.letter == letter; });
    return found == std::end(kOptions) ? nullptr : &*found;
}

// An option's value: the one attached to its word (after "=" or the letter), else the next word.
std::string ValueOf(std::string_view word, std::optional<std::string_view> attached,
    std::span<const std::string> words, std::size_t& at)
{
    // An attached value counts even when it is empty: --skip= gives an empty string and leaves the
    // next word alone.
    if (attached)
        return std::string(*attached);
    if (at + 1 >= words.size())
        throw Complaint(TRANSLATABLE("Velmora", "missing value after %1"), { std::string(word) });
    // The next word is taken whatever it looks like, so --skip --json makes --json the value.
    // Moving the caller's position keeps ReadWords from reading that word again.
    return words[++at];
}

// Breaks text into lines of at most width columns at blanks, each after indent.
std::string Wrapped(std::string_view first, const std::vector<std::string>& parts,
    std::size_t indent, std::size_t width)
{
    std::string text(first);
    std::size_t column = text.size();
    for (const std::string& part : parts) {
        // The 1 is the blank before the part. At column 70 and a width of 79, a part of 8 fits
        // exactly and one of 9 goes to the next line. A part is never split, so one wider than the
        // line still stands whole.
        if (column + 1 + part.size() > width) {
            text += '\n' + std::string(indent, ' ') + part;
            column = indent + part.size();
        } else {
            text += ' ' + part;
            column += 1 + part.size();
        }
    }
    return text + '\n';
}

} // namespace

const OptionSpec& SpecOf(OptionId id)
{
    // The id must have a row in kOptions: the result is dereferenced without a test for the end.
    return *std::find_if(std::begin(kOptions), std::end(kOptions),
        [id](const OptionSpec& option) { return option.id == id; });
}

std::string OptionNames(const OptionSpec& option)
{
    std::string names = "--" + std::string(option.name);
    if (option.letter)
        names = std::string { '-', option.letter } + ", " + names;
    return names;
}

CommandWords ReadWords(std::span<const std::string> words)
{
    CommandWords read;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        // An empty word and a lone dash are values too. Values keep their order, which is what
        // puts the command first.
        if (optionsEnded || word.size() < 2 || word[0] != '-' || IsNegativeNumber(word)) {
            read.values.push_back(word);
            continue;
        }
        // Only the first -- is dropped; a later one is a value, because optionsEnded is tested
        // before it.
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (word[1] == '-') {
            // The first = divides the word: --skip=sat,sun is --skip with sat,sun. Without one,
            // find gives npos and min makes the whole word the name.
            const std::size_t equals = std::min(word.find('='), word.size());
            const std::string written = word.substr(0, equals);
            const OptionSpec& option = LongOption(written, written.substr(2));
            // Even --json= is refused: the equals sign alone counts as giving a value.
            if (!option.value && equals < word.size())
                throw Complaint(TRANSLATABLE("Velmora", "%1 takes no value"), { written });
            const std::string value = option.value
                ? ValueOf(written,
                    equals < word.size() ? std::optional(std::string_view(word).substr(equals + 1))
                                         : std::nullopt,
                    words, at)
                : std::string();
            read.options.push_back({ option.id, written, value });
            continue;
        }
        // A long option written with one dash, as -json, is not taken for letters.
        const std::string_view name = std::string_view(word).substr(1, word.find('=') - 1);
        // Only a whole name matches here. For -json=x the = is at 5, so that 4 characters, json,
        // are compared; without an = the count is still large enough to reach the end of the word.
        const auto named = std::find_if(std::begin(kOptions), std::end(kOptions),
            [name](const OptionSpec& option) { return option.name == name; });
        if (named != std::end(kOptions))
            //: %1 is an option as given (-json), %2 the option meant (--json)
            throw Complaint(TRANSLATABLE("Velmora", "unknown option: %1 (did you mean %2?)"),
                { word, "-" + word });
        // Letters cannot be joined: a letter that takes no value must stand alone, so -hx is
        // unknown rather than -h and -x.
        const OptionSpec* option = LetterOption(word[1]);
        if (!option || (!option->value && word.size() > 2))
            throw Complaint(TRANSLATABLE("Velmora", "unknown option: %1"), { word });
        // Everything after the letter is the value, an equals sign included: -i%d.%m.%Y gives
        // %d.%m.%Y, and -i=%d gives =%d.
        const std::string value = option->value
            ? ValueOf(word,
                word.size() > 2 ? std::optional(std::string_view(word).substr(2)) : std::nullopt,
                words, at)
            : std::string();
        read.options.push_back({ option->id, word.substr(0, 2), value });
    }
    return read;
}

bool IsCommand(std::span<const std::string> arguments)
{
    const auto isWindowOptionWithValue = [](std::string_view name) {
        return std::find(
                   std::begin(kWindowOptionsWithValue), std::end(kWindowOptionsWithValue), name)
            != std::end(kWindowOptionsWithValue);
    };
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (!argument.starts_with('-'))
            return true; // a command, or a word that no window takes
        // One dash or two are treated alike, so -platform and --platform are the same name.
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        const bool withValue = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        for (const OptionSpec& option : kOptions) {
            if (name == option.name
                || (option.letter && name == std::string_view(&option.letter, 1)))
                return true;
        }
        // In -platform xcb the word xcb is stepped over, or the next turn would take it for a
        // command. -platform=xcb carries its value itself, so nothing is skipped.
        if (isWindowOptionWithValue(name) && !withValue)
            ++at;
    }
    return false;
}

std::string Usage(TranslateText translate)
{
    constexpr std::size_t kWidth = 79;
    std::string usage = std::string(translate(kUsageTitle)) + '\n';
    for (const FormSpec& form : kForms) {
        std::string first = "  velmora";
        if (!form.command.empty())
            first += " " + std::string(form.command);
        // Wrapped options line up under the form's arguments: "  velmora diff" is 14 characters
        // long, so further lines start after 15 blanks.
        const std::size_t indent = first.size() + 1;
        first += " " + std::string(form.arguments);
        std::vector<std::string> options;
        for (const OptionSpec& option : kOptions) {
            const std::string longName = "--" + std::string(option.name);
            // An option already spelled out in the form's arguments, such as --list or --help, is
            // not repeated in brackets.
            if (!(option.forms & form.form) || form.arguments.find(longName) != std::string::npos)
                continue;
            std::string shown = option.letter ? std::string { '-', option.letter } : longName;
            if (option.value)
                shown += " " + std::string(option.value);
            options.push_back("[" + shown + "]");
        }
        usage += Wrapped(first, options, indent, kWidth);
    }
    return usage;
}

std::string OptionsHelp(TranslateText translate)
{
    std::string help = std::string(translate(kOptionsTitle)) + '\n';
    for (const OptionSpec& option : kOptions) {
        help += "  " + OptionNames(option);
        if (option.value)
            help += " " + std::string(option.value);
        help += '\n';
        // The help is translated as a whole and then cut at its line feeds, so a translation may
        // have more or fewer lines than the original.
        std::string_view lines = translate(option.help);
        while (!lines.empty()) {
            const std::size_t end = std::min(lines.find('\n'), lines.size());
            help += "      " + std::string(lines.substr(0, end)) + '\n';
            // The line feed goes with its line. The last line may have none, and min then keeps
            // the removal within what is left.
            lines.remove_prefix(std::min(end + 1, lines.size()));
        }
    }
    return help;
}
