#pragma once

#include <string>
#include <vector>

// German as the analysis reads it: the statistics of the fortunes (LanguageStats) with the
// quadgrams of the log's readings of 1918 mixed in, so that a telegram of 1918 reads as German.
namespace analysis {

// The dense quadgram table of German (as quadgramTable) and the share of a quadgram never seen,
// learned from every reading of the log but those held out (learnWithout). Made on first use.
const std::vector<float> &germanQuadgrams();
double germanUnseen();

// From now on German learns without the readings of this key (none held out when empty), so that
// a test or a benchmark of a period is never read off its own answers. Only while no search runs:
// a search keeps the table it started with.
void learnWithout(const std::string &key);

} // namespace analysis
