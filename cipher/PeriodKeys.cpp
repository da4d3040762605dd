#include "cipher/PeriodKeys.h"

#include "cipher/Ascii.h"
#include "cipher/SquareLayout.h"
#include "cipher/Transposition.h"

#include <algorithm>

namespace periodkeys {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool separatesRanks(char c)
{
    return isSpacing(c) || c == ',' || c == ';';
}

std::string withoutSpacing(std::string_view text)
{
    std::string kept;
    for (char c : text)
        if (!isSpacing(c))
            kept += asciiUpper(c);
    return kept;
}

} // namespace

bool looksLikeRanks(std::string_view text)
{
    // One number alone is a keyword of digits ("31415"), as the workbench takes it.
    int numbers = 0;
    bool inNumber = false;
    for (char c : text) {
        if (isDigit(c))
            numbers += inNumber ? 0 : 1, inNumber = true;
        else if (separatesRanks(c))
            inNumber = false;
        else
            return false;
    }
    return numbers >= 2;
}

bool mayContinueRanks(std::string_view text)
{
    for (char c : text)
        if (!isDigit(c) && !separatesRanks(c))
            return false;
    return true;
}

Ranks readRanks(std::string_view text, int maxColumns)
{
    Ranks read;
    int number = -1;
    const auto endNumber = [&] {
        if (number >= 0)
            read.ranks.push_back(number);
        number = -1;
    };
    for (char c : text) {
        if (isDigit(c))
            number = std::min(1000, (number < 0 ? 0 : number * 10) + (c - '0'));
        else if (separatesRanks(c))
            endNumber();
        else {
            read.refusal = RanksRefusal::BadCharacter;
            read.character = c;
            return read;
        }
    }
    endNumber();
    const int width = int(read.ranks.size());
    if (width == 0)
        read.refusal = RanksRefusal::Empty;
    else if (width > maxColumns)
        read.refusal = RanksRefusal::TooWide;
    if (read.refusal != RanksRefusal::None)
        return read;
    std::vector<bool> seen(std::size_t(width) + 1, false);
    for (int r : read.ranks) {
        if (r < 1 || r > width) {
            read.refusal = RanksRefusal::OutOfRange;
            read.number = r;
            return read;
        }
        if (seen[std::size_t(r)]) {
            read.refusal = RanksRefusal::Repeated;
            read.number = r;
            return read;
        }
        seen[std::size_t(r)] = true;
    }
    return read;
}

std::vector<int> readingOrder(const std::vector<int> &ranks)
{
    std::vector<int> order(ranks.size(), 0);
    for (std::size_t column = 0; column < ranks.size(); ++column)
        order[std::size_t(ranks[column] - 1)] = int(column);
    return order;
}

std::vector<int> ranksOf(const std::vector<int> &order)
{
    std::vector<int> ranks(order.size());
    for (std::size_t t = 0; t < order.size(); ++t)
        ranks[std::size_t(order[t])] = int(t) + 1;
    return ranks;
}

std::string ranksText(const std::vector<int> &ranks)
{
    std::string text;
    for (int r : ranks)
        text += (text.empty() ? "" : " ") + std::to_string(r);
    return text;
}

bool looksLikeTable(std::string_view text, Method method)
{
    const std::string kept = withoutSpacing(text);
    const std::size_t cells = std::size_t(square::symbolCount(method));
    // A "?" marks an unknown cell in anything long enough to be meant as a square; in a short
    // keyword it is a sign like any other, which the keyword's cleaning drops.
    if (kept.find(UnknownCell) != std::string::npos && kept.size() * 2 >= cells)
        return true;
    if (kept.size() != cells)
        return false;
    std::string sorted = kept;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

SquareTable readTable(std::string_view text, Method method)
{
    const std::string alphabet = square::plainAlphabet(method, FillDirection::AtoZ);
    SquareTable table;
    for (char typed : text) {
        if (isSpacing(typed))
            continue;
        const char c = asciiUpper(typed);
        if (c != UnknownCell && alphabet.find(c) == std::string::npos) {
            table.refusal = TableRefusal::BadCharacter;
            table.character = typed;
            return table;
        }
        if (c != UnknownCell && table.cells.find(c) != std::string::npos) {
            table.refusal = TableRefusal::Repeated;
            table.character = typed;
            return table;
        }
        table.cells += c;
    }
    if (table.cells.size() != std::size_t(square::symbolCount(method))) {
        table.refusal = TableRefusal::WrongCount;
        table.count = table.cells.size();
    }
    return table;
}

std::size_t unknownCells(std::string_view cells)
{
    return std::size_t(std::count(cells.begin(), cells.end(), UnknownCell));
}

namespace {

// Where each column begins in the ciphertext, by column.
std::vector<std::size_t> columnStarts(std::size_t length, const std::vector<int> &order)
{
    const std::vector<int> heights = transposition::columnHeights(length, int(order.size()));
    std::vector<std::size_t> start(order.size());
    std::size_t at = 0;
    for (int column : order) {
        start[std::size_t(column)] = at;
        at += std::size_t(heights[std::size_t(column)]);
    }
    return start;
}

} // namespace

std::string readOut(std::string_view symbols, const std::vector<int> &order)
{
    const std::size_t width = order.size();
    const std::vector<std::size_t> start = columnStarts(symbols.size(), order);
    std::string text(symbols.size(), ' ');
    for (std::size_t p = 0; p < symbols.size(); ++p)
        text[start[p % width] + p / width] = symbols[p];
    return text;
}

std::string readBack(std::string_view ciphertext, const std::vector<int> &order)
{
    const std::size_t width = order.size();
    const std::vector<std::size_t> start = columnStarts(ciphertext.size(), order);
    std::string rows(ciphertext.size(), ' ');
    for (std::size_t p = 0; p < ciphertext.size(); ++p)
        rows[p] = ciphertext[start[p % width] + p / width];
    return rows;
}

Substituted substitute(std::string_view clean, std::string_view cells, Method method)
{
    const std::string_view letters = square::symbolLetters(method);
    Substituted done;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        const std::size_t cell = clean[i] == UnknownCell ? std::string_view::npos : cells.find(clean[i]);
        if (cell == std::string_view::npos) {
            done.missing = i;
            done.symbols.clear();
            return done;
        }
        done.symbols += letters[cell / letters.size()];
        done.symbols += letters[cell % letters.size()];
    }
    return done;
}

std::string lookUp(std::string_view rows, std::string_view cells, Method method)
{
    const std::string_view letters = square::symbolLetters(method);
    std::string text;
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2) {
        const auto r = letters.find(rows[i]), c = letters.find(rows[i + 1]);
        const std::size_t cell = r * letters.size() + c;
        text += r == std::string_view::npos || c == std::string_view::npos || cell >= cells.size() ? UnknownCell : cells[cell];
    }
    return text;
}

} // namespace periodkeys
