// Keys as the units of 1918 had them, transcriptions as the intercept operators wrote them, and
// how a repair is marked in the ciphertext.
#include "analysis/ColumnShifts.h"
#include "analysis/Repair.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transcription.h"

#include <QTest>

#include <random>

Q_DECLARE_METATYPE(periodkeys::RanksRefusal)
Q_DECLARE_METATYPE(periodkeys::TableRefusal)
Q_DECLARE_METATYPE(transcription::Refusal)

using periodkeys::RanksRefusal;
using periodkeys::TableRefusal;

class tst_PeriodKeys : public QObject {
    Q_OBJECT

private slots:
    void ranks_data();
    void ranks();
    void squareTables_data();
    void squareTables();
    void transcriptions_data();
    void transcriptions();
    void readOutAndBackUnderRanks();
    void repairsMarkedInGroups_data();
    void repairsMarkedInGroups();
    void columnShiftsAsEdits_data();
    void columnShiftsAsEdits();
    void shiftedColumnsReadFromTheirPlace();
};

void tst_PeriodKeys::ranks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("looksLikeRanks");
    QTest::addColumn<RanksRefusal>("refusal");
    QTest::addColumn<QString>("order"); // the columns in reading order, from 0
    QTest::newRow("as the archive gives them") << QByteArray("3 1 4 2") << true << RanksRefusal::None << "1 3 0 2";
    QTest::newRow("commas and line breaks") << QByteArray("2,\n1 ,3") << true << RanksRefusal::None << "1 0 2";
    QTest::newRow("two digits") << QByteArray("10 1 2 3 4 5 6 7 8 9") << true << RanksRefusal::None << "1 2 3 4 5 6 7 8 9 0";
    QTest::newRow("a keyword is no ranks") << QByteArray("NACHT 1") << false << RanksRefusal::BadCharacter << "";
    QTest::newRow("a keyword of digits is no ranks") << QByteArray("31415") << false << RanksRefusal::OutOfRange << "";
    QTest::newRow("one column") << QByteArray("1") << false << RanksRefusal::None << "0";
    QTest::newRow("a rank twice") << QByteArray("1 2 2") << true << RanksRefusal::Repeated << "";
    QTest::newRow("a rank beyond the width") << QByteArray("1 2 4") << true << RanksRefusal::OutOfRange << "";
    QTest::newRow("rank 0") << QByteArray("0 1") << true << RanksRefusal::OutOfRange << "";
    QTest::newRow("nothing") << QByteArray(" , ") << false << RanksRefusal::Empty << "";
    QTest::newRow("wider than the board") << QByteArray("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26")
                                          << true << RanksRefusal::TooWide << "";
}

void tst_PeriodKeys::ranks()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, looksLikeRanks);
    QFETCH(RanksRefusal, refusal);
    QFETCH(QString, order);
    QCOMPARE(periodkeys::looksLikeRanks(text.toStdString()), looksLikeRanks);
    const periodkeys::Ranks read = periodkeys::readRanks(text.toStdString(), 25);
    QCOMPARE(read.refusal, refusal);
    if (refusal != RanksRefusal::None)
        return;
    QStringList columns;
    for (int c : periodkeys::readingOrder(read.ranks))
        columns << QString::number(c);
    QCOMPARE(columns.join(QLatin1Char(' ')), order);
    QCOMPARE(periodkeys::ranksText(read.ranks), QByteArray(text).simplified().replace(" ,", ",").replace(",", " ").simplified().toStdString());
}

