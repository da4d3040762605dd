#include "analysis/RepairEdit.h"

#include "cipher/Transcription.h"

#include <algorithm>

namespace analysis {

std::size_t takenOut(const RepairEdit &e)
{
    return e.kind == RepairEdit::Kind::Lost ? 0 : e.count;
}

bool apart(const RepairEdit &a, const RepairEdit &b)
{
    const RepairEdit &first = a.position <= b.position ? a : b;
    const RepairEdit &second = a.position <= b.position ? b : a;
    return first.position + std::max<std::size_t>(takenOut(first), 1) <= second.position;
}

std::string withEdits(std::string symbols, std::vector<RepairEdit> edits)
{
    std::sort(edits.begin(), edits.end(), [](const RepairEdit &a, const RepairEdit &b) { return a.position > b.position; });
    for (const RepairEdit &e : edits) {
        if (e.kind == RepairEdit::Kind::Lost)
            symbols.insert(e.position, e.count, transcription::UnknownSymbol);
        else
            symbols.erase(e.position, e.count);
    }
    return symbols;
}

std::string markedSymbols(const std::string &symbols, const std::vector<RepairEdit> &edits)
{
    std::string marked;
    std::size_t inGroup = 0;
    const auto put = [&](char c) {
        if (inGroup == 5)
            marked += ' ', inGroup = 0;
        marked += c;
        ++inGroup;
    };
    std::size_t p = 0;
    while (p <= symbols.size()) {
        const RepairEdit *removal = nullptr;
        for (const RepairEdit &e : edits) {
            if (e.position != p)
                continue;
            if (e.kind == RepairEdit::Kind::Lost)
                for (std::size_t k = 0; k < e.count; ++k)
                    put('_');
            else
                removal = &e;
        }
        if (removal) {
            marked += '[' + symbols.substr(p, removal->count) + ']';
            p += removal->count;
        } else if (p < symbols.size())
            put(symbols[p++]);
        else
            break;
    }
    return marked;
}

} // namespace analysis
