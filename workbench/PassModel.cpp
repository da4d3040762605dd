#include "workbench/PassModel.h"

#include "board/Colours.h"
#include "cipher/Ascii.h"
#include "cipher/Cleaning.h"
#include "cipher/Grouping.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "cipher/Substitution.h"

#include <algorithm>

using Control = PassModel::Control;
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
    for (Control c : {Control::ComboBox1, Control::ComboBox2, Control::RadioGroup2, Control::RadioGroup3, Control::Edit6,
                      Control::Button1, Control::BitBtn4, Control::BitBtn6, Control::BitBtn8})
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
    if (!enabled(Control::Button1))
        return refused(NotNow{});
    m_changed = true;
    set(Control::ComboBox1, true);
    set(Control::Button1, false);
    set(Control::Button3, true);
    set(Control::BitBtn5, true);

    Outcome out;
    m_inputText = input;
    m_wb.CleanCount = int(input.size());
    write(out, Field::Panel1, number(input.size()));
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
    write(out, Field::Memo1, m_wb.CleanText);
    m_wb.CleanCount = int(m_wb.CleanText.size());
    write(out, Field::Label2, number(m_wb.CleanText.size()));
    write(out, Field::Panel3, number(m_wb.CleanText.size()));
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
    if (!enabled(Control::Button3))
        return refused(NotNow{});
    const CleanedKeyword cleaned = cleanKeyword(keyword.bytes, m_method);
    if (cleaned.text.empty()) // nothing changes: the user can type a keyword and try again
        return refused(EmptySubstitutionKeyword{});
    m_changed = true;
    for (Control c : {Control::ComboBox1, Control::RadioGroup2, Control::RadioGroup3})
        set(c, false);
    set(Control::GroupBox6, true);
    set(Control::BitBtn4, false);
    set(Control::Button3, false);
    set(Control::Button2, true);

    Outcome out;
    m_wb.SquareAlphabet.clear();
    write(out, Field::Edit3, {});
    write(out, Field::Edit5, {});
    if (cleaned.countAfterRemovals)
        write(out, Field::Edit2, number(*cleaned.countAfterRemovals));
    const KeyedAlphabet keyed = keyedAlphabet(cleaned.text, m_method, m_direction);
    m_wb.SquareAlphabet = keyed.alphabet;
    m_wb.SquareKeyword = keyword.bytes;
    m_squareKeyword = keyword;
    m_stepsDone = 2;
    writeKeyedSquare(m_boards.SquareCells, keyed, m_method);
    write(out, Field::Edit1, squareAlphabetField(keyed, m_method, m_direction));
    if (m_method == Method::Adfgvx) {
        const std::string part(keyed.keywordPart());
        write(out, Field::Edit5, part);
        write(out, Field::Edit2, number(part.size())); // as the field counting the key alphabet follows it
        write(out, Field::Edit10, keyword.typed, true);
    }
    write(out, Field::Edit3, restOnSquare(m_boards.SquareCells, m_method));
    return out;
}

PassModel::Outcome PassModel::substitute()
{
    if (!enabled(Control::Button2))
        return refused(NotNow{});
    m_changed = true;
    set(Control::RadioGroup3, false);
    set(Control::BitBtn7, true);
    set(Control::Button2, false);
    set(Control::Button4, true);

    Outcome out;
    write(out, Field::Edit4, number(m_wb.CleanText.size()));
    m_wb.SubstText.clear();
    write(out, Field::Memo3, {});
    const SubstitutionResult result = ::substitute(m_wb.CleanText, m_boards.SquareCells, m_method);
    if (result.complete) {
        m_wb.SubstText = result.symbols;
        m_stepsDone = 3;
        write(out, Field::Memo3, m_wb.SubstText);
    }
    write(out, Field::Panel5, number(m_wb.SubstText.size()));
    if (!result.complete)
        out.refusal = NotInSquare{result.missing};
    return out;
}

// ---- the transposition stage ----

PassModel::Outcome PassModel::headBoard(const TypedText &keyword, const std::string &squareBoxBytes)
{
    if (!enabled(Control::Button4))
        return refused(NotNow{});
    if (keyword.bytes.find(Unshowable) != std::string::npos)
        return refused(UnshowableKeyword{});
    const std::size_t length = m_wb.SubstText.size();
    if (const auto why = transposition::checkKeyword(keyword.bytes, length);
        why != transposition::Refusal::None && why != transposition::Refusal::NoText)
        return refused(Loading{why, keyword.bytes.size(), length});
    m_changed = true;
    set(Control::ComboBox2, false);
    Outcome out;
    write(out, Field::Panel7, number(squareBoxBytes.size()));
    set(Control::Button4, false);
    set(Control::Button5, true);
    // A new keyword starts the loading over: the old cut must not be cut again or read out.
    set(Control::Button6, false);
    set(Control::Button7, false);

    transposition::setKeyword(m_boards, keyword.bytes);
    m_wb.BoardKeyword = keyword.bytes;
    m_boardKeyword = keyword;
    m_stepsDone = 4;
    write(out, Field::Edit7, number(keyword.bytes.size()));
    return out;
}