void tst_PeriodKeys::squareTables_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<bool>("looksLikeTable");
    QTest::addColumn<TableRefusal>("refusal");
    QTest::newRow("a day's square, row by row") << QByteArray("UILOF9 RCZVSX 02G7QT D8WNB5 JMHEKP Y41A36") << false << true
                                                << TableRefusal::None;
    QTest::newRow("cells not known") << QByteArray("JZLH?R??S?T?MKDWU?V?B?P??FAO?GIX?CNE") << false << true << TableRefusal::None;
    QTest::newRow("small letters") << QByteArray("uilof9rczvsx02g7qtd8wnb5jmhekpy41a36") << false << true << TableRefusal::None;
    QTest::newRow("a keyword") << QByteArray("SCHWARZWALD 7") << false << false << TableRefusal::None;
    QTest::newRow("a question mark in a short keyword") << QByteArray("WER?") << false << false << TableRefusal::None;
    // The line between the two: a "?" in half as many characters as the square has cells.
    QTest::newRow("half a square with a question mark") << QByteArray("ABCDEFGHIJKLMNOPQ?") << false << true << TableRefusal::WrongCount;
    QTest::newRow("a character short of half") << QByteArray("ABCDEFGHIJKLMNOP?") << false << false << TableRefusal::None;
    QTest::newRow("a cell short") << QByteArray("UILOF9RCZVSX02G7QTD8WNB5JMHEKPY41A?") << false << true
                                  << TableRefusal::WrongCount;
    QTest::newRow("a letter twice") << QByteArray("UILOF9RCZVSX02G7QTD8WNB5JMHEKPY41AU?") << false << true
                                    << TableRefusal::Repeated;
    QTest::newRow("a digit under ADFGX") << QByteArray("ABCDEFGHIKLMNOPQRSTUVWXY?9") .remove(24, 1) << true << true
                                         << TableRefusal::BadCharacter;
    QTest::newRow("ADFGX, 25 cells") << QByteArray("BTALP DHOZK QFVSN GICUX MREWY") << true << true << TableRefusal::None;
}

void tst_PeriodKeys::squareTables()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, adfgx);
    QFETCH(bool, looksLikeTable);
    QFETCH(TableRefusal, refusal);
    const Method method = adfgx ? Method::Adfgx : Method::Adfgvx;
    QCOMPARE(periodkeys::looksLikeTable(text.toStdString(), method), looksLikeTable);
    if (!looksLikeTable)
        return;
    const periodkeys::SquareTable table = periodkeys::readTable(text.toStdString(), method);
    QCOMPARE(table.refusal, refusal);
    if (refusal == TableRefusal::None)
        QCOMPARE(QByteArray::fromStdString(table.cells), QByteArray(text).replace(' ', "").toUpper());
}

void tst_PeriodKeys::transcriptions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<transcription::Refusal>("refusal");
    QTest::addColumn<QByteArray>("symbols");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("repeated");
    QTest::newRow("groups of five") << QByteArray("ADFGV XADFG\nVX") << transcription::Refusal::None << QByteArray("ADFGVXADFGVX")
                                    << 3 << 0;
    QTest::newRow("marks of symbols not read") << QByteArray("D\x96" "FX G-VD\x97 ?") << transcription::Refusal::None
                                               << QByteArray("D?FXG?VD??") << 3 << 0;
    QTest::newRow("a group lacking symbols, its mark standing for them")
        << QByteArray("ADFGV D\x96" "FX GVDAX") << transcription::Refusal::None << QByteArray("ADFGVD??FXGVDAX") << 3 << 0;
    QTest::newRow("a whole group lost") << QByteArray("ADFGV \x97\x96 GVDAX") << transcription::Refusal::None
                                        << QByteArray("ADFGV?????GVDAX") << 3 << 0;
    QTest::newRow("two runs of marks share what a group lacks")
        << QByteArray("ADFGV -FG\x96 GVDAX") << transcription::Refusal::None << QByteArray("ADFGV??FG?GVDAX") << 3 << 0;
    QTest::newRow("a short last group, the marks before it still filled")
        << QByteArray("ADFGV D\x96" "FX GV") << transcription::Refusal::None << QByteArray("ADFGVD??FXGV") << 3 << 0;
    QTest::newRow("the last group keeps its marks") << QByteArray("ADFGV GVDAX D-") << transcription::Refusal::None
                                                    << QByteArray("ADFGVGVDAXD?") << 3 << 0;
    QTest::newRow("a question mark typed is one symbol") << QByteArray("ADFGV D?FX GVDAX") << transcription::Refusal::None
                                                         << QByteArray("ADFGVD?FXGVDAX") << 3 << 0;
    QTest::newRow("groups of four are not filled") << QByteArray("ADFG VXAD -FG ADFG") << transcription::Refusal::None
                                                   << QByteArray("ADFGVXAD?FGADFG") << 4 << 0;
    QTest::newRow("a group sent twice, flagged") << QByteArray("VVFGD (VVFGD) VVFGV {DDDAG}") << transcription::Refusal::None
                                                 << QByteArray("VVFGDVVFGV") << 2 << 2;
    QTest::newRow("small letters as printed") << QByteArray("DFDVv") << transcription::Refusal::None << QByteArray("DFDVV") << 1 << 0;
    QTest::newRow("a letter of no symbol") << QByteArray("ADFGB") << transcription::Refusal::BadCharacter << QByteArray() << 0 << 0;
    QTest::newRow("a bracket not closed") << QByteArray("ADFGV (XA") << transcription::Refusal::Unclosed << QByteArray() << 0 << 0;
    QTest::newRow("marks only of brackets") << QByteArray(" (ADFGV) ") << transcription::Refusal::Empty << QByteArray() << 0 << 1;
}

