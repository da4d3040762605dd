#include "workbench/DecodingModel.h"

#include "board/Colours.h"
#include "cipher/SquareLayout.h"

using Step = DecodingModel::Step;

namespace {

// The byte a character outside Windows-1252 became when the window read it.
constexpr char Unshowable = '\x1A';

} // namespace

DecodingModel::DecodingModel(Method method, FillDirection direction)
    : m_method(method)
    , m_direction(direction)
{
    char fill = 0;
    m_boards = Boards::create(fill, [](int) { return 0; });
    for (std::size_t column = 0; column < std::size_t(Boards::GridSide); ++column)
        m_boards.KeyLetterLabels.setCaption(column, "");
    for (std::size_t cell = 0; cell < m_boards.GridCells.size(); ++cell)
        m_boards.GridCells.setFontColor(cell, clNumberGrey);
    square::showLayout(m_boards.SquareCells, m_boards.SquareRowHeads, m_boards.SquareColumnHeads, method);
    square::plainFill(m_boards.SquareCells, method, direction, fill);
    allowOnly({Step::Check});
}

void DecodingModel::allowOnly(std::initializer_list<Step> steps)
{
    m_may.fill(false);
    for (Step s : steps)
        m_may[std::size_t(s)] = true;
}

DecodingModel::Refusal DecodingModel::check(const std::string &ciphertext)
{
    if (!mayRun(Step::Check))
        return NotNow{};
    const decipher::CheckedCiphertext checked = decipher::checkCiphertext(ciphertext, m_method);
    if (checked.refusal != decipher::CiphertextRefusal::None)
        return CiphertextRefused{checked};
    m_state.Symbols = checked.symbols;
    m_stepsDone = 1;
    allowOnly({Step::Square});
    return {};
}

DecodingModel::Refusal DecodingModel::makeSquare(const std::string &keyword)
{
    if (!mayRun(Step::Square))
        return NotNow{};
    const CleanedKeyword cleaned = cleanKeyword(keyword, m_method);
    if (cleaned.text.empty())
        return UnusableSubstitutionKeyword{};
    char fill = 0;
    square::plainFill(m_boards.SquareCells, m_method, m_direction, fill);
    m_keyed = keyedAlphabet(cleaned.text, m_method, m_direction);
    writeKeyedSquare(m_boards.SquareCells, m_keyed, m_method);
    m_stepsDone = 2;
    allowOnly({Step::Columns});
    return {};
}

DecodingModel::Refusal DecodingModel::planColumns(const std::string &keyword)
{
    if (!mayRun(Step::Columns))
        return NotNow{};
    if (keyword.find(Unshowable) != std::string::npos)
        return UnshowableKeyword{};
    const std::size_t length = m_state.Symbols.size();
    if (const auto why = transposition::checkKeyword(keyword, length);
        why != transposition::Refusal::None && why != transposition::Refusal::NoText)
        return Loading{why, keyword.size(), length};
    m_state.Plan = decipher::planColumns(keyword, length);
    m_state.NextColumn = 0;
    decipher::markColumns(m_boards, keyword, m_state.Plan);
    m_stepsDone = 3;
    allowOnly({Step::NextColumn, Step::AllColumns});
    return {};
}

DecodingModel::Refusal DecodingModel::insertNextColumn()
{
    if (!mayRun(Step::NextColumn) || m_state.allColumnsWritten())
        return NotNow{};
    m_lastPlace = m_state.NextColumn++;
    m_lastColumn = m_state.Plan.order[m_lastPlace];
    decipher::fillColumn(m_boards, m_lastColumn, decipher::symbolsOfColumn(m_state.Plan, m_state.Symbols, m_lastPlace));
    if (m_state.allColumnsWritten()) {
        decipher::clearHighlight(m_boards);
        m_stepsDone = 4;
        allowOnly({Step::ReadRows});
    }
    return {};
}

DecodingModel::Refusal DecodingModel::insertAllColumns()
{
    if (!mayRun(Step::AllColumns))
        return NotNow{};
    while (!m_state.allColumnsWritten())
        insertNextColumn();
    return {};
}

DecodingModel::Refusal DecodingModel::readRows()
{
    if (!mayRun(Step::ReadRows))
        return NotNow{};
    m_state.RowSymbols = decipher::readRows(m_boards);
    m_stepsDone = 5;
    allowOnly({Step::Pairs});
    return {};
}

DecodingModel::Refusal DecodingModel::translatePairs()
{
    if (!mayRun(Step::Pairs))
        return NotNow{};
    m_plaintext = decipher::lookUpPairs(m_state.RowSymbols, m_boards.SquareCells, m_method).text;
    m_stepsDone = 6;
    allowOnly({});
    return {};
}
