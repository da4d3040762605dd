#pragma once

#include "board/Boards.h"
#include "cipher/Method.h"
#include "cipher/Transposition.h"
#include "workbench/Workbench.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Text the user typed, twice: as typed (UTF-8, shown and kept in the file as it stands) and as
// the workbench's Windows-1252 bytes, which the steps work on.
struct TypedText {
    std::string typed;
    std::string bytes;
    bool operator==(const TypedText &) const = default;
};

// The pass as its workbench file holds it: its inputs and how far it went, never the boards.
struct PassRecord {
    Method cleaningMethod = Method::Adfgvx; // the method chosen when the text was cleaned
    Method method = Method::Adfgvx;
    FillDirection direction = FillDirection::AtoZ;
    std::string text;               // the input before cleaning, Windows-1252
    TypedText substitutionKeyword;  // the one the square was made from, or as typed before that
    TypedText transpositionKeyword; // the one the board was headed with, or as typed before that
    int steps = 0;                  // 0 none, 1 cleaned … 7 read out
    bool afterReset = false;        // "Wiederholen" ran before the pass
    std::array<bool, 4> groupedViews{}; // by PassModel::View
    std::string placeholders;       // the board's 25 key letters, Windows-1252
};

// What a pass gives the decoder beyond the fields as they stand. Only a pass read out to its end
// has keys that made a ciphertext: those keys, and the text its substitution wrote, which
// deciphering must give back.
struct PassHandOver {
    bool finished = false;
    std::string squareKeyword;    // Windows-1252; when finished
    std::string boardKeyword;     // Windows-1252; when finished
    std::string substitutedText;  // the cleaned text as the square holds it; when finished
};

// One pass of the workbench window: its seven steps as a state machine (which control the user
// may use now, each step's refusal and what it wrote), the workbench values, the boards, the keys
// that made the square and headed the board, the reset, and whether the work changed since it
// was last opened or saved. The window asks it and shows what it holds; it keeps no copy.
class PassModel {
public:
    // What the user may use at a stage of the pass: the keyword boxes and the switches, the
    // steps, the clearing of the texts, the views, and the board's dimensions, which are shown or
    // hidden rather than locked. Which control each is, is the window's business.
    enum class Use : std::uint8_t {
        SquareKeyword, BoardKeyword, MethodChoice, DirectionChoice, BoardDimensions, BoardKeywordCopy,
        Clean, MakeSquare, Substitute, HeadBoard, InsertSymbols, CutRest, ReadOut,
        ClearTexts, InputView, FivesView, SymbolsView, PairsView,
        Count
    };
    // What the steps write, other than the boards: the square's alphabet and its parts, the
    // counts, the board's dimensions, the reading order, the three texts, and the status bar's
    // value panels.
    enum class Field : std::uint8_t {
        SquareAlphabet, KeywordLength, RestAlphabet, SymbolCount, KeyAlphabet, BoardWidth, BoardDepth, LastRowStart,
        SquareKeywordCopy, OrderLetters, OrderNumbers, CleanCount,
        InputLengthPanel, CleanLengthPanel, SymbolCountPanel, OrderLettersPanel, OrderNumbersPanel,
        InputText, Ciphertext, SymbolText,
        Count
    };
    // The four views: the input in fives, the symbol text in pairs, the ciphertext in fives and in
    // pairs.
    enum class View : std::uint8_t { Input, Symbols, Fives, Pairs };

    struct Write {
        Field field;
        std::string text;
        bool utf8 = false;     // the text as typed; otherwise Windows-1252
        bool undoable = false; // the user gets the old text back with Ctrl+Z
    };

    // Why a step did not run, with what its message names.
    struct EmptyInput { };
    struct EmptySubstitutionKeyword { };
    struct NotInSquare { unsigned char character; };
    struct NothingCleaned { };      // the square holds nothing of the cleaned text
    struct NoSymbolTextYet { };
    struct UnshowableKeyword { };   // a character of the transposition keyword that the board cannot show
    struct Loading { transposition::Refusal refusal; std::size_t width; std::size_t length; };
    struct NotNow { };              // the step's control is disabled
    using Refusal = std::variant<std::monostate, EmptyInput, EmptySubstitutionKeyword, NotInSquare, NothingCleaned,
                                 NoSymbolTextYet, UnshowableKeyword, Loading, NotNow>;

    // What a step did: the writes in the order made (the window's mirrors depend on it), then why
    // it stopped, if it did. A refused step may still have written (the cleaning of an empty input).
    struct Outcome {
        std::vector<Write> writes;
        Refusal refusal;
        bool ran() const { return std::holds_alternative<std::monostate>(refusal); }
    };