void tst_PeriodKeys::transcriptions()
{
    QFETCH(QByteArray, text);
    QFETCH(transcription::Refusal, refusal);
    QFETCH(QByteArray, symbols);
    QFETCH(int, groups);
    QFETCH(int, repeated);
    const transcription::Reading read = transcription::read(text.toStdString(), Method::Adfgvx);
    QCOMPARE(read.refusal, refusal);
    QCOMPARE(QByteArray::fromStdString(read.symbols), symbols);
    if (refusal != transcription::Refusal::None)
        return;
    QCOMPARE(int(read.groupStarts.size()), groups);
    QCOMPARE(int(read.repeated.size()), repeated);
    QCOMPARE(read.unknown, std::size_t(symbols.count('?')));
}

void tst_PeriodKeys::readOutAndBackUnderRanks()
{
    // Eleven symbols under four columns, ABCD EFGH IJK: the last column one short; column 1 (rank 1)
    // is read first, then 3, 0 and 2.
    const std::vector<int> order = periodkeys::readingOrder({3, 1, 4, 2});
    const std::string symbols = "ABCDEFGHIJK";
    const std::string out = periodkeys::readOut(symbols, order);
    QCOMPARE(QByteArray::fromStdString(out), QByteArray("BFJDHAEICGK"));
    QCOMPARE(periodkeys::readBack(out, order), symbols);
    // A board wider than the workbench's: no limit here.
    std::vector<int> ranks(40);
    for (int i = 0; i < 40; ++i)
        ranks[std::size_t(i)] = 40 - i;
    const std::vector<int> wide = periodkeys::readingOrder(ranks);
    std::string many;
    for (int i = 0; i < 997; ++i)
        many += "ADFGVX"[i % 6];
    QCOMPARE(periodkeys::readBack(periodkeys::readOut(many, wide), wide), many);
}

void tst_PeriodKeys::repairsMarkedInGroups_data()
{
    using Kind = analysis::RepairEdit::Kind;
    QTest::addColumn<QByteArray>("symbols");
    QTest::addColumn<std::vector<analysis::RepairEdit>>("edits");
    QTest::addColumn<QByteArray>("marked");
    QTest::newRow("as received") << QByteArray("ADFGVXADFG") << std::vector<analysis::RepairEdit>{} << QByteArray("ADFGV XADFG");
    QTest::newRow("two lost") << QByteArray("ADFGVXADFG") << std::vector<analysis::RepairEdit>{{Kind::Lost, 3, 2}}
                              << QByteArray("ADF__ GVXAD FG");
    QTest::newRow("a group sent twice") << QByteArray("ADFGVADFGVX") << std::vector<analysis::RepairEdit>{{Kind::Doubled, 5, 5}}
                                        << QByteArray("ADFGV[ADFGV] X");
    QTest::newRow("lost at the end, one too many before") << QByteArray("ADFGVX")
                                                         << std::vector<analysis::RepairEdit>{{Kind::Extra, 1, 1}, {Kind::Lost, 6, 1}}
                                                         << QByteArray("A[D]FGVX _");
}

void tst_PeriodKeys::repairsMarkedInGroups()
{
    QFETCH(QByteArray, symbols);
    QFETCH(std::vector<analysis::RepairEdit>, edits);
    QFETCH(QByteArray, marked);
    QCOMPARE(QByteArray::fromStdString(analysis::markedSymbols(symbols.toStdString(), edits)), marked);
}

