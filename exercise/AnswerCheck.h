#pragma once

#include "exercise/Exercises.h"

#include <cstddef>
#include <string>
#include <string_view>

// A pupil's answer to a task, checked as cipher competitions score one: up to two slips (a
// symbol or letter wrong, missing or too many) count as nearly right. Where the first slip is
// may be said; the solution itself never is.
namespace exercise {

inline constexpr std::size_t SlipsForgiven = 2;

struct AnswerCheck {
    enum class Verdict { Right, NearlyRight, Wrong, Empty };
    Verdict verdict = Verdict::Empty;
    std::size_t slips = 0;      // edits between the answer and the solution (counted up to 3)
    std::size_t firstWrong = 0; // from 1: the first character of the answer that differs
    std::size_t length = 0;     // of the answer as read
};

// What the answer is read as: the ciphertext's symbols without blanks, or the plaintext cleaned
// as the cipher cleans it (umlauts spelled, small letters made capital).
std::string readAnswer(const Task &task, std::string_view answer);
AnswerCheck checkAnswer(const Task &task, std::string_view answer);

// An answer to a task of the set a sheet's code names, as the pupil gives it.
struct CodedAnswer {
    enum class Refusal { None, UnknownCode, NoSuchTask };
    Refusal refusal = Refusal::None;
    int count = 0; // tasks of the set
    Task task;
    AnswerCheck check;
};
CodedAnswer checkCodedAnswer(std::string_view code, int taskNumber, std::string_view answer);

} // namespace exercise
