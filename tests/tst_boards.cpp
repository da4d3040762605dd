#include "board/Boards.h"

#include <QTest>

class tst_Boards : public QObject {
    Q_OBJECT

private slots:
    void startCaptions();
    void geometry_data();
    void geometry();
    void keyLettersAreDrawnFromAtoY();
    void everyCellStartsVisibleAndEnabled();
    void changesAreReported();
};

namespace {
Boards create(char &fill)
{
    int n = 0;
    return Boards::create(fill, [&n](int bound) { return n++ % bound; });
}
std::string captions(const Board &board)
{
    std::string s;
    for (const BoardCell &c : board.cells())
        s += c.Caption;
    return s;
}
}

void tst_Boards::startCaptions()
{
    char fill = 0;
    const Boards b = create(fill);
    QCOMPARE(captions(b.SquareCells), std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
    QCOMPARE(fill, char('9' + 1));
    QCOMPARE(captions(b.SquareColumnHeads), std::string("ADFGVX"));
    QCOMPARE(captions(b.SquareRowHeads), std::string("ADFGVX"));
    QCOMPARE(b.GridCells.size(), std::size_t(625));
    QCOMPARE(b.GridCells.caption(0), std::string("1"));
    QCOMPARE(b.GridCells.caption(24), std::string("25"));
    QCOMPARE(b.GridCells.caption(25), std::string("26"));
    QCOMPARE(b.GridCells.caption(624), std::string("625"));
    QCOMPARE(b.ColumnNumberLabels.caption(0), std::string("1"));
    QCOMPARE(b.ColumnNumberLabels.caption(24), std::string("25"));
    QCOMPARE(b.RowNumberLabels.caption(24), std::string("25"));
}

void tst_Boards::geometry_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<uint>("color");
    QTest::addColumn<uint>("fontColor");
    QTest::addColumn<int>("fontSize");

    QTest::newRow("square cell 0") << "square" << 0 << QRect(70, 80, 40, 40) << uint(clGreen) << uint(clWhite) << 30;
    QTest::newRow("square cell 35") << "square" << 35 << QRect(295, 305, 40, 40) << uint(clGreen) << uint(clWhite) << 30;
    QTest::newRow("column head 5") << "columnHeads" << 5 << QRect(295, 20, 40, 40) << uint(clRed) << uint(clNavy) << 30;
    QTest::newRow("row head 5") << "rowHeads" << 5 << QRect(10, 305, 40, 40) << uint(clRed) << uint(clNavy) << 30;
    QTest::newRow("grid cell 0") << "grid" << 0 << QRect(40, 130, 25, 20) << uint(clBtnFace) << uint(clGray) << 8;
    QTest::newRow("grid cell row 3 column 7") << "grid" << 3 * 25 + 7 << QRect(250, 205, 25, 20) << uint(clBtnFace) << uint(clGray) << 8;
    QTest::newRow("grid cell 624") << "grid" << 624 << QRect(760, 730, 25, 20) << uint(clBtnFace) << uint(clGray) << 8;
    QTest::newRow("key letter 24") << "keys" << 24 << QRect(770, 85, 15, 15) << uint(clBtnFace) << uint(clMaroon) << 14;
    QTest::newRow("column number 3") << "columns" << 3 << QRect(140, 110, 15, 15) << uint(clBtnFace) << uint(clBlack) << 10;
    QTest::newRow("row number 24") << "rows" << 24 << QRect(10, 735, 15, 15) << uint(clBtnFace) << uint(clNavy) << 10;
}

