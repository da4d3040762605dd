#include "cipher/Transcription.h"

#include "cipher/Ascii.h"
#include "cipher/SquareLayout.h"

#include <vector>

namespace transcription {

char closingMark(char c)
{
    return c == '(' ? ')' : c == '{' ? '}' : 0;
}

namespace {

// A mark of the transcription's own: '-', and the en and em dashes of Windows-1252; not a "?"
// typed by the user.
bool isDash(char c)
{
    return c == '-' || c == '\x96' || c == '\x97';
}

} // namespace

bool marksUnknown(char c)
{
    return isDash(c) || c == UnknownSymbol;
}

namespace {

constexpr std::size_t GroupSize = 5;
constexpr char Dash = '-';

// Marks in a group of a transcription in groups of five that has fewer than five stand for the
// symbols it lacks ("—VV": three lost, "—–": a whole group): each run of marks one symbol more in
// turn, until the group has five.
void fillToFive(std::string &group)
{
    std::vector<std::size_t> runs; // where each run of dashes ends
    for (std::size_t i = 0; i < group.size(); ++i)
        if (group[i] == Dash && (i + 1 == group.size() || group[i + 1] != Dash))
            runs.push_back(i + 1);
    for (std::size_t k = 0; group.size() < GroupSize && !runs.empty(); k = (k + 1) % runs.size()) {
        group.insert(runs[k], 1, Dash);
        for (std::size_t &end : runs)
            if (end >= runs[k])
                ++end;
    }
}

// Whether every group without marks but the last has five symbols, as the operators wrote them.
bool inGroupsOfFive(const std::vector<std::string> &groups)
{
    std::size_t unmarked = 0;
    for (std::size_t g = 0; g + 1 < groups.size(); ++g) {
        if (groups[g].find(Dash) != std::string::npos)
            continue;
        if (groups[g].size() != GroupSize)
            return false;
        ++unmarked;
    }
    return unmarked > 0;
}

} // namespace

Reading read(std::string_view text, Method method)
{
    const std::string_view letters = square::symbolLetters(method);
    Reading reading;
    std::vector<std::string> groups; // symbol letters, Dash for a dash and UnknownSymbol for a "?"
    bool inGroup = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char typed = text[i];
        if (isSpacing(typed)) {
            inGroup = false;
            continue;
        }
        if (const char closing = closingMark(typed)) {
            const std::size_t end = text.find(closing, i + 1);
            if (end == std::string_view::npos) {
                reading.refusal = Refusal::Unclosed;
                reading.position = i + 1;
                reading.character = typed;
                return reading;
            }
            reading.repeated.emplace_back(text.substr(i + 1, end - i - 1));
            i = end;
            inGroup = false;
            continue;
        }
        const char c = asciiUpper(typed);
        if (!marksUnknown(c) && letters.find(c) == std::string_view::npos) {
            reading.refusal = Refusal::BadCharacter;
            reading.position = i + 1;
            reading.character = typed;
            return reading;
        }
        if (!inGroup)
            groups.emplace_back();
        inGroup = true;
        groups.back() += isDash(c) ? Dash : c;
    }
    const bool ofFive = inGroupsOfFive(groups);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::string &group = groups[g];
        if (ofFive && g + 1 < groups.size())
            fillToFive(group);
        reading.groupStarts.push_back(reading.symbols.size());
        for (char c : group) {
            const bool unknown = c == Dash || c == UnknownSymbol;
            reading.symbols += unknown ? UnknownSymbol : c;
            reading.unknown += unknown ? 1 : 0;
        }
    }
    if (reading.symbols.empty())
        reading.refusal = Refusal::Empty;
    return reading;
}

} // namespace transcription
