#include "app/analysis/AnalysisCharts.h"

#include "analysis/GermanStats.h"
#include "cipher/SquareLayout.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>

namespace {

QChart *barChart(const QString &title, const QStringList &categories, const QList<QBarSet *> &sets, const QString &unit)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    // Axis numbers as the sentences beside them write them: 0,5, not 0.5.
    chart->setLocale(QLocale(QLocale::German));
    chart->setLocalizeNumbers(true);
    auto *series = new QBarSeries;
    for (QBarSet *set : sets)
        series->append(set);
    chart->addSeries(series);
    auto *x = new QBarCategoryAxis;
    x->append(categories);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto *y = new QValueAxis;
    y->setTitleText(unit);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->setVisible(sets.size() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

} // namespace

QChart *symbolChart(const std::array<int, 6> &counts, Method method)
{
    QStringList categories;
    auto *set = new QBarSet(QStringLiteral("Anzahl"));
    for (std::size_t i = 0; i < 6; ++i) {
        if (method == Method::Adfgx && i == 4)
            continue; // no V
        categories << QString(QLatin1Char("ADFGVX"[i]));
        *set << counts[i];
    }
    return barChart(QStringLiteral("Häufigkeit der Symbole"), categories, {set}, QStringLiteral("Anzahl"));
}

QChart *widthChart(const std::vector<analysis::WidthRating> &ratings, const std::vector<int> &likely)
{
    QStringList categories;
    auto *all = new QBarSet(QStringLiteral("Abstand vom Zufall"));
    auto *chosen = new QBarSet(QStringLiteral("wahrscheinlich"));
    for (const analysis::WidthRating &r : ratings) {
        categories << QString::number(r.width);
        const bool isLikely = std::find(likely.begin(), likely.end(), r.width) != likely.end();
        *all << (isLikely ? 0.0 : r.strength);
        *chosen << (isLikely ? r.strength : 0.0);
    }
    QChart *chart = barChart(QStringLiteral("Bewertung je Schlüssellänge"), categories, {all, chosen}, QStringLiteral("je Paar"));
    static_cast<QBarSeries *>(chart->series().front())->setBarWidth(0.9);
    return chart;
}

QChart *pairChart(const std::vector<int> &pairCounts)
{
    std::vector<int> sorted = pairCounts;
    std::sort(sorted.rbegin(), sorted.rend());
    double total = 0;
    for (int n : sorted)
        total += n;
    std::vector<float> german(analysis::german::letterShare, analysis::german::letterShare + 26);
    std::sort(german.rbegin(), german.rend());
    QStringList categories;
    auto *pairs = new QBarSet(QStringLiteral("Paare, häufigste zuerst"));
    auto *letters = new QBarSet(QStringLiteral("deutsche Buchstaben, häufigste zuerst"));
    for (std::size_t i = 0; i < 20; ++i) {
        categories << QString::number(i + 1);
        *pairs << (i < sorted.size() && total > 0 ? 100.0 * sorted[i] / total : 0.0);
        *letters << german[i] / 10.0;
    }
    return barChart(QStringLiteral("Paare gegen deutsche Buchstaben"), categories, {pairs, letters}, QStringLiteral("%"));
}
