#include "cipher/Substitution.h"

#include "board/Board.h"
#include "cipher/SquareLayout.h"
#include "cipher/Spelling.h"

#include <array>

namespace {

// The symbol pair of each byte, taken from the first cell in use that holds it.
using PairTable = std::array<std::string, 256>;

PairTable pairTable(const Board &squareCells, Method method)
{
    PairTable table;
    for (int cell = int(squareCells.size()) - 1; cell >= 0; --cell) {
        const std::string &caption = squareCells.caption(cell);
        if (caption.size() == 1 && square::inUse(method, cell))
            table[static_cast<unsigned char>(caption[0])] = square::pairOf(method, cell);
    }
    return table;
}

} // namespace

SubstitutionResult substitute(std::string_view text, const Board &squareCells, Method method)
{
    const PairTable table = pairTable(squareCells, method);
    SubstitutionResult result;
    result.symbols.reserve(text.size() * 2);
    const auto append = [&](unsigned char c) {
        const std::string &pair = table[c];
        if (pair.empty())
            return false;
        result.symbols += pair;
        return true;
    };
    for (unsigned char c : text) {
        bool found = append(c);
        if (!found && method == Method::Adfgx) {
            if (c == 'J')
                found = append('I');
            else if (c >= '0' && c <= '9') {
                found = true;
                for (const char *p = numberWord(static_cast<char>(c)); *p && found; ++p)
                    found = append(static_cast<unsigned char>(*p));
            }
        }
        if (!found)
            return {std::string(), false, c};
    }
    return result;
}
