#include "BoardFixture.h"
#include "cipher/Cleaning.h"
#include "cipher/Deciphering.h"
#include "cipher/SquareLayout.h"
#include "exercise/Exercises.h"
#include "exercise/TaskTexts.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <set>

using namespace exercise;
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Method)
Q_DECLARE_METATYPE(FillDirection)
Q_DECLARE_METATYPE(TextLength)
Q_DECLARE_METATYPE(Refusal)

Q_DECLARE_METATYPE(Language)

class tst_Exercises : public QObject {
    Q_OBJECT

private slots:
    void solutionsDecipherTheirTasks_data();
    void solutionsDecipherTheirTasks();
    void textsFitTheTightestBoards();
    void squaresWrittenOut_data();
    void squaresWrittenOut();
    void sameSeedSameTasks_data();
    void sameSeedSameTasks();
    void refusals_data();
    void refusals();
    void enoughSentencesOfThePeriod_data();
    void enoughSentencesOfThePeriod();
    void englishSheetsSpeakEnglish();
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

// The plain alphabet in fill direction, as the guide writes it out.
std::string fillOrder(Method method, FillDirection direction)
{
    std::string letters = method == Method::Adfgvx ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "ABCDEFGHIKLMNOPQRSTUVWXYZ";
    std::string digits = method == Method::Adfgvx ? "0123456789" : "";
    if (direction == FillDirection::ZtoA) {
        std::reverse(letters.begin(), letters.end());
        std::reverse(digits.begin(), digits.end());
    }
    return letters + digits;
}

// Whether a square is laid as a keyword square is: the first cells hold characters of the
// keyword, each once, and the others the rest of the plain alphabet in fill direction.
bool keyedFromKeyword(const Task &task)
{
    const std::string order = fillOrder(task.method, task.direction);
    const std::string keywordPart = task.square.substr(0, task.keywordCells);
    const std::string upper = QByteArray::fromStdString(task.squareKeyword).toUpper().toStdString();
    for (char c : keywordPart)
        if (upper.find(c) == std::string::npos || std::count(keywordPart.begin(), keywordPart.end(), c) != 1)
            return false;
    std::string rest;
    for (char c : order)
        if (keywordPart.find(c) == std::string::npos)
            rest += c;
    return task.square == keywordPart + rest;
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
    // The lengths the dialog promises: kurz 20 to 40, mittel 60 to 100, lang 150 to 300 characters.
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    QTest::newRow("short, ADFGVX, the shortest key") << Kind::Encipher << Method::Adfgvx << FillDirection::AtoZ << TextLength::Short << 3 << 12 << 1u << 20 << 40;
    QTest::newRow("short, ADFGX, from Z") << Kind::Decipher << Method::Adfgx << FillDirection::ZtoA << TextLength::Short << 7 << 12 << 2u << 20 << 40;
    QTest::newRow("medium, mixed") << Kind::Mixed << Method::Adfgvx << FillDirection::ZtoA << TextLength::Medium << 7 << 10 << 77u << 60 << 100;
    QTest::newRow("medium, ADFGX, key of two words") << Kind::Mixed << Method::Adfgx << FillDirection::AtoZ << TextLength::Medium << 16 << 10 << 9u << 60 << 100;
    QTest::newRow("long, the shortest key") << Kind::Encipher << Method::Adfgvx << FillDirection::AtoZ << TextLength::Long << 14 << 8 << 4u << 150 << 300;
    QTest::newRow("long, ADFGX, the widest board") << Kind::Decipher << Method::Adfgx << FillDirection::AtoZ << TextLength::Long << 25 << 8 << 123456u << 150 << 300;
    QTest::newRow("forty sheets") << Kind::Mixed << Method::Adfgvx << FillDirection::AtoZ << TextLength::Short << 6 << 40 << uint(MaxSeed) << 20 << 40;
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
    QFETCH(int, least);
    QFETCH(int, most);
    const Settings settings{kind, method, direction, length, keyLength, count, seed};
    const std::vector<Task> tasks = makeTasks(settings);
    QCOMPARE(int(tasks.size()), count);
    QCOMPARE(lengthRange(length).least, least);
    QCOMPARE(lengthRange(length).most, most);
    for (const Task &task : tasks) {
        const QByteArray which = "task " + QByteArray::number(task.number);
        QCOMPARE(task.number, int(&task - tasks.data()) + 1);
        QCOMPARE(task.encipher, kind == Kind::Encipher || (kind == Kind::Mixed && task.number % 2 == 1));
        QCOMPARE(task.cleanText, cleanInput(task.plaintext, method));
        QVERIFY2(int(task.cleanText.size()) >= least && int(task.cleanText.size()) <= most, which);
        QCOMPARE(int(task.transpositionKeyword.size()), keyLength);
        QVERIFY2(task.symbols.size() <= std::size_t(25 * keyLength), which);
        // The square: the keyword's distinct symbols first, then the rest in the fill direction.
        QCOMPARE(int(task.square.size()), square::symbolCount(method));
        QVERIFY2(keyedFromKeyword(task), which);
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
    const std::pair<TextLength, int> leastOf[] = {{TextLength::Short, 20}, {TextLength::Medium, 60}, {TextLength::Long, 150}};
    for (const auto &[length, least] : leastOf)
        for (Method method : {Method::Adfgvx, Method::Adfgx})
            for (std::uint32_t seed = 0; seed < 60; ++seed) {
                const Settings settings{Kind::Encipher, method, FillDirection::AtoZ, length, shortestKeyFor(length), 5, seed};
                for (const Task &task : makeTasks(settings)) {
                    const auto size = int(task.cleanText.size());
                    QVERIFY2(size >= least && int(task.symbols.size()) <= 25 * settings.keyLength,
                             qPrintable(QStringLiteral("seed %1: %2 characters").arg(seed).arg(size)));
                }
            }
}

void tst_Exercises::squaresWrittenOut_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<FillDirection>("direction");
    QTest::addColumn<uint>("seed");
    QTest::addColumn<QByteArray>("keyword");
    QTest::addColumn<QByteArray>("square");
    QTest::addColumn<int>("keywordCells");
    // Repeated letters: 13 characters of keyword, 10 keyword cells.
    QTest::newRow("repeats, ADFGVX") << Method::Adfgvx << FillDirection::AtoZ << 3u << QByteArray("GEHEIMSCHRIFT")
                                     << QByteArray("GEHIMSCRFTABDJKLNOPQUVWXYZ0123456789") << 10;
    QTest::newRow("repeats, ADFGX from Z") << Method::Adfgx << FillDirection::ZtoA << 3u << QByteArray("GEHEIMSCHRIFT")
                                           << QByteArray("GEHIMSCRFTZYXWVUQPONLKDBA") << 10;
    QTest::newRow("two words") << Method::Adfgx << FillDirection::AtoZ << 4u << QByteArray("SCHWARZE KATZE")
                               << QByteArray("SCHWARZEKTBDFGILMNOPQUVXY") << 10;
    QTest::newRow("digits dropped under ADFGX") << Method::Adfgx << FillDirection::AtoZ << 1u << QByteArray("FVX9DP7L815NKOGASF")
                                                << QByteArray("FVXDPLNKOGASBCEHIMQRTUWYZ") << 12;
    QTest::newRow("digits kept under ADFGVX") << Method::Adfgvx << FillDirection::ZtoA << 1u << QByteArray("FVX9DP7L815NKOGASF")
                                              << QByteArray("FVX9DP7L815NKOGASZYWUTRQMJIHECB64320") << 17;
}

// The first sheet's square for a seed, as a pupil would write it out from the keyword.
void tst_Exercises::squaresWrittenOut()
{
    QFETCH(Method, method);
    QFETCH(FillDirection, direction);
    QFETCH(uint, seed);
    QFETCH(QByteArray, keyword);
    QFETCH(QByteArray, square);
    QFETCH(int, keywordCells);
    const std::vector<Task> tasks = makeTasks({Kind::Encipher, method, direction, TextLength::Short, 6, 1, seed});
    QCOMPARE(QByteArray::fromStdString(tasks.at(0).squareKeyword), keyword);
    QCOMPARE(QByteArray::fromStdString(tasks.at(0).square), square);
    QCOMPARE(int(tasks.at(0).keywordCells), keywordCells);
}

void tst_Exercises::sameSeedSameTasks_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<uint>("other");
    QTest::newRow("neighbours") << 2026u << 2027u;
    QTest::newRow("2^16 apart") << 1u << 65537u;
    QTest::newRow("the highest seed") << uint(MaxSeed) << uint(MaxSeed) - 65536u;
}

