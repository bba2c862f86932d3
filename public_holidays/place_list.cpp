/*
 * Loads the list of places and answers questions about it by walking through it in file order.
 * Load fills m_places and m_nameLines together, one entry each per line, and Nearest relies on the
 * same index meaning the same place in both. Codes are compared after the caller's text is put in
 * upper case. The Place pointers handed out point into m_places, so they must not outlive the
 * list.
 */
#include "place_list.h"

#include "data_text.h"

#include <algorithm>
#include <numeric>

namespace {

// The hyphens give the depth: DE is 0, DE-BY is 1, DE-BY-A is 2.
int LevelOf(std::string_view code)
{
    return static_cast<int>(std::count(code.begin(), code.end(), '-'));
}

// Letters to insert, delete or change to make one text of the other.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    // One row of the usual table is enough. After round i, row[j] is the distance between the
    // first i bytes of a and the first j of b; at the start it is j insertions.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t { 0 });
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Kept before it is overwritten, since it is the diagonal value for the next column.
            const std::size_t above = row[j];
            row[j] = std::min(
                { row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1) });
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

HolidayDataResult<PlaceList> PlaceList::Load(
    const std::filesystem::path& folder, std::string_view language)
{
    const std::filesystem::path path = folder / kPlaceListFile;
    const auto text = ReadDataFile(path);
    if (!text)
        return text.Error();
    // The lines and fields are views into text, which therefore has to stay alive through the
    // loop; what the list keeps is copied into strings.
    DataLines lines(*text, kPlaceListHeader);
    if (!lines.HeaderMatches())
        return MalformedAt(path, 1);
    PlaceList list;
    std::vector<std::string_view> fields;
    while (lines.Next(fields)) {
        if (fields.size() < 2 || fields[0].empty() || fields[1].empty())
            return MalformedAt(path, lines.LineNumber());
        const std::string_view code = fields[0];
        const int level = LevelOf(code);
        // A place may go at most one level deeper than the one before it. After DE, DE-BY passes,
        // but DE-BY-A straight after DE is refused, as is a part on the first line.
        const bool afterItsParent
            = level == 0 || (!list.m_places.empty() && list.m_places.back().level >= level - 1);
        if (level > 2 || !afterItsParent)
            return MalformedAt(path, lines.LineNumber());
        // NameIn expects the data's own name in front, so the code is taken out. The view in code
        // stays valid, as it points into the text and not into the vector.
        fields.erase(fields.begin());
        list.m_places.push_back(
            { std::string(code), std::string(NameIn(fields, language)), level });
        // The fields lie side by side in one line, so this range takes in all the names with their
        // tabs, ready for SplitFields in Nearest.
        const char* end = fields.back().data() + fields.back().size();
        list.m_nameLines.emplace_back(fields.front().data(), end);
    }
    return list;
}

const Place* PlaceList::Find(std::string_view code) const
{
    const std::string wanted = UpperAscii(code);
    const auto found = std::find_if(
        m_places.begin(), m_places.end(), [&](const Place& place) { return place.code == wanted; });
    return found == m_places.end() ? nullptr : &*found;
}

std::vector<const Place*> PlaceList::Countries() const
{
    std::vector<const Place*> countries;
    for (const Place& place : m_places) {
        if (place.level == 0)
            countries.push_back(&place);
    }
    return countries;
}

std::vector<const Place*> PlaceList::PartsOf(std::string_view code) const
{
    std::vector<const Place*> parts;
    const Place* parent = Find(code);
    if (parent == nullptr)
        return parts;
    // The hyphen matters: without it, DE-BY-A would count as a part of a place DE-B. The level
    // test below leaves out the parts of parts.
    const std::string prefix = parent->code + '-';
    for (const Place& place : m_places) {
        if (place.level == parent->level + 1 && place.code.starts_with(prefix))
            parts.push_back(&place);
    }
    return parts;
}

std::vector<std::string> PlaceList::Nearest(std::string_view wanted, std::size_t count) const
{
    const std::string upper = UpperAscii(wanted);
    // Further than this from every code is too far to be a slip of the keyboard.
    const std::size_t farthest = std::max<std::size_t>(1, upper.size() / 2);
    struct Candidate
    {
        std::size_t distance;   // 0: named so
        std::size_t samePrefix; // letters the code begins with as the text does: more is nearer
        std::size_t index;
    };
    std::vector<Candidate> candidates;
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        SplitFields(m_nameLines[i], names);
        bool named = UpperAscii(names.front()) == upper;         // the data's own name
        // The search stops at the first name that fits. A field without an equals sign is compared
        // whole, as npos + 1 is 0.
        for (std::size_t n = 1; n < names.size() && !named; ++n) // language=name
            named = UpperAscii(names[n].substr(names[n].find('=') + 1)) == upper;
        // A match by name counts as 0, so it comes before codes that are merely similar.
        const std::size_t distance = named ? 0 : EditDistance(upper, m_places[i].code);
        if (distance <= farthest) {
            const std::string& code = m_places[i].code;
            const auto differ = std::mismatch(code.begin(), code.end(), upper.begin(), upper.end());
            const auto samePrefix = static_cast<std::size_t>(differ.first - code.begin());
            candidates.push_back({ distance, samePrefix, i });
        }
    }
    // For DX, both DE and MX are one change away, but DE shares the first letter and comes first.
    // Full ties keep the order of the list, as the sort is stable.
    std::stable_sort(
        candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            return a.distance != b.distance ? a.distance < b.distance : a.samePrefix > b.samePrefix;
        });
    std::vector<std::string> nearest;
    // Cut to count only after sorting, so that the best ones are kept.
    for (std::size_t i = 0; i < candidates.size() && i < count; ++i)
        nearest.push_back(m_places[candidates[i].index].code);
    return nearest;
}