void tst_Boards::geometry()
{
    QFETCH(QString, board);
    QFETCH(int, index);
    QFETCH(QRect, rect);
    QFETCH(uint, color);
    QFETCH(uint, fontColor);
    QFETCH(int, fontSize);
    char fill = 0;
    const Boards b = create(fill);
    const std::map<QString, const Board *> byName = {
        {"square", &b.SquareCells}, {"columnHeads", &b.SquareColumnHeads}, {"rowHeads", &b.SquareRowHeads},
        {"grid", &b.GridCells}, {"keys", &b.KeyLetterLabels}, {"columns", &b.ColumnNumberLabels},
        {"rows", &b.RowNumberLabels}};
    const BoardCell &c = byName.at(board)->cell(index);
    QCOMPARE(QRect(c.Left, c.Top, c.Width, c.Height), rect);
    QCOMPARE(c.Color, Colour(color));
    QCOMPARE(c.Font.Color, Colour(fontColor));
    QCOMPARE(c.Font.Size, fontSize);
    QVERIFY(c.Font.Bold);
    const bool panel = board != "keys" && board != "columns" && board != "rows";
    QCOMPARE(c.kind, panel ? BoardCell::Kind::Panel : BoardCell::Kind::Label);
    QCOMPARE(c.Font.Name, std::string(panel ? "Courier New" : "Times New Roman"));
}

void tst_Boards::keyLettersAreDrawnFromAtoY()
{
    // One draw below 25 per label, in index order.
    std::vector<int> bounds;
    int next = 0;
    char fill = 0;
    const Boards b = Boards::create(fill, [&](int bound) { bounds.push_back(bound); return (next++ * 7) % bound; });
    QCOMPARE(bounds, std::vector<int>(25, 25));
    for (int k = 0; k < 25; ++k)
        QCOMPARE(b.KeyLetterLabels.caption(k), std::string(1, char('A' + (k * 7) % 25)));
}

void tst_Boards::everyCellStartsVisibleAndEnabled()
{
    char fill = 0;
    const Boards b = create(fill);
    std::size_t total = 0;
    for (const Board *board : {&b.SquareCells, &b.SquareColumnHeads, &b.SquareRowHeads, &b.GridCells,
                               &b.KeyLetterLabels, &b.ColumnNumberLabels, &b.RowNumberLabels}) {
        total += board->size();
        for (const BoardCell &c : board->cells())
            QVERIFY(c.Visible && c.Enabled);
    }
    QCOMPARE(total, std::size_t(748));
}

// The listener is told after the change, so that what it draws or announces (a screen reader
// reads the cell's name) is the new value, never the old one.
void tst_Boards::changesAreReported()
{
    char fill = 0;
    Boards b = create(fill);
    QStringList seen;
    const auto listen = [&seen](const Board &board, std::size_t i) {
        const BoardCell &cell = board.cell(i);
        seen << QStringLiteral("%1: %2 %3 %4 %5 %6")
                    .arg(i)
                    .arg(QString::fromStdString(cell.Caption))
                    .arg(cell.Visible ? "shown" : "hidden")
                    .arg(cell.Font.Size)
                    .arg(cell.Keyword ? "keyword" : "rest")
                    .arg(cell.Color, 6, 16, QLatin1Char('0'));
    };
    b.GridCells.setChangeListener(listen);
    b.SquareCells.setChangeListener(listen);
    b.GridCells.setCaption(0, "1"); // unchanged: nothing to repaint
    QVERIFY(seen.isEmpty());
    b.GridCells.setCaption(0, "A");
    b.GridCells.setVisible(1, false);
    b.GridCells.setFontSize(2, 14);
    b.SquareCells.setKeywordCell(3, true);
    b.SquareCells.setColor(3, clNavy);
    QCOMPARE(seen, QStringList({QStringLiteral("0: A shown 8 rest ff00000f"), QStringLiteral("1: 2 hidden 8 rest ff00000f"),
                                QStringLiteral("2: 3 shown 14 rest ff00000f"), QStringLiteral("3: D shown 30 keyword 008000"),
                                QStringLiteral("3: D shown 30 keyword 000080")}));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, b.GridCells.setCaption(625, "X"));
}

QTEST_APPLESS_MAIN(tst_Boards)
#include "tst_boards.moc"
