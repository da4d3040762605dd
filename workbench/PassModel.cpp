#include "workbench/PassModel.h"

#include "board/Colours.h"
#include "cipher/Ascii.h"
#include "cipher/Cleaning.h"
#include "cipher/Grouping.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "cipher/Substitution.h"

#include <algorithm>

using Use = PassModel::Use;
using Field = PassModel::Field;

namespace {


std::string number(std::size_t n)
{
    return std::to_string(n);
}

} // namespace

PassModel::PassModel(std::uint32_t seed)
{
    m_wb.Random.seed(seed);
    m_boards = Boards::create(m_wb.FillSymbol, [this](int bound) { return m_wb.randomBelow(bound); });
    for (Use c : {Use::SquareKeyword, Use::BoardKeyword, Use::MethodChoice, Use::DirectionChoice, Use::BoardKeywordCopy,
                      Use::Clean, Use::ClearTexts, Use::FivesView, Use::PairsView})
        set(c, true);
}

void PassModel::write(Outcome &out, Field field, std::string text, bool utf8, bool undoable)
{
    const Write w{field, std::move(text), utf8, undoable};
    out.writes.push_back(w);
    const auto last = std::find_if(m_written.begin(), m_written.end(), [field](const Write &o) { return o.field == field; });
    if (last == m_written.end())
        m_written.push_back(w);
    else
        *last = w;
}

PassModel::Outcome PassModel::refused(Refusal why)
{
    Outcome out;
    out.refusal = why;
    return out;
}

// ---- the substitution stage ----

PassModel::Outcome PassModel::clean(const std::string &input)
{
    if (!enabled(Use::Clean))
        return refused(NotNow{});
    m_changed = true;
    set(Use::SquareKeyword, true);
    set(Use::Clean, false);
    set(Use::MakeSquare, true);
    set(Use::InputView, true);

    Outcome out;
    m_inputText = input;
    m_wb.CleanCount = int(input.size());
    write(out, Field::InputLengthPanel, number(input.size()));
    if (input.empty()) {
        // Nothing of an earlier pass may be enciphered in place of the empty input.
        m_wb.CleanText.clear();
        m_stepsDone = 0;
        out.refusal = EmptyInput{};
        return out;
    }
    m_wb.CleanText = cleanInput(input, m_method);
    m_stepsDone = 1;
    m_cleaningMethod = m_method;
    write(out, Field::InputText, m_wb.CleanText);
    m_wb.CleanCount = int(m_wb.CleanText.size());
    write(out, Field::CleanCount, number(m_wb.CleanText.size()));
    write(out, Field::CleanLengthPanel, number(m_wb.CleanText.size()));
    return out;
}

void PassModel::setMethod(Method method)
{
    m_changed = true;
    m_method = method;
    m_methodSwitched = true;
    square::showLayout(m_boards.SquareCells, m_boards.SquareRowHeads, m_boards.SquareColumnHeads, method);
    square::plainFill(m_boards.SquareCells, method, m_direction, m_wb.FillSymbol);
}

void PassModel::setDirection(FillDirection direction)
{
    m_changed = true;
    m_direction = direction;
    square::plainFill(m_boards.SquareCells, m_method, direction, m_wb.FillSymbol);
}

PassModel::Outcome PassModel::generateSquare(const TypedText &keyword)
{
    if (!enabled(Use::MakeSquare))
        return refused(NotNow{});
    const CleanedKeyword cleaned = cleanKeyword(keyword.bytes, m_method);
    if (cleaned.text.empty()) // nothing changes: the user can type a keyword and try again
        return refused(EmptySubstitutionKeyword{});
    m_changed = true;
    for (Use c : {Use::SquareKeyword, Use::MethodChoice, Use::DirectionChoice})
        set(c, false);
    set(Use::BoardDimensions, true);
    set(Use::ClearTexts, false);
    set(Use::MakeSquare, false);
    set(Use::Substitute, true);

    Outcome out;
    m_wb.SquareAlphabet.clear();
    write(out, Field::RestAlphabet, {});
    write(out, Field::KeyAlphabet, {});
    if (cleaned.countAfterRemovals)
        write(out, Field::KeywordLength, number(*cleaned.countAfterRemovals));
    const KeyedAlphabet keyed = keyedAlphabet(cleaned.text, m_method, m_direction);
    m_wb.SquareAlphabet = keyed.alphabet;
    m_wb.SquareKeyword = keyword.bytes;
    m_squareKeyword = keyword;
    m_stepsDone = 2;
    writeKeyedSquare(m_boards.SquareCells, keyed, m_method);
    write(out, Field::SquareAlphabet, squareAlphabetField(keyed, m_method, m_direction));
    if (m_method == Method::Adfgvx) {
        const std::string part(keyed.keywordPart());
        write(out, Field::KeyAlphabet, part);
        write(out, Field::KeywordLength, number(part.size())); // as the field counting the key alphabet follows it
        write(out, Field::SquareKeywordCopy, keyword.typed, true);
    }
    write(out, Field::RestAlphabet, restOnSquare(m_boards.SquareCells, m_method));
    return out;
}

