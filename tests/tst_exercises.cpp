#include "BoardFixture.h"
#include "cipher/Cleaning.h"
#include "cipher/Deciphering.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "exercise/Exercises.h"
#include "exercise/TaskTexts.h"

#include <QTest>

#include <set>

using namespace exercise;
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Method)
Q_DECLARE_METATYPE(FillDirection)
Q_DECLARE_METATYPE(TextLength)
Q_DECLARE_METATYPE(Refusal)

class tst_Exercises : public QObject {
    Q_OBJECT

private slots:
    void solutionsDecipherTheirTasks_data();
    void solutionsDecipherTheirTasks();
    void textsFitTheTightestBoards();
    void sameSeedSameTasks();
    void refusals_data();
    void refusals();
    void enoughSentencesOfThePeriod();
};

namespace {

// The solution's square on boards of its own: its characters in the cells in use, row by row.
Boards squareOf(const Task &task)
{
    Boards boards = freshBoards();
    int k = 0;
    for (int i = 0; i < int(boards.SquareCells.size()); ++i)
        if (square::inUse(task.method, i))
            boards.SquareCells.setCaption(std::size_t(i), std::string(1, task.square.at(std::size_t(k++))));
    return boards;
}

bool sameTasks(const std::vector<Task> &a, const std::vector<Task> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Task &x, const Task &y) {
        return x.number == y.number && x.encipher == y.encipher && x.plaintext == y.plaintext
            && x.squareKeyword == y.squareKeyword && x.transpositionKeyword == y.transpositionKeyword
            && x.square == y.square && x.ciphertext == y.ciphertext;
    });
}

} // namespace

void tst_Exercises::solutionsDecipherTheirTasks_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Method>("method");
    QTest::addColumn<FillDirection>("direction");
    QTest::addColumn<TextLength>("length");
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("seed");
    QTest::newRow("short, ADFGVX, the shortest key") << Kind::Encipher << Method::Adfgvx << FillDirection::AtoZ << TextLength::Short << 3 << 12 << 1u;
    QTest::newRow("short, ADFGX, from Z") << Kind::Decipher << Method::Adfgx << FillDirection::ZtoA << TextLength::Short << 7 << 12 << 2u;
    QTest::newRow("medium, mixed") << Kind::Mixed << Method::Adfgvx << FillDirection::ZtoA << TextLength::Medium << 7 << 10 << 77u;
    QTest::newRow("medium, ADFGX, key of two words") << Kind::Mixed << Method::Adfgx << FillDirection::AtoZ << TextLength::Medium << 16 << 10 << 9u;
    QTest::newRow("long, the shortest key") << Kind::Encipher << Method::Adfgvx << FillDirection::AtoZ << TextLength::Long << 14 << 8 << 4u;
    QTest::newRow("long, ADFGX, the widest board") << Kind::Decipher << Method::Adfgx << FillDirection::AtoZ << TextLength::Long << 25 << 8 << 123456u;
    QTest::newRow("forty sheets") << Kind::Mixed << Method::Adfgvx << FillDirection::AtoZ << TextLength::Short << 6 << 40 << uint(MaxSeed);
}

void tst_Exercises::solutionsDecipherTheirTasks()
{
    QFETCH(Kind, kind);
    QFETCH(Method, method);
    QFETCH(FillDirection, direction);
    QFETCH(TextLength, length);
    QFETCH(int, keyLength);
    QFETCH(int, count);
    QFETCH(uint, seed);
    const Settings settings{kind, method, direction, length, keyLength, count, seed};
    const std::vector<Task> tasks = makeTasks(settings);
    QCOMPARE(int(tasks.size()), count);
    const LengthRange range = lengthRange(length);
    for (const Task &task : tasks) {
        const QByteArray which = "task " + QByteArray::number(task.number);
        QCOMPARE(task.number, int(&task - tasks.data()) + 1);
        QCOMPARE(task.encipher, kind == Kind::Encipher || (kind == Kind::Mixed && task.number % 2 == 1));
        QCOMPARE(task.cleanText, cleanInput(task.plaintext, method));
        QVERIFY2(int(task.cleanText.size()) >= range.least && int(task.cleanText.size()) <= range.most, which);
        QCOMPARE(int(task.transpositionKeyword.size()), keyLength);
        QVERIFY2(task.symbols.size() <= std::size_t(25 * keyLength), which);
        // The square: the keyword's distinct symbols first, then the rest in the fill direction.
        QCOMPARE(int(task.square.size()), square::symbolCount(method));
        QCOMPARE(task.square, keyedAlphabet(cleanKeyword(task.squareKeyword, method).text, method, direction).alphabet);
        QCOMPARE(std::set<char>(task.square.begin(), task.square.end()).size(), task.square.size());
        // The way back, through the deciphering core, gives the cleaned text again.
        const decipher::CheckedCiphertext checked = decipher::checkCiphertext(task.ciphertext, method);
        QCOMPARE(checked.refusal, decipher::CiphertextRefusal::None);
        const std::string rows = decipher::undoTransposition(checked.symbols, task.transpositionKeyword);
        QCOMPARE(rows, task.symbols);
        const decipher::Lookup lookup = decipher::lookUpPairs(rows, squareOf(task).SquareCells, method);
        QVERIFY2(lookup.complete, which);
        QCOMPARE(lookup.text, task.cleanText);
    }
}