    // A pass at program start: boards numbered from 1, placeholder key letters drawn from seed.
    explicit PassModel(std::uint32_t seed = 0);

    // Builds the pass a file holds by running its steps; the refusal of the first step that would
    // not run, in which case nothing is built.
    static std::variant<PassModel, Refusal> fromRecord(const PassRecord &record, std::uint32_t seed = 0);
    PassRecord record() const;

    // Where the pass stands: the last step done. The file, the worksheet and the hand-over read it.
    enum class Stage : std::uint8_t { Input, Cleaned, Square, Substituted, BoardHeaded, SymbolsInserted, RestCut, ReadOut };
    Stage stage() const { return Stage(m_stepsDone); }
    PassHandOver handOver() const;

    bool enabled(Use use) const { return m_enabled[std::size_t(use)]; }
    int stepsDone() const { return m_stepsDone; }
    bool afterReset() const { return m_afterReset; }
    Method method() const { return m_method; }
    FillDirection direction() const { return m_direction; }
    Method cleaningMethod() const { return m_stepsDone >= 1 ? m_cleaningMethod : m_method; }
    bool methodSwitched() const { return m_methodSwitched; } // the switch renamed the captions
    bool showsGroups(View view) const { return m_views[std::size_t(view)]; }
    const Workbench &workbench() const { return m_wb; }
    Boards &boards() { return m_boards; }
    const Boards &boards() const { return m_boards; }
    const std::string &inputText() const { return m_inputText; } // as the cleaning found it
    const TypedText &squareKeyword() const { return m_squareKeyword; }
    const TypedText &boardKeyword() const { return m_boardKeyword; }
    // The last text each field was given by a step, in the order of the fields' first writes.
    const std::vector<Write> &written() const { return m_written; }
    // The last text a step gave the field; empty when none did.
    std::string fieldText(Field field) const;

    // The texts the user types, as they stand: the input, the two keyword boxes, and the symbol
    // text and the ciphertext as edited by hand after the steps. The window tells every change;
    // the steps, the worksheet and the file take them from here.
    enum class Typed : std::uint8_t { Input, SymbolText, Ciphertext, SquareKeyword, BoardKeyword, Count };
    void setTyped(Typed which, TypedText text) { m_typed[std::size_t(which)] = std::move(text); }
    const TypedText &typed(Typed which) const { return m_typed[std::size_t(which)]; }

    // The steps in their order, then the views, the reset and the clearing of the texts. Inputs are
    // the texts as the user left them; squareKeywordShown is the substitution keyword as it stands
    // now, whose length the status bar shows when the board is headed.
    Outcome clean(const std::string &input);
    Outcome generateSquare(const TypedText &keyword);
    Outcome substitute();
    Outcome headBoard(const TypedText &keyword, const std::string &squareKeywordShown);
    Outcome insertSymbols();
    Outcome cutRest();
    Outcome readOut();
    Outcome toggleView(View view);
    Outcome reset();
    Outcome clearTexts();
    // The switches, until the square locks them; the square is laid and filled anew.
    void setMethod(Method method);
    void setDirection(FillDirection direction);
    // The user typed into the transposition box or picked a preset: its keyword may head the board.
    void transpositionKeywordEdited();
    // Puts back the placeholder key letters a file kept, past the keyword's columns.
    void restorePlaceholders(const std::string &letters);

    // The work as a document: changed since it was started, opened or saved.
    bool changed() const { return m_changed; }
    void markChanged() { m_changed = true; }
    void markSaved() { m_changed = false; }

private:
    void set(Use use, bool on) { m_enabled[std::size_t(use)] = on; }
    void write(Outcome &out, Field field, std::string text, bool utf8 = false, bool undoable = false);
    Outcome refused(Refusal why);

    Workbench m_wb;
    Boards m_boards;
    std::array<bool, std::size_t(Use::Count)> m_enabled{};
    std::array<bool, 4> m_views{};
    int m_stepsDone = 0;
    bool m_afterReset = false;
    bool m_methodSwitched = false;
    bool m_changed = false;
    Method m_method = Method::Adfgvx;
    Method m_cleaningMethod = Method::Adfgvx;
    FillDirection m_direction = FillDirection::AtoZ;
    std::string m_inputText;
    TypedText m_squareKeyword;
    TypedText m_boardKeyword;
    std::vector<Write> m_written;
    std::array<TypedText, std::size_t(Typed::Count)> m_typed;
};
