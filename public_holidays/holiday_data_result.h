#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// Why the public holiday data could not give what was asked, with the facts that place it. The
// words the user reads are chosen where it is shown.
struct HolidayDataError
{
    enum class Kind {
        UnknownCode, // the code as given, then the nearest codes the data knows (maybe none)
        Unreadable,  // the file, the system's reason
        Malformed,   // the file, the line (from 1; 0 for the file as a whole)
    };

    Kind kind;
    std::vector<std::string> facts = {};

    bool operator==(const HolidayDataError&) const = default;
};

// A value, or why there is none. True when there is a value.
template<class T> class [[nodiscard]] HolidayDataResult
{
public:
    HolidayDataResult(T value) : m_outcome(std::move(value)) { }
    HolidayDataResult(HolidayDataError error) : m_outcome(std::move(error)) { }

    explicit operator bool() const { return m_outcome.index() == 0; }
    T& operator*() { return std::get<0>(m_outcome); }
    const T& operator*() const { return std::get<0>(m_outcome); }
    T* operator->() { return &std::get<0>(m_outcome); }
    const T* operator->() const { return &std::get<0>(m_outcome); }
    const HolidayDataError& Error() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, HolidayDataError> m_outcome;
};