PassModel::Outcome PassModel::insertSymbols()
{
    if (!enabled(Control::Button5))
        return refused(NotNow{});
    const std::size_t length = m_wb.SubstText.size();
    const auto why = transposition::checkSymbols(m_boards, length);
    if (why == transposition::Refusal::NoText) // the substitution may have run on a text that cleaned to nothing
        return enabled(Control::BitBtn7) ? refused(NothingCleaned{}) : refused(NoSymbolTextYet{});
    if (why != transposition::Refusal::None)
        return refused(Loading{why, transposition::openCells(m_boards) / Boards::GridSide, length});
    m_changed = true;
    set(Control::Button5, false);
    set(Control::Button6, true);
    transposition::insertSymbols(m_boards, m_wb.SubstText);
    m_stepsDone = 5;
    return {};
}

PassModel::Outcome PassModel::cutRest()
{
    if (!enabled(Control::Button6))
        return refused(NotNow{});
    m_changed = true;
    set(Control::Button6, false);
    set(Control::Button7, true);
    Outcome out;
    write(out, Field::Edit4, number(m_wb.SubstText.size()));
    const transposition::Depth depth = transposition::cutRest(m_boards);
    m_stepsDone = 6;
    if (depth.usedRows > 0) {
        write(out, Field::Edit8, number(std::size_t(depth.usedRows)));
        write(out, Field::Edit9, number(std::size_t(depth.lastRowStart)));
    }
    return out;
}

PassModel::Outcome PassModel::readOut()
{
    if (!enabled(Control::Button7))
        return refused(NotNow{});
    m_changed = true;
    set(Control::ComboBox2, false);
    Outcome out;
    write(out, Field::Memo2, {});
    m_wb.TransText.clear();
    set(Control::Edit6, false);
    set(Control::Button7, false);
    // The views of the ciphertext serve every pass, not only the first before a reset.
    set(Control::BitBtn6, true);
    set(Control::BitBtn8, true);
    write(out, Field::Edit11, {});
    write(out, Field::Edit12, {});

    const transposition::ReadOut read = transposition::readOut(m_boards);
    m_wb.TransText = read.text;
    m_stepsDone = 7;
    write(out, Field::Edit11, read.letters);
    write(out, Field::Edit12, read.numbers);
    write(out, Field::Memo2, m_wb.TransText);
    write(out, Field::Panel7, read.letters);
    write(out, Field::Panel9, read.numbers);
    return out;
}

void PassModel::transpositionKeywordEdited()
{
    if (!enabled(Control::ComboBox2))
        return;
    m_changed = true;
    set(Control::Button4, true);
}

// ---- views, clearing, reset ----

PassModel::Outcome PassModel::toggleView(View view)
{
    const auto v = std::size_t(view);
    const Control button[] = {Control::BitBtn5, Control::BitBtn7, Control::BitBtn6, Control::BitBtn8};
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
        write(out, Field::Memo1, grouped ? m_wb.BlockText : m_wb.CleanText);
        break;
    case View::Symbols: // the symbol text's view builds its groups in a string of its own
        write(out, Field::Memo3, grouped ? groupedForm(m_wb.SubstText, 2) : m_wb.SubstText);
        break;
    case View::Fives:
    case View::Pairs:
        if (grouped)
            m_wb.BlockText = groupedForm(m_wb.TransText, view == View::Fives ? 5 : 2);
        write(out, Field::Memo2, grouped ? m_wb.BlockText : m_wb.TransText);
        break;
    }
    return out;
}

PassModel::Outcome PassModel::clearTexts()
{
    if (!enabled(Control::BitBtn4))
        return refused(NotNow{});
    m_changed = true;
    Outcome out;
    write(out, Field::Memo1, {});
    write(out, Field::Memo2, {});
    return out;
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
    for (Field f : {Field::Edit1, Field::Edit3, Field::Edit5, Field::Edit7, Field::Edit8, Field::Edit9})
        write(out, f, {});
    // The counts and orders of the last pass belong to its text, which is gone.
    for (Field f : {Field::Edit4, Field::Edit11, Field::Edit12, Field::Panel1, Field::Panel3, Field::Panel5,
                    Field::Panel7, Field::Panel9})
        write(out, f, {});

    for (Control c : {Control::ComboBox1, Control::ComboBox2, Control::RadioGroup2, Control::RadioGroup3, Control::Button1})
        set(c, true);
    set(Control::GroupBox6, false);
    for (Control c : {Control::Button3, Control::Button4, Control::Button5, Control::Button6, Control::Button7,
                      Control::BitBtn6, Control::BitBtn8, Control::Button2, Control::BitBtn7})
        set(c, false);
    m_views[std::size_t(View::Fives)] = false;
    m_views[std::size_t(View::Pairs)] = false;
    write(out, Field::Label2, "0");
    write(out, Field::Memo1, {}, false, true); // the typed text comes back with Ctrl+Z
    write(out, Field::Memo2, {});
    write(out, Field::Memo3, {});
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
