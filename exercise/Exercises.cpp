#include "exercise/Exercises.h"

#include "board/Boards.h"
#include "cipher/Cleaning.h"
#include "cipher/Encipherment.h"
#include "cipher/Transposition.h"
#include "exercise/TaskTexts.h"
#include "cipher/PresetKeywords.h"

#include <random>

namespace exercise {

namespace {

// Draws below a bound from the raw generator, so that a seed gives the same tasks with every
// standard library (whose distributions may differ).
class Draw {
public:
    explicit Draw(std::uint32_t seed) : m_engine(seed) { }

    std::size_t below(std::size_t bound)
    {
        const std::uint64_t range = std::uint64_t(std::mt19937::max()) + 1;
        const std::uint64_t limit = range - range % bound;
        std::uint64_t value;
        do
            value = m_engine();
        while (value >= limit);
        return std::size_t(value % bound);
    }

    template<typename T>
    void shuffle(std::vector<T> &items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[below(i)]);
    }

private:
    std::mt19937 m_engine;
};

int boardCapacity(int keyLength)
{
    return std::min<int>(int(transposition::Capacity), keyLength * Boards::GridSide);
}

// Whole sentences in a drawn order, each taken while the cleaned text stays within the range,
// until it is long enough; another order where the sentences drawn miss the range. A sentence
// used by an earlier task of the set comes again only when the unused ones cannot make a text.
std::string drawPlaintext(Draw &draw, const Settings &settings, std::vector<bool> &used)
{
    const LengthRange range = lengthRange(settings.length);
    const std::size_t most = std::size_t(std::min(range.most, boardCapacity(settings.keyLength) / 2));
    const std::span<const char *const> list = sentences(settings.language);
    used.resize(list.size(), false);
    std::string text;
    for (int round = 0; round < 2; ++round) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!used[i])
                order.push_back(i);
        for (int attempt = 0; attempt < 100; ++attempt) {
            draw.shuffle(order);
            text.clear();
            std::vector<std::size_t> taken;
            for (std::size_t i : order) {
                const std::string sentence = windows1252FromUtf8(list[i]);
                const std::string candidate = text.empty() ? sentence : text + ' ' + sentence;
                if (cleanInput(candidate, settings.method).size() > most)
                    continue;
                text = candidate;
                taken.push_back(i);
                if (cleanInput(text, settings.method).size() >= std::size_t(range.least)) {
                    for (std::size_t t : taken)
                        used[t] = true;
                    return text;
                }
            }
        }
        used.assign(used.size(), false); // the texts are used up: the set draws from all again
    }
    return text; // shorter than asked, never longer than the board
}

// The workbench's presets are German words; English sheets take English words only.
std::vector<std::span<const char *const>> wordLists(Language language)
{
    if (language == Language::English)
        return {words(Language::English)};
    return {transpositionPresets(), words()};
}

std::vector<std::string> wordsOfLength(std::size_t length, Language language)
{
    std::vector<std::string> found;
    for (auto list : wordLists(language))
        for (const char *word : list)
            if (std::string_view(word).size() == length)
                found.emplace_back(word);
    return found;
}

// A word of exactly the length, or two words that make it up.
std::string drawTranspositionKeyword(Draw &draw, int length, Language language)
{
    std::vector<std::string> found = wordsOfLength(std::size_t(length), language);
    if (found.empty())
        for (int first = 3; first <= length - 3; ++first)
            for (const std::string &a : wordsOfLength(std::size_t(first), language))
                for (const std::string &b : wordsOfLength(std::size_t(length - first), language))
                    found.push_back(a + b);
    return found.at(draw.below(found.size()));
}

std::string drawSquareKeyword(Draw &draw, Language language)
{
    if (language == Language::English)
        return words(language)[draw.below(words(language).size())];
    const std::size_t presets = substitutionPresets().size();
    const std::size_t pick = draw.below(presets + words().size());
    return pick < presets ? substitutionPresets()[pick] : words()[pick - presets];
}

// The task enciphered on boards of its own, by the same steps as the workbench's.
void solve(Task &task)
{
    const encipherment::Pass pass = encipherment::encipherText(
        task.plaintext, {task.squareKeyword, task.transpositionKeyword, task.method, task.direction});
    task.square = pass.square;
    task.keywordCells = pass.keywordCells;
    task.cleanText = pass.cleanText;
    task.symbols = pass.symbols;
    task.ciphertext = pass.ciphertext;
    task.readingOrder = transposition::readingOrder(task.transpositionKeyword);
}

} // namespace

LengthRange lengthRange(TextLength length)
{
    switch (length) {
    case TextLength::Short:
        return {20, 40};
    case TextLength::Medium:
        return {60, 100};
    case TextLength::Long:
        break;
    }
    return {150, 300};
}

int shortestKeyFor(TextLength length)
{
    // Room for a whole sentence more than the least length: the board's rows hold at least
    // this many characters, so that sentences can make up a text of the length asked for.
    constexpr int sentenceRoom = 16;
    const int symbols = 2 * (lengthRange(length).least + sentenceRoom);
    return std::max(MinKeyLength, (symbols + Boards::GridSide - 1) / Boards::GridSide);
}

Refusal refusal(const Settings &settings)
{
    if (settings.count < 1 || settings.count > MaxCount)
        return Refusal::Count;
    if (settings.keyLength < MinKeyLength || settings.keyLength > MaxKeyLength)
        return Refusal::KeyLength;
    if (settings.keyLength < shortestKeyFor(settings.length))
        return Refusal::KeyTooShortForText;
    return Refusal::None;
}

std::vector<Task> makeTasks(const Settings &settings)
{
    std::vector<Task> tasks;
    if (refusal(settings) != Refusal::None)
        return tasks;
    Draw draw(settings.seed);
    std::vector<bool> used;
    for (int n = 1; n <= settings.count; ++n) {
        Task task;
        task.number = n;
        task.encipher = settings.kind == Kind::Encipher || (settings.kind == Kind::Mixed && n % 2 == 1);
        task.method = settings.method;
        task.direction = settings.direction;
        task.plaintext = drawPlaintext(draw, settings, used);
        task.squareKeyword = drawSquareKeyword(draw, settings.language);
        task.transpositionKeyword = drawTranspositionKeyword(draw, settings.keyLength, settings.language);
        solve(task);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

} // namespace exercise
