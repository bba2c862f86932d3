#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Why the store could not do what it was asked, with the facts that place it: a line, an event,
// a limit, the system's reason. The words the user reads are chosen where it is shown.
struct StoreError
{
    enum class Kind {
        // Reading a file
        Unreadable,  // cannot be opened or read, or is no regular file
        RecordShort, // the saved record ends before its last field
        // Writing a file; a fact, where there is one, is the system's reason
        CannotFollowLinks,
        NotRegularFile,
        FileReadOnly,
        CannotReachFolder,
        FolderReadOnly,
        TooLargeToRewriteInPlace,
        CannotReadBack,
        NoRoom,
        CannotWrite,
        CannotWriteNorRestore,
        CannotCreateBeside,
        CannotReplace,
        CannotMakeLast,
        // A saved date that is no date of 1752 to 9999
        FirstDateNotValid,
        FirstDateNotANumber,
        FirstDateOutOfRange,
        SecondDateNotValid,
        SecondDateNotANumber,
        SecondDateOutOfRange,
        // A holiday file; the line it names comes first among the facts
        HolidayFileTooLarge, // its limit in MiB
        HolidayFileEmpty,
        NotCalendarStart,
        NotCalendar,
        LineTooLong,    // line, limit in bytes
        NestedTooDeep,  // line, deepest nesting
        EndOfNothing,   // line, the END line
        EndOfAnother,   // line, the END line, what is open
        NeverEnded,     // line, what is open
        OldFileNotKept, // the name it was to be kept as
    };

    Kind kind;
    std::vector<std::string> facts = {};

    bool operator==(const StoreError&) const = default;
};

// The value of an operation that gives none.
struct Done
{
    bool operator==(const Done&) const = default;
};

// What every operation of the store gives: its value, or why it failed. True when it succeeded.
template<class T = Done> class [[nodiscard]] StoreResult
{
public:
    StoreResult() requires std::same_as<T, Done>
    = default;
    StoreResult(T value) : m_outcome(std::move(value)) { }
    StoreResult(StoreError error) : m_outcome(std::move(error)) { }

    explicit operator bool() const { return m_outcome.index() == 0; }
    T& operator*() { return std::get<0>(m_outcome); }
    const T& operator*() const { return std::get<0>(m_outcome); }
    T* operator->() { return &std::get<0>(m_outcome); }
    const T* operator->() const { return &std::get<0>(m_outcome); }
    const StoreError& Error() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, StoreError> m_outcome;
};