void tst_Exercises::sameSeedSameTasks()
{
    QFETCH(uint, seed);
    QFETCH(uint, other);
    Settings settings{Kind::Mixed, Method::Adfgvx, FillDirection::AtoZ, TextLength::Medium, 8, 15, seed};
    const std::vector<Task> first = makeTasks(settings);
    QVERIFY(sameTasks(first, makeTasks(settings)));
    settings.seed = other;
    QVERIFY(!sameTasks(first, makeTasks(settings)));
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

void tst_Exercises::enoughSentencesOfThePeriod_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("least");
    QTest::newRow("German") << Language::German << 40;
    QTest::newRow("English") << Language::English << 50;
}

void tst_Exercises::enoughSentencesOfThePeriod()
{
    QFETCH(Language, language);
    QFETCH(int, least);
    QVERIFY(int(sentences(language).size()) >= least);
    for (const char *word : words(language))
        QVERIFY2(QString::fromLatin1(word).contains(QRegularExpression(QStringLiteral("^[A-Z]{3,}$"))), word);
    for (const char *sentence : sentences(language)) {
        // Numbers in English messages are written as words: ADFGX would spell a digit in German.
        if (language == Language::English)
            QVERIFY2(!QString::fromUtf8(sentence).contains(QRegularExpression(QStringLiteral("[0-9]"))), sentence);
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

// An English set: the same seed gives the same English tasks, from the English messages and words,
// and another set than the German one.
void tst_Exercises::englishSheetsSpeakEnglish()
{
    Settings settings{Kind::Mixed, Method::Adfgx, FillDirection::AtoZ, TextLength::Medium, 9, 6, 1918};
    settings.language = Language::English;
    const std::vector<Task> tasks = makeTasks(settings);
    const std::vector<Task> again = makeTasks(settings);
    std::string messages, keywords;
    for (const char *s : sentences(Language::English))
        messages += windows1252FromUtf8(s) + ' ';
    for (const char *w : words(Language::English))
        keywords += std::string(w) + ' ';
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        QCOMPARE(again[i].plaintext, tasks[i].plaintext);
        QCOMPARE(again[i].squareKeyword, tasks[i].squareKeyword);
        QCOMPARE(again[i].transpositionKeyword, tasks[i].transpositionKeyword);
        const std::string firstSentence = tasks[i].plaintext.substr(0, tasks[i].plaintext.find('.') + 1);
        QVERIFY2(messages.find(firstSentence) != std::string::npos, tasks[i].plaintext.c_str());
        QVERIFY2(keywords.find(tasks[i].squareKeyword + ' ') != std::string::npos, tasks[i].squareKeyword.c_str());
        QCOMPARE(int(tasks[i].transpositionKeyword.size()), 9);
    }
    settings.language = Language::German;
    QVERIFY(makeTasks(settings).front().plaintext != tasks.front().plaintext);
}

QTEST_APPLESS_MAIN(tst_Exercises)
#include "tst_exercises.moc"