PassModel::Outcome PassModel::substitute()
{
    if (!enabled(Use::Substitute))
        return refused(NotNow{});
    m_changed = true;
    set(Use::DirectionChoice, false);
    set(Use::SymbolsView, true);
    set(Use::Substitute, false);
    set(Use::HeadBoard, true);

    Outcome out;
    write(out, Field::SymbolCount, number(m_wb.CleanText.size()));
    m_wb.SubstText.clear();
    write(out, Field::SymbolText, {});
    const SubstitutionResult result = ::substitute(m_wb.CleanText, m_boards.SquareCells, m_method);
    if (result.complete) {
        m_wb.SubstText = result.symbols;
        m_stepsDone = 3;
        write(out, Field::SymbolText, m_wb.SubstText);
    }
    write(out, Field::SymbolCountPanel, number(m_wb.SubstText.size()));
    if (!result.complete)
        out.refusal = NotInSquare{result.missing};
    return out;
}

// ---- the transposition stage ----

PassModel::Outcome PassModel::headBoard(const TypedText &keyword, const std::string &squareKeywordShown)
{
    if (!enabled(Use::HeadBoard))
        return refused(NotNow{});
    if (keyword.bytes.find(Unshowable) != std::string::npos)
        return refused(UnshowableKeyword{});
    const std::size_t length = m_wb.SubstText.size();
    if (const auto why = transposition::checkKeyword(keyword.bytes, length);
        why != transposition::Refusal::None && why != transposition::Refusal::NoText)
        return refused(Loading{why, keyword.bytes.size(), length});
    m_changed = true;
    set(Use::BoardKeyword, false);
    Outcome out;
    write(out, Field::OrderLettersPanel, number(squareKeywordShown.size()));
    set(Use::HeadBoard, false);
    set(Use::InsertSymbols, true);
    // A new keyword starts the loading over: the old cut must not be cut again or read out.
    set(Use::CutRest, false);
    set(Use::ReadOut, false);

    transposition::setKeyword(m_boards, keyword.bytes);
    m_wb.BoardKeyword = keyword.bytes;
    m_boardKeyword = keyword;
    m_stepsDone = 4;
    write(out, Field::BoardWidth, number(keyword.bytes.size()));
    return out;
}

PassModel::Outcome PassModel::insertSymbols()
{
    if (!enabled(Use::InsertSymbols))
        return refused(NotNow{});
    const std::size_t length = m_wb.SubstText.size();
    const auto why = transposition::checkSymbols(m_boards, length);
    if (why == transposition::Refusal::NoText) // the substitution may have run on a text that cleaned to nothing
        return enabled(Use::SymbolsView) ? refused(NothingCleaned{}) : refused(NoSymbolTextYet{});
    if (why != transposition::Refusal::None)
        return refused(Loading{why, transposition::openCells(m_boards) / Boards::GridSide, length});
    m_changed = true;
    set(Use::InsertSymbols, false);
    set(Use::CutRest, true);
    transposition::insertSymbols(m_boards, m_wb.SubstText);
    m_stepsDone = 5;
    return {};
}

PassModel::Outcome PassModel::cutRest()
{
    if (!enabled(Use::CutRest))
        return refused(NotNow{});
    m_changed = true;
    set(Use::CutRest, false);
    set(Use::ReadOut, true);
    Outcome out;
    write(out, Field::SymbolCount, number(m_wb.SubstText.size()));
    const transposition::Depth depth = transposition::cutRest(m_boards);
    m_stepsDone = 6;
    if (depth.usedRows > 0) {
        write(out, Field::BoardDepth, number(std::size_t(depth.usedRows)));
        write(out, Field::LastRowStart, number(std::size_t(depth.lastRowStart)));
    }
    return out;
}

