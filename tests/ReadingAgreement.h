#pragma once

#include <QString>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

// How a plaintext compares with a published reading of 1918.

// The reading's letters and digits, in capitals, without the blanks and signs of its print.
inline std::string lettersOf(const QString &reading)
{
    std::string letters;
    for (QChar c : reading)
        if (c.isLetterOrNumber())
            letters += char(c.toUpper().toLatin1());
    return letters;
}

// The share of the published reading found in order in a plaintext: their longest common
// subsequence over the reading's length, so that a letter lost or added costs one letter only.
inline double agreement(std::string plaintext, const std::string &reading)
{
    std::transform(plaintext.begin(), plaintext.end(), plaintext.begin(), [](char c) { return char(std::toupper(c)); });
    std::vector<std::size_t> row(reading.size() + 1, 0), next(reading.size() + 1, 0);
    for (char p : plaintext) {
        for (std::size_t j = 0; j < reading.size(); ++j)
            next[j + 1] = p == reading[j] ? row[j] + 1 : std::max(next[j], row[j + 1]);
        std::swap(row, next);
    }
    return reading.empty() ? 0 : double(row.back()) / double(reading.size());
}
