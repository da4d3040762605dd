#include "analysis/Repair.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transcription.h"
#include "app/support/Archive.h"
#include "app/support/TextCodec.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

const archive::Archive &theArchive()
{
    static const archive::Loaded loaded = archive::load();
    return *loaded.archive;
}

const archive::Message &messageNamed(const QString &id)
{
    const auto &all = theArchive().messages;
    return *std::find_if(all.begin(), all.end(), [&](const archive::Message &m) { return m.id == id; });
}

transcription::Reading transcribed(const archive::Message &m)
{
    return transcription::read(toWindows1252(m.ciphertext), Method::Adfgvx);
}

std::string lettersOf(const QString &reading)
{
    std::string letters;
    for (QChar c : reading)
        if (c.isLetterOrNumber())
            letters += char(c.toUpper().toLatin1());
    return letters;
}

// The share of the published reading found in order in a plaintext: their longest common
// subsequence over the reading's length, so that a letter lost or added costs one letter only.
double agreement(std::string plaintext, const std::string &reading)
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

} // namespace

class tst_Archive : public QObject {
    Q_OBJECT

private slots:
    void explore();
    void null();
};

void tst_Archive::explore()
{
    const archive::Archive &a = theArchive();
    for (const archive::Message &m : a.messages) {
        const archive::Key *key = a.keyOf(m);
        const transcription::Reading r = transcribed(m);
        if (!key || key->square.empty())
            continue;
        const auto order = periodkeys::readingOrder(key->ranks);
        const auto t0 = std::chrono::steady_clock::now();
        const analysis::RepairResult found = analysis::findRepairs(r, order, key->square, Method::Adfgvx, {});
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const analysis::Repaired asIs = analysis::readWithKey(r.symbols, order, key->square, Method::Adfgvx, Language::German);
        qInfo("%s len %zu asIs %.3f agree %.2f | %.1fs chance %.3f reads %d", qPrintable(m.id), r.symbols.size(), asIs.score,
              agreement(asIs.plaintext, lettersOf(m.reading)), secs, found.chance, int(found.best.front().reads));
        for (std::size_t i = 0; i < std::min<std::size_t>(3, found.best.size()); ++i) {
            const auto &b = found.best[i];
            QString edits;
            for (const auto &e : b.edits)
                edits += QStringLiteral(" %1@%2x%3").arg(int(e.kind)).arg(e.position).arg(e.count);
            qInfo("   %.3f agree %.2f%s %s", b.score, agreement(b.plaintext, lettersOf(m.reading)), qPrintable(edits),
                  b.plaintext.c_str());
        }
    }
}

void tst_Archive::null()
{
    const archive::Archive &a = theArchive();
    double best = -99;
    std::mt19937 random(7);
    for (int round = 0; round < 2; ++round)
    for (const archive::Message &m : a.messages) {
        transcription::Reading r = transcribed(m);
        if (round == 1) {
            std::uniform_int_distribution<int> pick(0, 5);
            for (char &c : r.symbols) c = "ADFGVX"[pick(random)];
        }
        for (const archive::Key &key : a.keys) {
            if (key.square.empty() || (round == 0 && m.keyName == key.name))
                continue;
            const auto order = periodkeys::readingOrder(key.ranks);
            const analysis::RepairResult found = analysis::findRepairs(r, order, key.square, Method::Adfgvx, {});
            const auto &b = found.best.front();
            best = std::max(best, b.score - found.chance);
            if (b.score - found.chance > 0)
                qInfo("%d %s %s %zu %.3f %.3f %s", round, qPrintable(m.id), qPrintable(key.name), r.symbols.size(), b.score, found.chance, b.plaintext.c_str());
        }
    }
    qInfo("best null %.3f", best);
}

QTEST_APPLESS_MAIN(tst_Archive)
#include "tst_archive.moc"
