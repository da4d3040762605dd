#pragma once

#include <cstddef>
#include <cstdint>

// The numbers the analysis was tuned with, each with why it is what it is. Changing one changes
// how much is broken and how fast: measure with the analysis benchmark before and after.
namespace analysis::tuning {

// --- When a text counts as German (or English) --------------------------------------------------
// Mean log10 quadgram share: German prose scores about -4.2 to -4.6, letters thrown together
// about -7, German under a nearly right square (two letters swapped) about -5.2 and lower. Up to
// this line a reading that already beats chance is still climbed on its text (languageLine); it
// no longer decides what is found from trustedLetters on: a clean telegram of 1918 of 150 letters
// and more reads at -4.37 to -5.39 under its own key, and the whole attack on real telegrams
// shuffled, under wrong keys and read as English stayed 0.56 (150 letters) to 0.97 (200) below
// the line of chance alone (bench_periods chance).
inline constexpr double foundScore = -4.9;
// From trustedLetters on, a reading beating chance is found when it reads at least as well as a
// telegram of 1918 does: of the log's clean readings of 150 letters and more under their own keys
// (German learnt without their periods) one in twenty reads below -5.28, none of 200 letters and
// more below -5.0; the one reading of prose with less than half its letters right that beat
// chance's line (the Debian Reference, two messages under 20 columns, bench_analysis solve) read at
// -5.38. English sits englishShift lower.
inline constexpr double telegramScore = -5.2;
// A reading at least this German is taken at once. One between foundScore and this is taken only
// after the other likely lengths of the round, and a second round, found nothing more German:
// a wrong length can be fitted to read nearly German (seen: -4.88 under 16 columns for two
// messages of 100 letters under 8, whose order search had been misled). Below trustedLetters it is
// the line itself: a short text under a wrong key was seen at -4.86.
inline constexpr double sureScore = -4.6;
// English text reads lower under its statistics than German under its own: over the held-back
// fortunes, 150 letters at a time, the median -4.34 against -4.15 and the lowest twentieth -4.72
// against -4.63, while English under two swapped letter pairs stays below -5.0 as German does
// below -4.9. Both lines sit this much lower for English.
inline constexpr double englishShift = -0.1;
// A search's reading counts as found only this many spreads above what the square search reaches
// on pairs in random order (analysis/ChanceLevels.h): the whole attack reads a few dozen orders
// and lengths, and the best of them is what chance offers. Four spreads leave each try a chance of
// 3 in 100,000 if the scores of chance spread normally (over 40 texts the highest stood 2 to 2.5
// spreads above the mean, as for a normal spread). Reading in two languages doubles the tries:
// the same chance for both together lies 0.16 spreads further.
inline constexpr double chanceSpreads = 4.0;
inline constexpr double chanceSpreadsTwoLanguages = 4.16;
// And this much above that: a spread counted from 40 texts is uncertain by a tenth of itself, and
// the whole attack made the 170 symbols of a real message of 1918 (p217, German) read as English
// at -4.69, 4.1 spreads above chance's mean for 85 letters.
inline constexpr double chanceMargin = 0.1;
// The index of coincidence above which the pairs are tried as German first: over the held-back
// fortunes, 150 letters at a time, German letters (umlauts spelled) coincide at 0.073 (median),
// English ones at 0.064. Only the order of the two square searches depends on it.
inline constexpr double germanCoincidence = 0.0685;
// Below this many letters a wrong key length can be fitted to read almost like German (seen: 62
// letters under 24 columns at -4.30), so every likely length is tried before one is taken, and a
// reading must read as German prose does (sureScore) as well as beat chance: the whole attack on
// 100 letters of real telegrams shuffled came within 0.11 of the line, read as English within 0.07.
inline constexpr std::size_t trustedLetters = 150;
// Below this many letters any text can be fitted to read as German by some square, so no search
// result is called found: the best attempt is shown as one. The square search alone reaches -4.1
// on 40 and 50 letters in random order (analysis/ChanceLevels.h); the whole attack, choosing among
// many orders, made 50 ADFGX symbols of chance read at -3.82, more German than German text of that
// length reads. On the symbols of real telegrams of 1918 shuffled (bench_periods chance, ten texts a
// length, 10 s each) it reached the line with one text of 60 letters and one of 76 (the issue's
// English gibberish of 19 September was 76 letters), and stayed 0.11 below it at 100; the
// telegrams themselves, under their own keys, read far below the line under 100 letters.
inline constexpr std::size_t leastLettersToJudge = 100;

// The weight of the log's readings of 1918 (analysis/TelegramStats.h) against the fortunes in the
// German statistics: at a quarter, the log's clean readings of 100 letters and more read at -4.74
// (median) instead of -5.12, and the lowest twentieth at -5.85 instead of -6.50, each period's with
// statistics learnt without it; prose stays where it was (150 letters of the held-back fortunes at
// -4.29 instead of -4.27). At a half and at equal weight the readings gained 0.05 and 0.08 more and
// prose lost 0.03 and 0.11.
inline constexpr double telegramWeight = 0.25;

// --- Rating the key lengths ---------------------------------------------------------------------
// A short search per width is enough to tell real pairs from chance; the real order is not needed.
inline constexpr int ratingRestarts = 2;
inline constexpr int ratingSteps = 3000;
// The symbols rated, of the longest messages: the 19,000 of the 85 messages of 1 to 3 November
// were not rated in 45 s on 15 threads; the lengths of the periods of 1918 stand out from 4,000.
inline constexpr std::size_t ratingSymbols = 4000;
// And the symbols the order search takes (each step counts every pair): 9,670 symbols of 4 to 6
// November gave the published order in 45 s.
inline constexpr std::size_t orderSearchSymbols = 10000;

// --- The column order ---------------------------------------------------------------------------
// Independent annealing runs: enough that most reach the true order, few enough to spread over
// two cores in a few seconds.
inline constexpr int orderRestarts = 16;
// Changes per run: the orders grow with k!, so wide boards get more; several messages make the
// true order stand out sooner, so they get fewer. Never below the floor.
inline constexpr int stepsPerSquaredWidth = 800;
inline constexpr int leastSteps = 20000;
// The temperature in pair-score units per pair: hot enough at the start to leave a wrong order
// that shares many pairs with the right one, cold enough at the end to keep the right one.
inline constexpr double hotPerPair = 0.04;
inline constexpr double coldPerPair = 0.002;
// A run that goes on from an order found before starts at this share of hot: the runs of right
// columns it holds stay, the rest moves. Measured (20 cases a cell, one and two messages of half a
// board to a full one, 21 and 25 columns, fortunes and Debian Reference): half the runs going on
// from the best of the other half reach the true order in 112 of 160 cases, all runs from random
// orders in 94; after a first search, as many runs again going on from its best in 132 of 160
// (23 and 25 columns for the Debian Reference), as many fresh ones in 115. A tenth of hot: 56 of
// 80 against 57 fresh; a half: 64 against 58.
inline constexpr double goingOnHotShare = 0.25;
// Searches of fewer runs keep every run from random orders, all at once: the width rating's two
// short runs per width would take twice as long one after the other, and it was measured so.
inline constexpr int leastRunsToGoOn = 4;
// The changes a run tries, each as often: a swap of two columns, a swap of two columns of one
// height (no other column moves), a column moved along the reading order, a run reversed, and
// two kinds of board moves (a run of columns moved whole, the board shifted), which together
// come twice as often, since they keep the pairs the moved columns make with each other.
inline constexpr unsigned orderMoveKinds = 6;
// How often a run asks whether to stop (steps, a power of two less one): a few milliseconds even
// for the largest inputs.
inline constexpr int stopCheckMask = 255;

// Rounds of the order climbed on a nearly read text and the square climbed again under it; each
// round that moves a column is followed by another, a handful reach where neither gains.
inline constexpr int textClimbRounds = 8;
// Readings this far below chance's line or higher are climbed on their text: a German text of 298
// letters under 25 columns whose square search read −5.39 (the line −5.38, the reading's words
// recognisable but cut by a few columns out of place) read right after the climb (−4.05).
inline constexpr double textClimbBelowChance = 0.5;

// --- The blocks of two columns under an even width ----------------------------------------------
// Up to this many blocks every arrangement is tried (7! = 5040); above, climbs from the order
// found and from this many + 4 per block shaken starts.
inline constexpr std::size_t allArrangementsUpTo = 7;
inline constexpr int arrangementRestartsBase = 8;
inline constexpr int arrangementRestartsPerBlock = 4;
// A shaken start wanders this many moves per block from the order found.
inline constexpr std::size_t arrangementShakesPerBlock = 4;

// --- The square -----------------------------------------------------------------------------------
// Climbs per order: a short text leaves more squares nearly as good, so it gets more (2400 /
// letters, within these bounds), each of them quick.
inline constexpr int squareClimbLetters = 2400;
inline constexpr int leastSquareClimbs = 8;
inline constexpr int mostSquareClimbs = 16;
// Per climb: rounds of swaps, each starting from the best square shaken by a few random swaps.
inline constexpr int squareRounds = 30;
inline constexpr int squareSteps = 4000;
inline constexpr int shakeSwaps = 3;

// --- The whole attack -------------------------------------------------------------------------------
// The first round: the likeliest widths, the best orders per width and the likeliest block
// arrangements per order, which breaks most texts; later rounds (while time is left) take more
// widths, new seeds and longer annealing.
inline constexpr std::size_t widthsFirstRound = 3;
inline constexpr std::size_t widthsMoreEachRound = 3;
inline constexpr std::size_t ordersPerWidth = 3;
inline constexpr std::size_t arrangementsPerOrder = 6;
inline constexpr int mostRounds = 8;
// Seeds of a later round: far from the first, so no run repeats one before it.
inline constexpr std::uint32_t seedPerRound = 1000;

// --- Messages that do not belong --------------------------------------------------------------
// A message's pairs under an order against its symbols shuffled this many times (pairFit).
inline constexpr int belongingShuffles = 24;
// Measured on the log (bench_periods belonging): 449 entries read as transcribed, under their own
// key's order, fit at 2.5 and more from 50 letters on (median 7.5 for 50-99 letters, 11.9 for
// 100-149, 18.6 for 150-199), 1.0 at the lowest twentieth below 50; under the orders of the other
// keys of the same width (1,052 cases) at 4.4 at most, 2.4 at the highest twentieth. A message is
// set aside below 3 only when the median message fits at 7 or more, so that the order is the
// key's (p187 and p187b fit their key at 14.7 and 7.9, while the wrong lengths searched on them
// with p164a of another day lifted single messages to 6.7 at most), and only from 50 letters on:
// a shorter one of the key fits too little to be told from another's.
inline constexpr double belongingSure = 7.0;
inline constexpr double belongingAtMost = 3.0;
inline constexpr std::size_t belongingLeastLetters = 50;
// At most one message in this many is set aside (rounded up), as the batches of 2017 held up to a
// fifth of another key's: where more fit no better than chance, the order is not the key's (seen
// on the 27 messages of 28 to 31 October, 15 of them set aside at a wrong length).
inline constexpr std::size_t belongingShare = 5;

// --- Known plaintext --------------------------------------------------------------------------------
// Columns placed at most per width, and agreeing orders compared at most: a crib long enough to
// decide leaves one order long before either.
inline constexpr std::size_t placementsPerWidth = 400000;
inline constexpr int agreeingOrdersKept = 500;
// Crib symbols per column: with two rows of the crib in every column, one order fits, as the
// benchmark shows for every width.
inline constexpr std::size_t cribRowsNeeded = 2;
// The cells no crib letter reached are filled by a short square search with the crib's cells fixed:
// few cells are left, so a few climbs of a few rounds settle them.
inline constexpr int restOfSquareClimbs = 2;
inline constexpr int restOfSquareRounds = 6;

// --- Repairing a message whose keys are known ----------------------------------------------------
// The radio lost or added at most this many symbols at one place (a group and its blank).
inline constexpr std::size_t repairMostSymbols = 5;
// First edits that each get every second edit tried: the true first edit of a message with two
// faults ranks among the first few, as the first half of the text then reads already.
inline constexpr std::size_t repairBeam = 40;
// Faults in many places are found by shifting runs of columns (see ColumnShifts.h): by up to
// this many symbols at a time, in messages up to twice that shorter or longer than received,
// with at most this many edits in all.
inline constexpr std::size_t repairMostShift = 5;
inline constexpr std::size_t repairMostShiftEdits = 3;
// The likeliest readings of the searches above polished edit by edit.
inline constexpr std::size_t repairPolished = 8;
// Symbols taken out that repeat the ones before them, at least a group's length, were sent twice.
inline constexpr std::size_t repairGroup = 5;
// The likeliest repairs of a search, ranked again with their filled letters chosen together.
inline constexpr std::size_t repairExactlyRead = 40;
// A filled letter's second candidate is close behind when the plaintext with it is less likely by
// no more than this (log10 of the quadgram sum): a tenth as likely.
inline constexpr double repairCloseSecond = 1.0;
// Whole groups the radio may lose without a mark where the heading gives no count: up to four.
inline constexpr std::size_t repairMostLostGroups = 4;
// What an edit costs in likelihood, in units of the quadgram sum (log10): a group sent twice is
// the commonest fault and shows itself; symbols lost or added where a group begins or ends come
// next; within a group less often; each symbol more a little less likely. A right edit reads a
// garbled stretch again and gains 50 and more (the lost symbols of p100: 170); the cost keeps an
// edit that only puts likelier letters in place of a few rare ones (a name, a clerk's X) from
// winning (seen: 18 for a symbol taken out and one put in beside it in p217, which read as sent).
inline constexpr double repairDoubledCost = 4;
inline constexpr double repairBoundaryCost = 12;
inline constexpr double repairWithinGroupCost = 15;
inline constexpr double repairSymbolCost = 1;
// A quadgram with a letter filled in counts at most as ordinary text does.
inline constexpr double repairFilledQuadgram = -4.8;
// An X or a digit of a reading, passed over by the quadgrams as the clerks' mark between words,
// counts as a quadgram this rare: rarer than ordinary text, so that filling unknown letters with
// them gains nothing.
inline constexpr double repairBetweenWords = -7.0;
// A message of an odd count cannot be whole.
inline constexpr double repairOddCost = 20;
// When a repaired reading reads: clearly above what the same search reaches on the message's
// symbols in random order under the same key (the best of this many shuffles). Measured on the
// archive of 1918 by bench_repair, with the columns' shifts searched too: over 409 texts that are
// no message under their key (every message under every other day's key, random symbols under
// every key) the best reading rose above its shuffles by 0.32 at the 99th percentile and by 0.48 at
// most; the read messages repaired under their own keys rise by 0.78 (p109) to 2.0 (p146). Two
// shuffles were too few once the shifts were searched: the highest rise was 0.91 (p152 under
// the key of 19 November), and a single lucky shuffle decided it.
inline constexpr int repairChanceRuns = 4;
inline constexpr double repairAboveChance = 0.7;
// A reading above chance has part of its text garbled by a fault the edits left when one more
// edit would still raise it by this much (mean quadgram share, less the edit's cost), or when a
// board column reads this far below the median column (worstColumnGap, weighed by the root of a
// column's letters). Measured on 200 entries of the log read as transcribed, 60 symbols or more
// (bench_repair partial): one more edit raised none by more than 0.1, no column lay more than
// 3.05 below; with three faults planted and repaired to 95 % of the reading or more, 3.56 at most;
// on the whole log 3.82 for a reading right to the letter (p64A2), while readings left with a
// column out of step lay 4.0 to 6.6 below. With German learnt from the log's readings too
// (bench_repair partial, each entry's period held out): read as transcribed 2.79 at most, repaired
// to 95 % or more 2.64, p64A2 3.83, while six readings left at 61-87 % lay at 3.46 to 3.84 and are
// taken as whole; a line at 3.5 caught four of them but said p64A2 reads in part, and put fewer
// lost blocks back in place (51 of 60 against 52).
inline constexpr double repairOneMoreGarbled = 0.2;
inline constexpr double repairColumnGarbled = 4.0;
// A message read as it came, without a search: random symbols under a key read at -7 to -8,
// the read messages of the archive that need no repair at -4.6.
inline constexpr double repairReadsScore = -6.0;

// --- Seeds ------------------------------------------------------------------------------------------
// Each job of a search gets its own stream: the seed times a prime, plus the job, so that no two
// seeds of a search share a stream and the same seed always gives the same result.
inline constexpr std::uint32_t orderSeedPrime = 7919;
inline constexpr std::uint32_t squareSeedPrime = 104729;

} // namespace analysis::tuning