void tst_PeriodKeys::columnShiftsAsEdits_data()
{
    // Two columns of five (the second read first), received as `received` symbols.
    using Kind = analysis::RepairEdit::Kind;
    QTest::addColumn<std::vector<int>>("shift");
    QTest::addColumn<int>("received");
    QTest::addColumn<std::vector<analysis::RepairEdit>>("edits");
    QTest::addColumn<bool>("possible");
    QTest::newRow("as received") << std::vector<int>{0, 0} << 10 << std::vector<analysis::RepairEdit>{} << true;
    QTest::newRow("two too many between the columns") << std::vector<int>{0, 2} << 12
                                                      << std::vector<analysis::RepairEdit>{{Kind::Extra, 5, 2}} << true;
    QTest::newRow("two lost at the foot of the first") << std::vector<int>{0, -2} << 8
                                                       << std::vector<analysis::RepairEdit>{{Kind::Lost, 3, 2}} << true;
    QTest::newRow("one too many before the first") << std::vector<int>{1, 1} << 11
                                                   << std::vector<analysis::RepairEdit>{{Kind::Extra, 0, 1}} << true;
    QTest::newRow("one lost at the head of the first") << std::vector<int>{-1, -1} << 9
                                                       << std::vector<analysis::RepairEdit>{{Kind::Lost, 0, 1}} << true;
    QTest::newRow("two too many at the end") << std::vector<int>{0, 0} << 12
                                             << std::vector<analysis::RepairEdit>{{Kind::Extra, 10, 2}} << true;
    QTest::newRow("one lost at the end") << std::vector<int>{0, 0} << 9
                                         << std::vector<analysis::RepairEdit>{{Kind::Lost, 9, 1}} << true;
    QTest::newRow("one lost, one too many") << std::vector<int>{-1, 0} << 10
                                            << std::vector<analysis::RepairEdit>{{Kind::Lost, 0, 1}, {Kind::Extra, 4, 1}} << true;
    QTest::newRow("more lost than the first column has") << std::vector<int>{0, -6} << 4
                                                         << std::vector<analysis::RepairEdit>{} << false;
}

void tst_PeriodKeys::columnShiftsAsEdits()
{
    QFETCH(std::vector<int>, shift);
    QFETCH(int, received);
    QFETCH(std::vector<analysis::RepairEdit>, edits);
    QFETCH(bool, possible);
    const analysis::ReadOutColumns columns = analysis::readOutColumns(10, {1, 0});
    QCOMPARE(columns.start, (std::vector<std::size_t>{0, 5}));
    QCOMPARE(analysis::editsOfShifts(columns, shift, std::size_t(received)), edits);
    if (possible)
        QCOMPARE(analysis::withEdits(std::string(std::size_t(received), 'A'), edits).size(), std::size_t(10));
}

// A message hit in several places: with the shifts of its columns made good, every column reads
// from where it begins in the symbols received, whatever the board's columns of two heights.
void tst_PeriodKeys::shiftedColumnsReadFromTheirPlace()
{
    std::mt19937 random(7);
    const std::vector<int> order = {3, 0, 6, 2, 5, 1, 4};
    int repairs = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const std::size_t length = 30 + std::size_t(random() % 40);
        const analysis::ReadOutColumns columns = analysis::readOutColumns(length, order);
        std::vector<int> shift(order.size());
        for (std::size_t t = 0; t < shift.size(); ++t)
            shift[t] = (t > 0 ? shift[t - 1] : 0) + int(random() % 5) - 2;
        const long received = long(length) + shift.back() + long(random() % 3);
        std::string symbols;
        for (long i = 0; i < received; ++i)
            symbols += "ADFGVX"[random() % 6];
        const std::vector<analysis::RepairEdit> edits = analysis::editsOfShifts(columns, shift, std::size_t(received));
        const std::string repaired = analysis::withEdits(symbols, edits);
        if (edits.empty() && repaired.size() != length)
            continue; // two edits would meet: no such repair
        ++repairs;
        QCOMPARE(repaired.size(), length);
        for (std::size_t t = 0; t < order.size(); ++t)
            for (std::size_t i = 0; i < columns.length[t]; ++i) {
                const char got = repaired[columns.start[t] + i];
                const long from = long(columns.start[t] + i) + shift[t];
                if (got == transcription::UnknownSymbol)
                    continue;
                QVERIFY(from >= 0 && from < received);
                QCOMPARE(got, symbols[std::size_t(from)]);
            }
    }
    QVERIFY(repairs > 100);
}

QTEST_APPLESS_MAIN(tst_PeriodKeys)
#include "tst_period_keys.moc"