PassModel::Outcome PassModel::readOut()
{
    if (!enabled(Use::ReadOut))
        return refused(NotNow{});
    m_changed = true;
    set(Use::BoardKeyword, false);
    Outcome out;
    write(out, Field::Ciphertext, {});
    m_wb.TransText.clear();
    set(Use::BoardKeywordCopy, false);
    set(Use::ReadOut, false);
    // The views of the ciphertext serve every pass, not only the first before a reset.
    set(Use::FivesView, true);
    set(Use::PairsView, true);
    write(out, Field::OrderLetters, {});
    write(out, Field::OrderNumbers, {});

    const transposition::ReadOut read = transposition::readOut(m_boards);
    m_wb.TransText = read.text;
    m_stepsDone = 7;
    write(out, Field::OrderLetters, read.letters);
    write(out, Field::OrderNumbers, read.numbers);
    write(out, Field::Ciphertext, m_wb.TransText);
    write(out, Field::OrderLettersPanel, read.letters);
    write(out, Field::OrderNumbersPanel, read.numbers);
    return out;
}

void PassModel::transpositionKeywordEdited()
{
    if (!enabled(Use::BoardKeyword))
        return;
    m_changed = true;
    set(Use::HeadBoard, true);
}

// ---- views, clearing, reset ----

PassModel::Outcome PassModel::toggleView(View view)
{
    const auto v = std::size_t(view);
    const Use button[] = {Use::InputView, Use::SymbolsView, Use::FivesView, Use::PairsView};
    if (!enabled(button[v]))
        return refused(NotNow{});
    m_changed = true;
    m_views[v] = !m_views[v];
    const bool grouped = m_views[v];
    Outcome out;
    switch (view) {
    case View::Input:
        if (grouped)
            m_wb.BlockText = groupedForm(m_wb.CleanText, 5);
        write(out, Field::InputText, grouped ? m_wb.BlockText : m_wb.CleanText);
        break;
    case View::Symbols: // the symbol text's view builds its groups in a string of its own
        write(out, Field::SymbolText, grouped ? groupedForm(m_wb.SubstText, 2) : m_wb.SubstText);
        break;
    case View::Fives:
    case View::Pairs:
        if (grouped)
            m_wb.BlockText = groupedForm(m_wb.TransText, view == View::Fives ? 5 : 2);
        write(out, Field::Ciphertext, grouped ? m_wb.BlockText : m_wb.TransText);
        break;
    }
    return out;
}

PassModel::Outcome PassModel::clearTexts()
{
    if (!enabled(Use::ClearTexts))
        return refused(NotNow{});
    m_changed = true;
    Outcome out;
    write(out, Field::InputText, {});
    write(out, Field::Ciphertext, {});
    return out;
}

std::string PassModel::fieldText(Field field) const
{
    const auto last = std::find_if(m_written.begin(), m_written.end(), [field](const Write &w) { return w.field == field; });
    return last == m_written.end() ? std::string() : last->text;
}

PassHandOver PassModel::handOver() const
{
    PassHandOver handed;
    if (stage() != Stage::ReadOut)
        return handed;
    handed.finished = true;
    handed.squareKeyword = m_wb.SquareKeyword;
    handed.boardKeyword = m_wb.BoardKeyword;
    handed.substitutedText = squareText(m_wb.CleanText, m_method);
    return handed;
}

