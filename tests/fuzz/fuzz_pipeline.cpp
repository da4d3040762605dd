// Arbitrary input text, keywords, method and direction through cleaning, keyword square,
// substitution, board loading and read-out. Any broken property aborts the run.
#include "board/Boards.h"
#include "cipher/Cleaning.h"
#include "cipher/Deciphering.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "cipher/Substitution.h"
#include "cipher/Transposition.h"
#include "cipher/Grouping.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transcription.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

bool onlyFrom(std::string_view text, std::string_view alphabet)
{
    return std::all_of(text.begin(), text.end(), [&](char c) { return alphabet.find(c) != std::string_view::npos; });
}

std::string sorted(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// Deciphers the columnar transposition on its own, from the ciphertext, the keyword and the
// text length: the columns' lengths follow from the row-by-row fill.
std::string columnsBackToRows(const std::string &cipher, std::string_view keyword, std::size_t length)
{
    const std::size_t width = keyword.size();
    std::vector<std::size_t> order(width);
    for (std::size_t i = 0; i < width; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return static_cast<unsigned char>(keyword[a]) < static_cast<unsigned char>(keyword[b]);
    });
    std::vector<std::string> columns(width);
    std::size_t p = 0;
    for (std::size_t column : order) {
        const std::size_t rows = length / width + (column < length % width ? 1 : 0);
        columns[column] = cipher.substr(p, rows);
        p += rows;
    }
    std::string plain;
    for (std::size_t row = 0; plain.size() < length; ++row)
        for (std::size_t column = 0; column < width && plain.size() < length; ++column)
            plain += columns[column].at(row);
    return plain;
}

void loadAndCheck(Boards &boards, const std::string &keyword, const std::string &symbols, Method method)
{
    using namespace transposition;
    if (checkKeyword(keyword, symbols.size()) != Refusal::None)
        return;
    setKeyword(boards, keyword);
    require(openCells(boards) == keyword.size() * 25, "open cells are the keyword columns");
    if (checkSymbols(boards, symbols.size()) != Refusal::None) {
        require(symbols.empty(), "a text that fits under the keyword is accepted");
        return;
    }
    insertSymbols(boards, symbols);
    const Depth depth = cutRest(boards);
    require(depth.usedRows == int((symbols.size() + keyword.size() - 1) / keyword.size()), "used rows");
    const ReadOut out = readOut(boards);
    require(sorted(out.text) == sorted(symbols), "ciphertext is a permutation of the symbol text");
    require(columnsBackToRows(out.text, keyword, symbols.size()) == symbols, "columns read back give the text");
    // The way back: what enciphers deciphers to what was substituted.
    const decipher::CheckedCiphertext checked = decipher::checkCiphertext(out.text, method);
    require(checked.refusal == decipher::CiphertextRefusal::None && checked.symbols == out.text, "the ciphertext passes its check");
    require(decipher::undoTransposition(checked.symbols, keyword) == symbols, "the board refilled by columns reads back the text");
    require(std::count(out.numbers.begin(), out.numbers.end(), ' ') == std::ptrdiff_t(keyword.size()), "every column named");
    require(out.letters.size() == 2 * keyword.size(), "every key character named");
    require(periodkeys::readOut(symbols, readingOrder(keyword)) == out.text, "a board of any size reads out as the board does");
}

