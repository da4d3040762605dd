#include "workbench/DecodingModel.h"

#include "analysis/Repair.h"
#include "board/Colours.h"
#include "cipher/Ascii.h"
#include "cipher/SquareLayout.h"

#include <algorithm>

using Step = DecodingModel::Step;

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
    transcription::Reading read = transcription::read(ciphertext, m_method);
    if (read.refusal == transcription::Refusal::Unclosed)
        return UnclosedGroup{read.position};
    decipher::CheckedCiphertext checked;
    checked.position = read.position;
    checked.character = read.character;
    checked.symbols = read.symbols;
    if (read.refusal == transcription::Refusal::Empty)
        checked.refusal = decipher::CiphertextRefusal::Empty;
    else if (read.refusal == transcription::Refusal::BadCharacter)
        checked.refusal = decipher::CiphertextRefusal::BadCharacter;
    else if (read.symbols.size() > decipher::MostSymbols)
        checked.refusal = decipher::CiphertextRefusal::TooLong;
    if (checked.refusal != decipher::CiphertextRefusal::None)
        return CiphertextRefused{checked};
    m_state.Symbols = read.symbols;
    m_transcription = std::move(read);
    m_stepsDone = 1;
    allowOnly({Step::Square});
    return {};
}

DecodingModel::Refusal DecodingModel::makeSquare(const std::string &keyword)
{
    if (!mayRun(Step::Square))
        return NotNow{};
    m_table = periodkeys::looksLikeTable(keyword, m_method);
    if (m_table) {
        periodkeys::SquareTable table = periodkeys::readTable(keyword, m_method);
        if (table.refusal != periodkeys::TableRefusal::None)
            return TableRefused{table};
        // A square of 1918 was random, not built from a keyword: every cell is the key's.
        m_keyed = KeyedAlphabet{table.cells, table.cells.size()};
    } else {
        const CleanedKeyword cleaned = cleanKeyword(keyword, m_method);
        if (cleaned.text.empty())
            return UnusableSubstitutionKeyword{};
        m_keyed = keyedAlphabet(cleaned.text, m_method, m_direction);
    }
    char fill = 0;
    square::plainFill(m_boards.SquareCells, m_method, m_direction, fill);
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
    m_ranks.clear();
    std::string key = keyword;
    if (periodkeys::looksLikeRanks(keyword)) {
        periodkeys::Ranks read = periodkeys::readRanks(keyword, transposition::MaxColumns);
        if (read.refusal != periodkeys::RanksRefusal::None)
            return RanksRefused{read};
        // Characters in the order of the ranks head the board as a keyword would; the labels
        // then show the ranks themselves.
        key.clear();
        for (int rank : read.ranks)
            key += char('A' + rank - 1);
        m_ranks = std::move(read.ranks);
    }
    const std::size_t length = m_state.Symbols.size();
    // The board grows with the message: any length the check let through fits any keyword.
    using transposition::Refusal;
    if (const Refusal why = transposition::checkKeyword(key, length); why == Refusal::EmptyKeyword || why == Refusal::KeywordTooLong)
        return Loading{why, key.size(), length};
    m_state.Plan = decipher::planColumns(key, length);
    m_state.NextColumn = 0;
    decipher::markColumns(m_boards, key, m_state.Plan);
    for (std::size_t column = 0; column < m_ranks.size(); ++column)
        m_boards.KeyLetterLabels.setCaption(column, std::to_string(m_ranks[column]));
    m_stepsDone = 3;
    allowOnly({Step::NextColumn, Step::AllColumns});
    return {};
}

DecodingModel::Refusal DecodingModel::throughColumns(const std::string &ciphertext, const std::string &squareKeyword,
                                                     const std::string &columnKeyword)
{
    Refusal why = check(ciphertext);
    if (ran(why))
        why = makeSquare(squareKeyword);
    if (ran(why))
        why = planColumns(columnKeyword);
    return why;
}

bool DecodingModel::mayNeedRepair() const
{
    const bool keysOf1918 = m_table || !m_ranks.empty();
    return keysOf1918 && stage() == Stage::PairsTranslated
        && !analysis::readsWithKey(m_state.Symbols, m_state.Plan.order, squareCells(), m_method, std::nullopt);
}

std::size_t DecodingModel::firstDifference(const std::string &expected) const
{
    if (m_plaintext == expected)
        return std::string::npos;
    return std::size_t(std::mismatch(m_plaintext.begin(), m_plaintext.end(), expected.begin(), expected.end()).first - m_plaintext.begin());
}

std::string DecodingModel::squareCells() const
{
    return m_keyed.alphabet;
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
