#pragma once

#include "board/Boards.h"
#include "cipher/Deciphering.h"
#include "cipher/KeywordSquare.h"
#include "cipher/Method.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transcription.h"
#include "cipher/Transposition.h"
#include "workbench/DecipherState.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

// One decoding of the decoder window: its steps in their order (which may run now), what each
// refuses, the boards and what the steps hand on. A change of any input starts a new one; the
// window shows it and keeps no copy.
class DecodingModel {
public:
    enum class Step : std::uint8_t { Check, Square, Columns, NextColumn, AllColumns, ReadRows, Pairs, Count };

    // Why a step did not run.
    struct CiphertextRefused { decipher::CheckedCiphertext checked; };
    struct UnclosedGroup { std::size_t position; }; // a "(" or "{" of a repeated group without its end
    struct UnusableSubstitutionKeyword { };
    struct TableRefused { periodkeys::SquareTable table; };
    struct RanksRefused { periodkeys::Ranks ranks; };
    struct UnshowableKeyword { }; // a character of the transposition keyword the board cannot show
    struct Loading { transposition::Refusal refusal; std::size_t width; std::size_t length; };
    struct NotNow { };
    using Refusal = std::variant<std::monostate, CiphertextRefused, UnclosedGroup, UnusableSubstitutionKeyword,
                                 TableRefused, UnshowableKeyword, RanksRefused, Loading, NotNow>;
    static bool ran(const Refusal &r) { return std::holds_alternative<std::monostate>(r); }

    // A decoding under this method and fill direction: the plain square, the board empty, and only
    // the check of the ciphertext may run.
    explicit DecodingModel(Method method = Method::Adfgvx, FillDirection direction = FillDirection::AtoZ);

    Method method() const { return m_method; }
    FillDirection direction() const { return m_direction; }
    bool mayRun(Step step) const { return m_may[std::size_t(step)]; }
    // Where the decoding stands: the last step done. The worksheet and the window read it.
    enum class Stage : std::uint8_t { Input, Checked, Square, ColumnsPlanned, ColumnsWritten, RowsRead, PairsTranslated };
    Stage stage() const { return Stage(m_stepsDone); }
    int stepsDone() const { return m_stepsDone; }
    Boards &boards() { return m_boards; }
    const Boards &boards() const { return m_boards; }
    const DecipherState &state() const { return m_state; }
    const KeyedAlphabet &keyed() const { return m_keyed; }
    const std::string &plaintext() const { return m_plaintext; }
    // The plaintext against the text a pass substituted, which it must give back: the place where
    // they first differ, npos when they agree.
    std::size_t firstDifference(const std::string &expected) const;

    // The ciphertext as transcribed: unreadable symbols as "?", groups marked as repeated left out.
    const transcription::Reading &transcription() const { return m_transcription; }
    // Keys as the signal units of 1918 gave them usually come with a message as the radio left it:
    // true when the decoding under such keys reads in neither German nor English, and a search for
    // the radio's faults may help.
    bool mayNeedRepair() const;
    // Whether the square was given cell by cell, and the transposition as ranks.
    bool squareIsTable() const { return m_table; }
    const std::vector<int> &ranks() const { return m_ranks; }
    // The square's cells row by row ("?" where not known), once the square is made.
    std::string squareCells() const;

    // Each step from what the window's fields show, as Windows-1252 bytes. The ciphertext as the
    // intercept operators transcribed it (an odd count is taken: a symbol may have been lost);
    // the square as a keyword or cell by cell; the transposition as a keyword or column ranks.
    Refusal check(const std::string &ciphertext);
    Refusal makeSquare(const std::string &keyword);
    Refusal planColumns(const std::string &keyword);
    Refusal insertNextColumn(); // the column it wrote is lastColumn()
    Refusal insertAllColumns();
    Refusal readRows();
    Refusal translatePairs();
    // The first three steps at once: what a search for the radio's faults needs of the keys.
    Refusal throughColumns(const std::string &ciphertext, const std::string &squareKeyword, const std::string &columnKeyword);

    int lastColumn() const { return m_lastColumn; }
    std::size_t lastPlace() const { return m_lastPlace; }

private:
    void allowOnly(std::initializer_list<Step> steps);

    Method m_method;
    FillDirection m_direction;
    Boards m_boards;
    DecipherState m_state;
    KeyedAlphabet m_keyed{};
    transcription::Reading m_transcription;
    bool m_table = false;
    std::vector<int> m_ranks;
    std::string m_plaintext;
    std::array<bool, std::size_t(Step::Count)> m_may{};
    int m_stepsDone = 0;
    int m_lastColumn = -1;
    std::size_t m_lastPlace = 0;
};