// Where the board leaves the least room, every seed still finds texts of the length asked for.
void tst_Exercises::textsFitTheTightestBoards()
{
    for (TextLength length : {TextLength::Short, TextLength::Medium, TextLength::Long})
        for (Method method : {Method::Adfgvx, Method::Adfgx})
            for (std::uint32_t seed = 0; seed < 60; ++seed) {
                const Settings settings{Kind::Encipher, method, FillDirection::AtoZ, length, shortestKeyFor(length), 5, seed};
                for (const Task &task : makeTasks(settings)) {
                    const auto size = int(task.cleanText.size());
                    QVERIFY2(size >= lengthRange(length).least && int(task.symbols.size()) <= 25 * settings.keyLength,
                             qPrintable(QStringLiteral("seed %1: %2 characters").arg(seed).arg(size)));
                }
            }
}

void tst_Exercises::sameSeedSameTasks()
{
    const Settings settings{Kind::Mixed, Method::Adfgvx, FillDirection::AtoZ, TextLength::Medium, 8, 15, 2026};
    const std::vector<Task> first = makeTasks(settings);
    QVERIFY(sameTasks(first, makeTasks(settings)));
    Settings other = settings;
    other.seed = 2027;
    QVERIFY(!sameTasks(first, makeTasks(other)));
    // A set does not repeat itself: every task of it has its own text or keys.
    std::set<std::string> distinct;
    for (const Task &task : first)
        distinct.insert(task.plaintext + '|' + task.squareKeyword + '|' + task.transpositionKeyword);
    QCOMPARE(distinct.size(), first.size());
}

void tst_Exercises::refusals_data()
{
    QTest::addColumn<TextLength>("length");
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("count");
    QTest::addColumn<Refusal>("refusal");
    QTest::newRow("no sheet") << TextLength::Short << 6 << 0 << Refusal::Count;
    QTest::newRow("41 sheets") << TextLength::Short << 6 << 41 << Refusal::Count;
    QTest::newRow("key of 2") << TextLength::Short << 2 << 1 << Refusal::KeyLength;
    QTest::newRow("key of 26") << TextLength::Long << 26 << 1 << Refusal::KeyLength;
    QTest::newRow("medium under 7 columns") << TextLength::Medium << 6 << 1 << Refusal::KeyTooShortForText;
    QTest::newRow("medium with 7") << TextLength::Medium << 7 << 1 << Refusal::None;
    QTest::newRow("long under 14 columns") << TextLength::Long << 13 << 1 << Refusal::KeyTooShortForText;
    QTest::newRow("long with 14") << TextLength::Long << 14 << 40 << Refusal::None;
}

void tst_Exercises::refusals()
{
    QFETCH(TextLength, length);
    QFETCH(int, keyLength);
    QFETCH(int, count);
    QFETCH(Refusal, refusal);
    const Settings settings{Kind::Encipher, Method::Adfgvx, FillDirection::AtoZ, length, keyLength, count, 5};
    QCOMPARE(exercise::refusal(settings), refusal);
    QCOMPARE(makeTasks(settings).empty(), refusal != Refusal::None);
}

void tst_Exercises::enoughSentencesOfThePeriod()
{
    QVERIFY(sentences().size() >= 40);
    for (const char *sentence : sentences()) {
        const std::string bytes = windows1252FromUtf8(sentence);
        QVERIFY2(!cleanInput(bytes, Method::Adfgx).empty(), sentence);
        // Every letter arrives: no byte of the UTF-8 text is dropped on the way to Windows-1252.
        QCOMPARE(QString::fromLatin1(bytes.data(), qsizetype(bytes.size())), QString::fromUtf8(sentence));
        // Nor by the cleaning: every letter is one it spells (A-Z, umlauts, ß), none it deletes (è, é …).
        for (const QChar c : QString::fromUtf8(sentence))
            if (c.isLetter())
                QVERIFY2((c.toUpper() >= u'A' && c.toUpper() <= u'Z') || QStringLiteral("äöüÄÖÜß").contains(c),
                         qPrintable(QString::fromUtf8(sentence)));
    }
}

QTEST_APPLESS_MAIN(tst_Exercises)
#include "tst_exercises.moc"
