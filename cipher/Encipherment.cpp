#include "cipher/Encipherment.h"

#include "cipher/Cleaning.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "cipher/Substitution.h"

namespace encipherment {

namespace {

Boards startBoards()
{
    char fill = 0;
    return Boards::create(fill, [](int) { return 0; });
}

void keySquare(Pass &pass, const Keys &keys)
{
    Board &cells = pass.boards.SquareCells;
    char fill = 0;
    square::showLayout(cells, pass.boards.SquareRowHeads, pass.boards.SquareColumnHeads, keys.method);
    square::plainFill(cells, keys.method, keys.direction, fill);
    writeKeyedSquare(cells, keyedAlphabet(cleanKeyword(keys.squareKeyword, keys.method).text, keys.method, keys.direction),
                     keys.method);
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (square::inUse(keys.method, int(i))) {
            pass.square += cells.caption(i);
            pass.keywordCells += cells.keywordCell(i) ? 1 : 0;
        }
}

} // namespace

Pass encipherText(std::string_view plaintext, const Keys &keys)
{
    return encipherCleaned(cleanInput(plaintext, keys.method), keys);
}

Pass encipherCleaned(std::string cleanText, const Keys &keys)
{
    Pass pass;
    pass.boards = startBoards();
    pass.cleanText = std::move(cleanText);
    keySquare(pass, keys);
    pass.symbols = substitute(pass.cleanText, pass.boards.SquareCells, keys.method).symbols;
    pass.refusal = transposition::checkKeyword(keys.transpositionKeyword, pass.symbols.size());
    if (pass.refusal != transposition::Refusal::None)
        return pass;
    transposition::setKeyword(pass.boards, keys.transpositionKeyword);
    transposition::insertSymbols(pass.boards, pass.symbols);
    transposition::cutRest(pass.boards);
    pass.ciphertext = transposition::readOut(pass.boards).text;
    return pass;
}

} // namespace encipherment