// A transcription as typed, and ranks as typed: whatever they hold, what is read is sound.
void readKeysOf1918(const std::string &text, const std::string &ranksText, const std::string &symbols, Method method)
{
    const transcription::Reading read = transcription::read(text, method);
    if (read.refusal == transcription::Refusal::None) {
        require(onlyFrom(read.symbols, std::string(square::symbolLetters(method)) + "?"), "a transcription reads symbols and marks");
        require(std::is_sorted(read.groupStarts.begin(), read.groupStarts.end())
                    && (read.groupStarts.empty() || read.groupStarts.back() < read.symbols.size()),
                "groups begin in order within the message");
        require(std::size_t(std::count(read.symbols.begin(), read.symbols.end(), '?')) == read.unknown, "every mark counted");
    }
    const periodkeys::Ranks ranks = periodkeys::readRanks(ranksText, 99);
    if (ranks.refusal != periodkeys::RanksRefusal::None)
        return;
    const std::vector<int> order = periodkeys::readingOrder(ranks.ranks);
    std::vector<int> columns = order;
    std::sort(columns.begin(), columns.end());
    for (std::size_t i = 0; i < columns.size(); ++i)
        require(columns[i] == int(i), "the reading order holds every column once");
    require(periodkeys::readBack(periodkeys::readOut(symbols, order), order) == symbols, "ranks read out and back give the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const auto modes = in.ConsumeIntegral<uint8_t>();
    const Method method = modes & 1 ? Method::Adfgx : Method::Adfgvx;
    const FillDirection direction = modes & 2 ? FillDirection::ZtoA : FillDirection::AtoZ;
    const std::string text = in.ConsumeRandomLengthString(2000);
    const std::string keyword = in.ConsumeRandomLengthString(100);
    const std::string transpositionKeyword = in.ConsumeRandomLengthString(40);
    const std::string secondKeyword = in.ConsumeRandomLengthString(40);

    char fill = 0;
    Boards boards = Boards::create(fill, [&](int bound) { return int(modes) % bound; });
    square::plainFill(boards.SquareCells, method, direction, fill);
    const std::string alphabet = square::plainAlphabet(method, direction);
    require(sorted(alphabet) == sorted(square::plainAlphabet(method, FillDirection::AtoZ)), "both directions hold one alphabet");

    const std::string cleaned = cleanInput(text, method);
    require(onlyFrom(cleaned, alphabet), "cleaned text uses only the method's alphabet");

    const CleanedKeyword key = cleanKeyword(keyword, method);
    require(onlyFrom(key.text, alphabet), "cleaned keyword uses only the method's alphabet");
    if (key.text.empty())
        return 0; // refused by the window
    const KeyedAlphabet keyed = keyedAlphabet(key.text, method, direction);
    require(sorted(keyed.alphabet) == sorted(alphabet), "the keyed square holds every symbol once");
    writeKeyedSquare(boards.SquareCells, keyed, method);
    require(restOnSquare(boards.SquareCells, method) == std::string(keyed.restPart()), "rest cells stay plain");

    const SubstitutionResult sub = substitute(cleaned, boards.SquareCells, method);
    require(sub.complete, "every cleaned character has a cell");
    require(sub.symbols.size() == 2 * cleaned.size(), "two symbol letters per character");
    require(onlyFrom(sub.symbols, square::symbolLetters(method)), "only the method's symbol letters");

    // A text cleaned under ADFGVX reaches the ADFGX square when the method changes in between.
    if (method == Method::Adfgx) {
        const SubstitutionResult crossed = substitute(cleanInput(text, Method::Adfgvx), boards.SquareCells, method);
        require(crossed.complete, "J and digits are enciphered under ADFGX");
        require(crossed.symbols == sub.symbols, "as if the text had been cleaned under ADFGX");
    }

    std::string ungrouped = groupedForm(sub.symbols, 2);
    ungrouped.erase(std::remove(ungrouped.begin(), ungrouped.end(), ' '), ungrouped.end());
    require(ungrouped == sub.symbols, "grouping only adds blanks");

    const decipher::Lookup back = decipher::lookUpPairs(sub.symbols, boards.SquareCells, method);
    require(back.complete && back.text == squareText(cleaned, method), "the pairs look up the substituted text");

    // The square as its cells, as the keys of 1918 give it, substitutes as the board does.
    const periodkeys::Substituted byCells = periodkeys::substitute(squareText(cleaned, method), keyed.alphabet, method);
    require(byCells.missing == std::string::npos && byCells.symbols == sub.symbols, "the cells substitute as the square does");
    require(periodkeys::lookUp(byCells.symbols, keyed.alphabet, method) == back.text, "the cells look up as the square does");
    readKeysOf1918(text, secondKeyword, sub.symbols, method);

    loadAndCheck(boards, transpositionKeyword, sub.symbols, method);
    loadAndCheck(boards, secondKeyword, sub.symbols, method); // loading again on a board already cut
    return 0;
}
