#include "store_texts.h"

namespace {

using Kind = StoreError::Kind;

const char* TextOf(Kind kind)
{
    switch (kind) {
    case Kind::Unreadable:
        return TRANSLATABLE("Velmora", "it cannot be read");
    case Kind::RecordShort:
        return TRANSLATABLE(
            "Velmora", "An attempt was made to access an unnamed file past its end.");
    case Kind::CannotFollowLinks:
        return TRANSLATABLE("Velmora", "cannot follow its links: %1");
    case Kind::NotRegularFile:
        return TRANSLATABLE("Velmora", "it is not a regular file");
    case Kind::FileReadOnly:
        return TRANSLATABLE("Velmora", "the file is read-only");
    case Kind::CannotReachFolder:
        return TRANSLATABLE("Velmora", "cannot reach its folder: %1");
    case Kind::FolderReadOnly:
        return TRANSLATABLE("Velmora", "the folder is read-only");
    case Kind::TooLargeToRewriteInPlace:
        return TRANSLATABLE("Velmora",
            "the folder is read-only, and the file is too large to be rewritten where it is "
            "without risk");
    case Kind::CannotReadBack:
        return TRANSLATABLE("Velmora", "cannot read it: %1");
    case Kind::NoRoom:
        return TRANSLATABLE("Velmora", "no room for it: %1");
    case Kind::CannotWrite:
        return TRANSLATABLE("Velmora", "cannot write it: %1");
    case Kind::CannotWriteNorRestore:
        return TRANSLATABLE("Velmora", "cannot write it, nor put the old contents back: %1");
    case Kind::CannotCreateBeside:
        return TRANSLATABLE("Velmora", "cannot create a file beside it: %1");
    case Kind::CannotReplace:
        return TRANSLATABLE("Velmora", "cannot replace it: %1");
    case Kind::CannotMakeLast:
        return TRANSLATABLE("Velmora", "cannot make it last: %1");
    case Kind::FirstDateNotValid:
        return TRANSLATABLE("Velmora", "the 1st date is marked as not valid");
    case Kind::FirstDateNotANumber:
        return TRANSLATABLE("Velmora", "the 1st date is not a number");
    case Kind::FirstDateOutOfRange:
        return TRANSLATABLE("Velmora", "the 1st date is not within 1752 and 9999");
    case Kind::SecondDateNotValid:
        return TRANSLATABLE("Velmora", "the 2nd date is marked as not valid");
    case Kind::SecondDateNotANumber:
        return TRANSLATABLE("Velmora", "the 2nd date is not a number");
    case Kind::SecondDateOutOfRange:
        return TRANSLATABLE("Velmora", "the 2nd date is not within 1752 and 9999");
    case Kind::HolidayFileTooLarge:
        return TRANSLATABLE("Velmora", "it is larger than %1 MiB");
    case Kind::HolidayFileEmpty:
        return TRANSLATABLE("Velmora", "line 1: the file is empty");
    case Kind::NotCalendarStart:
        return TRANSLATABLE(
            "Velmora", "line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)");
    case Kind::NotCalendar:
        return TRANSLATABLE("Velmora", "line 1: not an iCalendar file");
    case Kind::LineTooLong:
        return TRANSLATABLE("Velmora", "line %1: a line longer than %2 bytes");
    case Kind::NestedTooDeep:
        return TRANSLATABLE("Velmora", "line %1: components nested deeper than %2");
    case Kind::EndOfNothing:
        return TRANSLATABLE("Velmora", "line %1: %2 does not end anything");
    case Kind::EndOfAnother:
        return TRANSLATABLE("Velmora", "line %1: %2 does not end BEGIN:%3");
    case Kind::NeverEnded:
        return TRANSLATABLE("Velmora", "line %1: BEGIN:%2 is never ended");
    case Kind::OldFileNotKept:
        return TRANSLATABLE("Velmora", "the unreadable file could not be kept as %1");
    }
    return "";
}

} // namespace

Message StoreMessage(const StoreError& error)
{
    return { TextOf(error.kind), error.facts };
}

const char* PassedOverText(PassedOver reason)
{
    static_assert(kMostDaysAYear == 31, "the words name the number");
    switch (reason) {
    case PassedOver::RepeatsOften:
        return TRANSLATABLE(
            "Velmora", "Passed over, repeating without end more often than yearly: %1 (%2)");
    case PassedOver::RepeatsWithinADay:
        return TRANSLATABLE("Velmora", "Passed over, repeating within a day: %1 (%2)");
    case PassedOver::OutsideRange:
        return TRANSLATABLE("Velmora", "Passed over, outside 1752 to 9999: %1 (%2)");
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

Message SkippedEventText(const SkippedEvent& event)
{
    if (event.name.empty())
        return { TRANSLATABLE("Velmora", "event %1"), { std::to_string(event.index) } };
    return { TRANSLATABLE("Velmora", "event %1 (%2)"),
        { std::to_string(event.index), event.name } };
}
