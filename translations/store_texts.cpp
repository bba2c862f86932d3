#include "store_texts.h"

#include "calendar.h"

#include <algorithm>

namespace {

using Kind = StoreError::Kind;

const char* TextOf(Kind kind)
{
    switch (kind) {
    case Kind::Unreadable:
        //: A file that cannot be opened or read: %1 is its name
        return TRANSLATABLE("Velmora", "%1 cannot be read.");
    case Kind::RecordShort:
        return TRANSLATABLE(
            "Velmora", "An attempt was made to access an unnamed file past its end.");
    case Kind::CannotFollowLinks:
        return TRANSLATABLE("Velmora", "The links to %1 cannot be followed: %2.");
    case Kind::NotRegularFile:
        return TRANSLATABLE("Velmora", "%1 is not a regular file.");
    case Kind::FileReadOnly:
        return TRANSLATABLE("Velmora", "%1 is read-only.");
    case Kind::CannotReachFolder:
        return TRANSLATABLE("Velmora", "The folder of %1 cannot be reached: %2.");
    case Kind::FolderReadOnly:
        return TRANSLATABLE("Velmora", "The folder of %1 is read-only.");
    case Kind::TooLargeToRewriteInPlace:
        return TRANSLATABLE("Velmora",
            "The folder of %1 is read-only, and the file is too large to be rewritten where "
            "it is without risk.");
    case Kind::CannotReadBack:
        return TRANSLATABLE("Velmora", "%1 cannot be read: %2.");
    case Kind::NoRoom:
        //: %1 is a file, %2 the system's reason
        return TRANSLATABLE("Velmora", "There is no room for %1: %2.");
    case Kind::CannotWrite:
        return TRANSLATABLE("Velmora", "%1 cannot be written: %2.");
    case Kind::CannotWriteNorRestore:
        return TRANSLATABLE(
            "Velmora", "%1 cannot be written, nor can its old contents be put back: %2.");
    case Kind::CannotCreateBeside:
        return TRANSLATABLE("Velmora", "No file can be created beside %1: %2.");
    case Kind::CannotReplace:
        return TRANSLATABLE("Velmora", "%1 cannot be replaced: %2.");
    case Kind::CannotMakeLast:
        //: %1 is a file, %2 the system's reason: its contents could not be written through to the
        //: disk
        return TRANSLATABLE("Velmora", "%1 cannot be made to last: %2.");
    case Kind::FirstDateNotValid:
        return TRANSLATABLE("Velmora", "The 1st date in %1 is marked as not valid.");
    case Kind::FirstDateNotANumber:
        return TRANSLATABLE("Velmora", "The 1st date in %1 is not a number.");
    case Kind::FirstDateOutOfRange:
        //: %1 is a file, %2 the first year the program works in, %3 the last
        return TRANSLATABLE("Velmora", "The 1st date in %1 is not within %2 and %3.");
    case Kind::SecondDateNotValid:
        return TRANSLATABLE("Velmora", "The 2nd date in %1 is marked as not valid.");
    case Kind::SecondDateNotANumber:
        return TRANSLATABLE("Velmora", "The 2nd date in %1 is not a number.");
    case Kind::SecondDateOutOfRange:
        //: %1 is a file, %2 the first year the program works in, %3 the last
        return TRANSLATABLE("Velmora", "The 2nd date in %1 is not within %2 and %3.");
    case Kind::HolidayFileTooLarge:
        return TRANSLATABLE("Velmora", "%1 is larger than %2 MiB.");
    case Kind::HolidayFileEmpty:
        return TRANSLATABLE("Velmora", "%1 is empty.");
    case Kind::NotCalendarStart:
        return TRANSLATABLE(
            "Velmora", "%1 is not an iCalendar file: it does not start with BEGIN:VCALENDAR.");
    case Kind::NotCalendar:
        return TRANSLATABLE("Velmora", "%1 is not an iCalendar file.");
    case Kind::LineTooLong:
        return TRANSLATABLE("Velmora", "Line %2 of %1 is longer than %3 bytes.");
    case Kind::NestedTooDeep:
        return TRANSLATABLE("Velmora", "Line %2 of %1 nests components deeper than %3.");
    case Kind::EndOfNothing:
        //: %1 is a calendar file, %2 a line number, %3 the line (END:VEVENT)
        return TRANSLATABLE("Velmora", "Line %2 of %1 is %3, which ends nothing.");
    case Kind::EndOfAnother:
        //: %1 is a calendar file, %2 a line number, %3 the line (END:VEVENT), %4 what is open there
        //: (VCALENDAR)
        return TRANSLATABLE("Velmora", "Line %2 of %1 is %3, which does not end BEGIN:%4.");
    case Kind::NeverEnded:
        //: %1 is a calendar file, %2 a line number, %3 what is begun there (VEVENT)
        return TRANSLATABLE("Velmora", "BEGIN:%3 in line %2 of %1 is never ended.");
    case Kind::OldFileNotKept:
        //: %1 is the holiday file that could not be read, %2 the name it was to be kept under
        return TRANSLATABLE("Velmora", "The unreadable %1 could not be kept as %2.");
    }
    return "";
}

// The words for each kind of event passed over; %1 how many, %2 the first few named.
const char* PassedOverText(PassedOver kind)
{
    static_assert(kMostDaysAYear == 31, "the words name the number");
    switch (kind) {
    case PassedOver::RepeatsOften:
        //: A holiday file's import report: %1 is how many events, %2 the first few of them
        return TRANSLATABLE(
            "Velmora", "Passed over, repeating without end more often than yearly: %1 (%2)");
    case PassedOver::RepeatsWithinADay:
        return TRANSLATABLE("Velmora", "Passed over, repeating within a day: %1 (%2)");
    case PassedOver::OutsideRange:
        //: %3 is the first year the program works in, %4 the last
        return TRANSLATABLE("Velmora", "Passed over, outside %3 to %4: %1 (%2)");
    case PassedOver::TooManyDays:
        return TRANSLATABLE("Velmora", "Passed over, more than 31 days a year: %1 (%2)");
    case PassedOver::OtherCalendar:
        return TRANSLATABLE(
            "Velmora", "Passed over, in another calendar than the Gregorian: %1 (%2)");
    case PassedOver::NoSuchWeekday:
        return TRANSLATABLE(
            "Velmora", "Passed over, naming a weekday 0 of a month or year: %1 (%2)");
    case PassedOver::Cancelled:
        return TRANSLATABLE("Velmora", "Passed over, cancelled: %1 (%2)");
    case PassedOver::UnknownTimeZone:
        return TRANSLATABLE("Velmora", "Passed over, in a time zone not known here: %1 (%2)");
    case PassedOver::WithoutStart:
        return TRANSLATABLE("Velmora", "Passed over, without a start date (DTSTART): %1 (%2)");
    case PassedOver::Malformed:
        return TRANSLATABLE("Velmora", "Passed over, with a property that cannot be read: %1 (%2)");
    }
    return "";
}

// The first and the last year the program works in, as the texts name them.
std::vector<std::string> Years()
{
    return { std::to_string(calendar::kFirstYear), std::to_string(calendar::kLastYear) };
}

// So many events are named in the line of each kind, at the most.
constexpr std::size_t kNamedEvents = 3;

Message EventNamed(const SkippedEvent& event)
{
    if (event.name.empty())
        //: An event of a calendar file without a name: %1 is its number in the file
        return { TRANSLATABLE("Velmora", "event %1"), { std::to_string(event.index) } };
    //: An event of a calendar file: %1 is its number in the file, %2 its name
    return { TRANSLATABLE("Velmora", "event %1 (%2)"),
        { std::to_string(event.index), event.name } };
}

} // namespace