PassModel::Outcome PassModel::reset()
{
    Outcome out;
    m_wb.SubstText.clear();
    m_stepsDone = 0;
    m_afterReset = true;
    for (Field f : {Field::SquareAlphabet, Field::RestAlphabet, Field::KeyAlphabet, Field::BoardWidth, Field::BoardDepth, Field::LastRowStart})
        write(out, f, {});
    // The counts and orders of the last pass belong to its text, which is gone.
    for (Field f : {Field::SymbolCount, Field::OrderLetters, Field::OrderNumbers, Field::InputLengthPanel, Field::CleanLengthPanel, Field::SymbolCountPanel,
                    Field::OrderLettersPanel, Field::OrderNumbersPanel})
        write(out, f, {});

    for (Use c : {Use::SquareKeyword, Use::BoardKeyword, Use::MethodChoice, Use::DirectionChoice, Use::Clean})
        set(c, true);
    set(Use::BoardDimensions, false);
    for (Use c : {Use::MakeSquare, Use::HeadBoard, Use::InsertSymbols, Use::CutRest, Use::ReadOut,
                      Use::FivesView, Use::PairsView, Use::Substitute, Use::SymbolsView})
        set(c, false);
    m_views[std::size_t(View::Fives)] = false;
    m_views[std::size_t(View::Pairs)] = false;
    write(out, Field::CleanCount, "0");
    write(out, Field::InputText, {}, false, true); // the typed text comes back with Ctrl+Z
    write(out, Field::Ciphertext, {});
    write(out, Field::SymbolText, {});
    m_views[std::size_t(View::Input)] = false;

    // The board is numbered from 0 after a reset, and its placeholder key letters run from A to O.
    Board &grid = m_boards.GridCells;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        grid.setVisible(i, true);
        grid.setFontColor(i, clGray);
        grid.setFontSize(i, 8);
        grid.setCaption(i, number(i));
    }
    for (std::size_t i = 0; i < std::size_t(Boards::GridSide); ++i) {
        m_boards.KeyLetterLabels.setVisible(i, true);
        m_boards.KeyLetterLabels.setCaption(i, std::string(1, char('A' + m_wb.randomBelow(15))));
        m_boards.ColumnNumberLabels.setVisible(i, true);
        m_boards.ColumnNumberLabels.setCaption(i, number(i));
        m_boards.RowNumberLabels.setVisible(i, true);
    }
    if (m_method == Method::Adfgvx)
        for (std::size_t i = 0; i < m_boards.SquareCells.size(); ++i)
            m_boards.SquareCells.setVisible(i, true);
    square::plainFill(m_boards.SquareCells, m_method, m_direction, m_wb.FillSymbol);
    // A new pass begins; the one before was kept or let go when the user was asked.
    m_changed = false;
    return out;
}

// ---- the pass in its file ----

void PassModel::restorePlaceholders(const std::string &letters)
{
    if (letters.size() != std::size_t(Boards::GridSide))
        return;
    const std::size_t headed = m_stepsDone >= 4 ? m_boardKeyword.bytes.size() : 0;
    for (std::size_t i = headed; i < letters.size(); ++i)
        m_boards.KeyLetterLabels.setCaption(i, std::string(1, letters[i]));
}

PassRecord PassModel::record() const
{
    PassRecord r;
    r.method = m_method;
    r.cleaningMethod = cleaningMethod();
    r.direction = m_direction;
    r.text = m_inputText;
    r.substitutionKeyword = m_squareKeyword;
    r.transpositionKeyword = m_boardKeyword;
    r.steps = m_stepsDone;
    r.afterReset = m_afterReset;
    r.groupedViews = m_views;
    for (std::size_t i = 0; i < m_boards.KeyLetterLabels.size(); ++i)
        r.placeholders += m_boards.KeyLetterLabels.caption(i);
    return r;
}

std::variant<PassModel, PassModel::Refusal> PassModel::fromRecord(const PassRecord &r, std::uint32_t seed)
{
    PassModel pass(seed);
    if (r.afterReset)
        pass.reset();
    if (r.cleaningMethod != pass.m_method)
        pass.setMethod(r.cleaningMethod);
    if (r.direction != pass.m_direction)
        pass.setDirection(r.direction);
    const auto run = [&](int step) -> Outcome {
        switch (step) {
        case 0: return pass.clean(r.text);
        case 1:
            if (r.method != pass.m_method) // the method may have been switched after the cleaning
                pass.setMethod(r.method);
            return pass.generateSquare(r.substitutionKeyword);
        case 2: return pass.substitute();
        case 3: return pass.headBoard(r.transpositionKeyword, r.substitutionKeyword.bytes);
        case 4: return pass.insertSymbols();
        case 5: return pass.cutRest();
        default: return pass.readOut();
        }
    };
    for (int step = 0; step < r.steps; ++step)
        if (Outcome out = run(step); !out.ran())
            return out.refusal;
    if (r.steps < 2 && r.method != pass.m_method)
        pass.setMethod(r.method);
    for (std::size_t v = 0; v < r.groupedViews.size(); ++v)
        if (r.groupedViews[v])
            pass.toggleView(View(v));
    pass.restorePlaceholders(r.placeholders);
    pass.m_changed = false;
    return pass;
}
