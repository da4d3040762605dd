#include "exercise/AnswerCheck.h"

#include "cipher/Cleaning.h"
#include "cipher/SquareLayout.h"
#include "exercise/SheetCode.h"

#include <algorithm>
#include <vector>

namespace exercise {

namespace {

// The edit distance, counted no further than one more than what is forgiven.
std::size_t slipsBetween(std::string_view a, std::string_view b)
{
    constexpr std::size_t cap = SlipsForgiven + 1;
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > cap)
        return cap;
    std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(previous, current);
    }
    return std::min(previous[b.size()], cap);
}

} // namespace

std::string readAnswer(const Task &task, std::string_view answer)
{
    if (!task.encipher)
        return cleanInput(answer, task.method);
    const std::string_view symbols = square::symbolLetters(task.method);
    std::string read;
    for (char c : answer) {
        const char upper = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        if (symbols.find(upper) != std::string_view::npos)
            read += upper;
        else if (upper != ' ' && upper != '\t' && upper != '\r' && upper != '\n')
            read += '?'; // a character no ciphertext has is a slip, not a blank
    }
    return read;
}

AnswerCheck checkAnswer(const Task &task, std::string_view answer)
{
    const std::string &solution = task.encipher ? task.ciphertext : task.cleanText;
    const std::string read = readAnswer(task, answer);
    AnswerCheck check;
    check.length = read.size();
    if (read.empty())
        return check;
    const auto [mine, theirs] = std::mismatch(read.begin(), read.end(), solution.begin(), solution.end());
    check.firstWrong = mine == read.end() && theirs == solution.end() ? 0 : std::size_t(mine - read.begin()) + 1;
    check.slips = check.firstWrong == 0 ? 0 : slipsBetween(read, solution);
    check.verdict = check.slips == 0 ? AnswerCheck::Verdict::Right
        : check.slips <= SlipsForgiven ? AnswerCheck::Verdict::NearlyRight
                                       : AnswerCheck::Verdict::Wrong;
    return check;
}

CodedAnswer checkCodedAnswer(std::string_view code, int taskNumber, std::string_view answer)
{
    CodedAnswer coded;
    const std::optional<Settings> settings = settingsOfCode(code);
    if (!settings) {
        coded.refusal = CodedAnswer::Refusal::UnknownCode;
        return coded;
    }
    coded.count = settings->count;
    if (taskNumber < 1 || taskNumber > settings->count) {
        coded.refusal = CodedAnswer::Refusal::NoSuchTask;
        return coded;
    }
    coded.task = makeTasks(*settings).at(std::size_t(taskNumber - 1));
    coded.check = checkAnswer(coded.task, answer);
    return coded;
}

} // namespace exercise