std::vector<std::string> PassedOverLines(const std::vector<SkippedEvent>& skipped,
    const std::function<std::string(const Message&)>& translated,
    const std::function<std::string(std::size_t)>& count)
{
    std::vector<PassedOver> kinds;
    for (const SkippedEvent& event : skipped) {
        if (std::find(kinds.begin(), kinds.end(), event.reason) == kinds.end())
            kinds.push_back(event.reason);
    }
    std::sort(kinds.begin(), kinds.end());
    std::vector<std::string> lines;
    for (const PassedOver kind : kinds) {
        std::string named;
        std::size_t events = 0;
        for (const SkippedEvent& event : skipped) {
            if (event.reason == kind && ++events <= kNamedEvents)
                named += (named.empty() ? "" : ", ") + translated(EventNamed(event));
        }
        if (events > kNamedEvents)
            named += ", …";
        const std::vector<std::string> years = Years();
        lines.push_back(
            translated({ PassedOverText(kind), { count(events), named, years[0], years[1] } }));
    }
    return lines;
}

Message StoreMessage(const StoreError& error, const std::string& file)
{
    Message message { TextOf(error.kind), { file } };
    message.values.insert(message.values.end(), error.facts.begin(), error.facts.end());
    if (error.kind == Kind::FirstDateOutOfRange || error.kind == Kind::SecondDateOutOfRange) {
        const std::vector<std::string> years = Years();
        message.values.insert(message.values.end(), years.begin(), years.end());
    }
    return message;
}
