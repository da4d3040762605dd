#pragma once

#include "cipher/Language.h"
#include "cipher/Method.h"

#include <cstdint>
#include <string>
#include <vector>

// Exercise sheets: tasks to encipher or decipher by hand, and their solutions, drawn from a seed
// so that the same settings and seed give the same tasks again.
namespace exercise {

enum class Kind { Encipher, Decipher, Mixed };
enum class TextLength { Short, Medium, Long };

struct Settings {
    Kind kind = Kind::Encipher;
    Method method = Method::Adfgvx;
    FillDirection direction = FillDirection::AtoZ;
    TextLength length = TextLength::Short;
    int keyLength = 6; // characters of the transposition keyword, 3 to 25
    int count = 1;     // tasks, 1 to 40
    std::uint32_t seed = 1;
    Language language = Language::German; // of the messages and the keywords
};

inline constexpr int MinKeyLength = 3;
inline constexpr int MaxKeyLength = 25;
inline constexpr int MaxCount = 40;
inline constexpr int MaxSeed = 999'999'999; // nine digits: easy to read off a sheet and type again

struct LengthRange {
    int least;
    int most;
};
// Characters of cleaned plaintext a task of this length holds.
LengthRange lengthRange(TextLength length);
// The shortest transposition keyword whose 25 rows hold a text of this length with room to spare.
int shortestKeyFor(TextLength length);

enum class Refusal { None, Count, KeyLength, KeyTooShortForText };
// Why these settings make no tasks.
Refusal refusal(const Settings &settings);

struct Task {
    int number = 0;       // from 1
    bool encipher = true; // false: the ciphertext is given and the plaintext is asked for
    Method method = Method::Adfgvx;
    FillDirection direction = FillDirection::AtoZ;
    std::string plaintext;            // as written, Windows-1252
    std::string squareKeyword;        // as given to the pupil
    std::string transpositionKeyword; // as given to the pupil
    // The solution.
    std::string cleanText;
    std::string square;        // the characters of the cells in use, row by row
    std::size_t keywordCells = 0; // the first ones of them, which the keyword wrote
    std::string symbols;       // the cleaned text as symbol pairs
    std::string ciphertext;    // the columns in reading order
    std::vector<int> readingOrder;
};

// The tasks for valid settings (see refusal); made with the workbench's own cipher steps.
std::vector<Task> makeTasks(const Settings &settings);

} // namespace exercise
