#pragma once

#include "cipher/Language.h"

#include "analysis/Analysis.h"

#include <array>

class QChart;

// The charts of the analysis, where a pupil would rather look than read.
QChart *symbolChart(const std::array<int, 6> &counts, Method method);
QChart *widthChart(const std::vector<analysis::WidthRating> &ratings, const std::vector<int> &likely);
QChart *pairChart(const std::vector<int> &pairCounts, Language language);
