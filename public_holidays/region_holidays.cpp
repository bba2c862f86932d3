#include "region_holidays.h"

#include "data_text.h"
#include "day_forms.h"
#include "place_list.h"

#include <algorithm>
#include <iterator>
#include <optional>

using calendar::SerialDay;

namespace {

// How many codes an unknown code is answered with.
constexpr std::size_t kNearestCodes = 5;

// DE-BY-A: DE, DE-BY, DE-BY-A; empty when the code cannot be one of the data's, so that no
// code names another file than a country's.
std::vector<std::string> ChainOf(std::string_view code)
{
    std::vector<std::string> chain;
    const std::string upper = UpperAscii(code);
    for (std::size_t start = 0; start <= upper.size();) {
        const std::size_t dash = std::min(upper.find('-', start), upper.size());
        const std::string_view part = std::string_view(upper).substr(start, dash - start);
        const bool letterOrDigit = std::all_of(part.begin(), part.end(),
            [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
        const bool country = chain.empty();
        if (part.empty() || !letterOrDigit || (country && part.size() != 2) || chain.size() == 3)
            return {};
        chain.push_back(upper.substr(0, dash));
        start = dash + 1;
    }
    return chain;
}

HolidayDataError UnknownCode(const std::filesystem::path& folder, std::string_view code)
{
    auto places = PlaceList::Load(folder, "");
    if (!places)
        return places.Error();
    std::vector<std::string> facts { std::string(code) };
    for (std::string& near : places->Nearest(code, kNearestCodes))
        facts.push_back(std::move(near));
    return { HolidayDataError::Kind::UnknownCode, std::move(facts) };
}

} // namespace

bool YearSpan::Covers(SerialDay firstDay, SerialDay lastDay) const
{
    return calendar::CivilFromSerial(firstDay).year >= first
        && calendar::CivilFromSerial(lastDay).year <= last;
}

// Reads the lines of a country's file for one place: the names of the days, then the place's
// own lines and those of the places above it, passing over the others.
class CountryFileReader
{
public:
    explicit CountryFileReader(std::vector<std::string> chain) : m_chain(std::move(chain)) { }

    // False when the line is none of the file's.
    bool Take(const std::vector<std::string_view>& fields)
    {
        const std::string_view kind = fields[0];
        if (kind == "n")
            return TakeName(fields);
        if (kind == "r")
            return TakePlace(fields);
        if (kind == "+" || kind == "-")
            return !m_inChain || TakeDays(fields, kind == "+" ? m_added : m_removed);
        return false;
    }

    // Whether the file had the place and everything above it.
    bool ReachedThePlace()
    {
        EndPlace();
        return m_reached == m_chain.size();
    }
    // Whether the place's days are as many as the file states, with the checksum it states.
    bool GaveTheStatedDays() const
    {
        return std::to_string(m_region.m_days.size()) == m_statedCount
            && Checksum(m_region.m_days) == m_statedChecksum;
    }
    RegionHolidays Region() && { return std::move(m_region); }

private:
    using Day = RegionHolidays::Day;

    // FNV-1a over each day's number and name as little-endian 32-bit words: what the data states
    // for each place, so that a place read wrong is not taken for its days.
    static std::string Checksum(const std::vector<Day>& days)
    {
        std::uint32_t value = 0x811C9DC5U;
        const auto add = [&](std::uint32_t word) {
            for (int byte = 0; byte < 4; ++byte) {
                value = (value ^ ((word >> (8 * byte)) & 0xFFU)) * 0x01000193U;
            }
        };
        for (const Day& day : days) {
            add(static_cast<std::uint32_t>(day.day));
            add(day.name);
        }
        constexpr char kDigits[] = "0123456789abcdef";
        std::string text(8, '0');
        for (int i = 7; i >= 0; --i, value >>= 4)
            text[static_cast<std::size_t>(i)] = kDigits[value & 0xFU];
        return text;
    }

    bool TakeName(const std::vector<std::string_view>& fields)
    {
        if (fields.size() < 2 || m_placesSeen)
            return false; // the names come first
        const char* end = fields.back().data() + fields.back().size();
        m_region.m_nameLines.emplace_back(fields[1].data(), end);
        return true;
    }

    bool TakePlace(const std::vector<std::string_view>& fields)
    {
        m_placesSeen = true;
        EndPlace();
        if (fields.size() != 7)
            return false;
        m_inChain = m_reached < m_chain.size() && fields[1] == m_chain[m_reached];
        if (!m_inChain)
            return true;
        const auto first = DataNumber(fields[2]);
        const auto last = DataNumber(fields[3]);
        const auto weekend = RestDaysOf(fields[4]);
        if (!first || !last || !weekend || *first > *last || !calendar::InRange(*first)
            || !calendar::InRange(*last))
            return false;
        m_region.m_code = m_chain[m_reached++];
        m_region.m_years = { *first, *last };
        m_region.m_weekend = *weekend;
        m_statedCount = fields[5];
        m_statedChecksum = fields[6];
        // A part has its parent's days within its own years.
        const SerialDay firstDay = calendar::SerialFromCivil(*first, 1, 1);
        const SerialDay lastDay = calendar::SerialFromCivil(*last, 12, 31);
        std::erase_if(m_region.m_days,
            [&](const Day& day) { return day.day < firstDay || day.day > lastDay; });
        return true;
    }

    bool TakeDays(const std::vector<std::string_view>& fields, std::vector<Day>& days)
    {
        const auto name = fields.size() == 3 ? DataNumber(fields[1]) : std::nullopt;
        if (!name || *name < 0 || static_cast<std::size_t>(*name) >= m_region.m_nameLines.size())
            return false;
        m_lineDays.clear();
        for (std::string_view forms = fields[2]; !forms.empty();) {
            const std::size_t space = forms.find(' ');
            if (!AppendDaysOfForm(forms.substr(0, space), m_lineDays))
                return false;
            forms = space == std::string_view::npos ? std::string_view() : forms.substr(space + 1);
        }
        // The days kept in order, each line's merged in as it comes: cheaper than sorting them
        // all at the end.
        if (!std::is_sorted(m_lineDays.begin(), m_lineDays.end()))
            std::sort(m_lineDays.begin(), m_lineDays.end());
        const auto before = static_cast<std::ptrdiff_t>(days.size());
        for (const SerialDay day : m_lineDays)
            days.push_back({ static_cast<std::int32_t>(day), static_cast<std::uint32_t>(*name) });
        std::inplace_merge(days.begin(), days.begin() + before, days.end());
        return true;
    }

    // The place read so far: less the days it removes, with those it adds.
    void EndPlace()
    {
        if (!m_inChain)
            return;
        std::vector<Day>& days = m_region.m_days;
        std::vector<Day> kept;
        kept.reserve(days.size());
        std::set_difference(
            days.begin(), days.end(), m_removed.begin(), m_removed.end(), std::back_inserter(kept));
        days.clear();
        days.reserve(kept.size() + m_added.size());
        std::set_union(
            kept.begin(), kept.end(), m_added.begin(), m_added.end(), std::back_inserter(days));
        m_added.clear();
        m_removed.clear();
        m_inChain = false;
    }

    std::vector<std::string> m_chain; // the country, maybe a state, maybe a region of it
    std::size_t m_reached = 0;        // of the chain, the places whose lines have come
    bool m_inChain = false;           // whether the lines that come are the last reached's
    bool m_placesSeen = false;
    std::string m_statedCount;
    std::string m_statedChecksum;
    std::vector<Day> m_added;          // sorted
    std::vector<Day> m_removed;        // sorted
    std::vector<SerialDay> m_lineDays; // of one line, as it is read
    RegionHolidays m_region;
};

HolidayDataResult<RegionHolidays> RegionHolidays::Load(
    const std::filesystem::path& folder, std::string_view code)
{
    std::vector<std::string> chain = ChainOf(code);
    if (chain.empty())
        return UnknownCode(folder, code);
    const std::filesystem::path path = folder / (chain.front() + kCountryFileExtension);
    const auto text = ReadDataFileIfThere(path);
    if (!text)
        return text.Error();
    if (!text->has_value())
        return UnknownCode(folder, code);

    DataLines lines(**text, kCountryFileHeader);
    if (!lines.HeaderMatches())
        return MalformedAt(path, 1);
    CountryFileReader reader(std::move(chain));
    std::vector<std::string_view> fields;
    while (lines.Next(fields)) {
        if (!reader.Take(fields))
            return MalformedAt(path, lines.LineNumber());
    }
    if (!reader.ReachedThePlace())
        return UnknownCode(folder, code);
    if (!reader.GaveTheStatedDays())
        return MalformedAt(path, 0); // the file as a whole
    return std::move(reader).Region();
}

std::vector<SerialDay> RegionHolidays::DaysBetween(SerialDay first, SerialDay last) const
{
    std::vector<SerialDay> days;
    for (auto it = FirstFrom(first); it != m_days.end() && it->day <= last; ++it) {
        if (days.empty() || days.back() != it->day)
            days.push_back(it->day);
    }
    return days;
}

std::vector<PublicHoliday> RegionHolidays::HolidaysBetween(
    SerialDay first, SerialDay last, std::string_view language) const
{
    std::vector<std::string> names(m_nameLines.size()); // in the language, as they are needed
    std::vector<std::string_view> fields;
    std::vector<PublicHoliday> holidays;
    for (auto it = FirstFrom(first); it != m_days.end() && it->day <= last; ++it) {
        std::string& name = names[it->name];
        if (name.empty()) {
            SplitFields(m_nameLines[it->name], fields);
            name = NameIn(fields, language);
        }
        holidays.push_back({ it->day, name });
    }
    return holidays;
}

std::vector<RegionHolidays::Day>::const_iterator RegionHolidays::FirstFrom(SerialDay first) const
{
    return std::lower_bound(m_days.begin(), m_days.end(), first,
        [](const Day& day, SerialDay d) { return day.day < d; });
}
