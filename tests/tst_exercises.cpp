#include "BoardFixture.h"
#include "cipher/Cleaning.h"
#include "cipher/Deciphering.h"
#include "cipher/SquareLayout.h"
#include "exercise/AnswerCheck.h"
#include "exercise/Exercises.h"
#include "exercise/SheetCode.h"
#include "exercise/TaskTexts.h"

#include <QRegularExpression>
#include <QHash>
#include <QSet>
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
    void noSentenceTwiceWhileTheTextsLast_data();
    void noSentenceTwiceWhileTheTextsLast();
    void sheetCodesNameTheirSet_data();
    void sheetCodesNameTheirSet();
    void mistypedCodesAreRefused();
    void codedAnswersFindTheirTask_data();
    void codedAnswersFindTheirTask();
    void answersChecked_data();
    void answersChecked();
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

void tst_Exercises::noSentenceTwiceWhileTheTextsLast_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<TextLength>("length");
    QTest::addColumn<int>("count");
    QTest::newRow("ten long English tasks") << Language::English << TextLength::Long << 10;
    QTest::newRow("ten long German tasks") << Language::German << TextLength::Long << 10;
    QTest::newRow("forty short German tasks") << Language::German << TextLength::Short << 40;
    QTest::newRow("forty medium English tasks") << Language::English << TextLength::Medium << 40;
}

// A set repeats a sentence only once most of the messages have been used: a class does not read
// the same order five times.
void tst_Exercises::noSentenceTwiceWhileTheTextsLast()
{
    QFETCH(Language, language);
    QFETCH(TextLength, length);
    QFETCH(int, count);
    Settings settings;
    settings.language = language;
    settings.length = length;
    settings.keyLength = 25;
    settings.count = count;
    for (std::uint32_t seed : {1u, 7u, 123456u}) {
        settings.seed = seed;
        const std::size_t pool = sentences(language).size();
        QSet<QString> seen;
        QHash<QString, int> uses;
        bool repeated = false;
        for (const Task &task : makeTasks(settings)) {
            const QString text = QString::fromLatin1(task.plaintext.data(), qsizetype(task.plaintext.size()));
            for (const QString &sentence : text.split(QRegularExpression(QStringLiteral("(?<=[.!?]) "))) ) {
                if (seen.contains(sentence) && !repeated) {
                    repeated = true;
                    QVERIFY2(std::size_t(seen.size()) * 5 >= pool * 4,
                             qPrintable(QStringLiteral("seed %1: „%2“ again after %3 of %4 sentences").arg(seed).arg(sentence).arg(seen.size()).arg(pool)));
                }
                seen.insert(sentence);
                ++uses[sentence];
            }
        }
        for (auto it = uses.cbegin(); it != uses.cend(); ++it)
            QVERIFY2(it.value() <= 2 + count / 20, qPrintable(QStringLiteral("seed %1: „%2“ %3 times").arg(seed).arg(it.key()).arg(it.value())));
    }
}

void tst_Exercises::sheetCodesNameTheirSet_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<bool>("fromZ");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("seed");
    QTest::addColumn<bool>("english");
    QTest::newRow("the dialog's defaults") << 0 << false << false << 0 << 6 << 10 << 0u << false;
    QTest::newRow("every choice the other way") << 2 << true << true << 2 << 25 << 40 << 999999999u << true;
    QTest::newRow("deciphering, medium") << 1 << false << true << 1 << 7 << 1 << 123456789u << false;
}

void tst_Exercises::sheetCodesNameTheirSet()
{
    QFETCH(int, kind);
    QFETCH(bool, adfgx);
    QFETCH(bool, fromZ);
    QFETCH(int, length);
    QFETCH(int, keyLength);
    QFETCH(int, count);
    QFETCH(uint, seed);
    QFETCH(bool, english);
    Settings settings;
    settings.kind = Kind(kind);
    settings.method = adfgx ? Method::Adfgx : Method::Adfgvx;
    settings.direction = fromZ ? FillDirection::ZtoA : FillDirection::AtoZ;
    settings.length = TextLength(length);
    settings.keyLength = keyLength;
    settings.count = count;
    settings.seed = seed;
    settings.language = english ? Language::English : Language::German;
    const std::string code = sheetCode(settings);
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}$")).match(QString::fromStdString(code)).hasMatch(), code.c_str());
    QVERIFY2(code.find(std::to_string(seed)) == std::string::npos || seed < 10, "the seed stands in the code as it is");
    for (const std::string &typed : {code, QString::fromStdString(code).toLower().remove(QLatin1Char('-')).toStdString()}) {
        const std::optional<Settings> read = settingsOfCode(typed);
        QVERIFY2(read, typed.c_str());
        QCOMPARE(int(read->kind), kind);
        QCOMPARE(read->method, settings.method);
        QCOMPARE(read->direction, settings.direction);
        QCOMPARE(int(read->length), length);
        QCOMPARE(read->keyLength, keyLength);
        QCOMPARE(read->count, count);
        QCOMPARE(read->seed, seed);
        QCOMPARE(read->language, settings.language);
    }
    // The next seed gives a code unlike this one, not one that differs in its last character.
    settings.seed = seed == 999999999u ? seed - 1 : seed + 1;
    const std::string next = sheetCode(settings);
    int same = 0;
    for (std::size_t i = 0; i < code.size(); ++i)
        same += code[i] == next[i];
    QVERIFY2(same < 8, (code + " " + next).c_str());
}

void tst_Exercises::mistypedCodesAreRefused()
{
    Settings settings;
    settings.seed = 4711;
    const std::string code = sheetCode(settings);
    QVERIFY(settingsOfCode(code));
    int accepted = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '-')
            continue;
        std::string typo = code;
        typo[i] = typo[i] == 'Z' ? 'Y' : 'Z';
        accepted += settingsOfCode(typo).has_value();
        std::string swapped = code;
        if (i + 1 < code.size() && code[i + 1] != '-' && code[i] != code[i + 1]) {
            std::swap(swapped[i], swapped[i + 1]);
            accepted += settingsOfCode(swapped).has_value();
        }
    }
    QCOMPARE(accepted, 0);
    for (const char *bad : {"", "K7QM-2X9D-TB4", "K7QM-2X9D-TB4C-X", "K7QM-2X9D-TB4!", "Startwert 4711"})
        QVERIFY2(!settingsOfCode(bad), bad);
}

Q_DECLARE_METATYPE(CodedAnswer::Refusal)

void tst_Exercises::codedAnswersFindTheirTask_data()
{
    QTest::addColumn<QString>("typing"); // how the code is typed
    QTest::addColumn<int>("task");
    QTest::addColumn<CodedAnswer::Refusal>("refusal");
    using R = CodedAnswer::Refusal;
    QTest::newRow("the first task") << "as printed" << 1 << R::None;
    QTest::newRow("the last task") << "as printed" << 3 << R::None;
    QTest::newRow("one past the last") << "as printed" << 4 << R::NoSuchTask;
    QTest::newRow("none before the first") << "as printed" << 0 << R::NoSuchTask;
    QTest::newRow("O for 0, l and I for 1") << "look-alikes" << 3 << R::None;
}

void tst_Exercises::codedAnswersFindTheirTask()
{
    QFETCH(QString, typing);
    QFETCH(int, task);
    QFETCH(CodedAnswer::Refusal, refusal);
    // A set whose code holds both a 0 and a 1, so that both look-alikes are typed.
    Settings settings;
    settings.count = 3;
    std::string code = sheetCode(settings);
    while (code.find('0') == std::string::npos || code.find('1') == std::string::npos) {
        ++settings.seed;
        code = sheetCode(settings);
    }
    if (typing == QLatin1String("look-alikes")) {
        std::replace(code.begin(), code.end(), '0', 'O');
        code[code.find('1')] = 'l';
        std::replace(code.begin(), code.end(), '1', 'I');
    }
    const std::vector<Task> tasks = makeTasks(settings);
    const std::string answer = task >= 1 && task <= 3 ? tasks[std::size_t(task - 1)].ciphertext : std::string("ADFG");
    const CodedAnswer coded = checkCodedAnswer(code, task, answer);
    QCOMPARE(coded.refusal, refusal);
    QCOMPARE(coded.count, 3);
    if (refusal == CodedAnswer::Refusal::None)
        QCOMPARE(coded.check.verdict, AnswerCheck::Verdict::Right);
}

Q_DECLARE_METATYPE(AnswerCheck::Verdict)

void tst_Exercises::answersChecked_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("encipher");
    QTest::addColumn<QString>("change"); // what the pupil did to the solution
    QTest::addColumn<AnswerCheck::Verdict>("verdict");
    QTest::addColumn<int>("firstWrong");
    using V = AnswerCheck::Verdict;
    for (const Language language : {Language::German, Language::English})
        for (const bool encipher : {true, false}) {
            const QString what = QStringLiteral("%1, %2").arg(language == Language::German ? "German" : "English",
                                                                encipher ? "ciphertext" : "plaintext");
            QTest::newRow(qPrintable(what + ", right")) << language << encipher << "nothing" << V::Right << 0;
            QTest::newRow(qPrintable(what + ", small letters and blanks")) << language << encipher << "as typed" << V::Right << 0;
            QTest::newRow(qPrintable(what + ", one wrong at 5")) << language << encipher << "wrong at 5" << V::NearlyRight << 5;
            QTest::newRow(qPrintable(what + ", one left out at 3, one wrong at 9"))
                << language << encipher << "left out at 3, wrong at 9" << V::NearlyRight << 3;
            QTest::newRow(qPrintable(what + ", three wrong from 2")) << language << encipher << "wrong at 2, 6, 10" << V::Wrong << 2;
            QTest::newRow(qPrintable(what + ", half of it")) << language << encipher << "half" << V::Wrong << -1;
            QTest::newRow(qPrintable(what + ", nothing")) << language << encipher << "empty" << V::Empty << 0;
        }
}

void tst_Exercises::answersChecked()
{
    QFETCH(Language, language);
    QFETCH(bool, encipher);
    QFETCH(QString, change);
    QFETCH(AnswerCheck::Verdict, verdict);
    QFETCH(int, firstWrong);
    Settings settings;
    settings.language = language;
    settings.kind = encipher ? Kind::Encipher : Kind::Decipher;
    settings.length = TextLength::Medium;
    settings.keyLength = 8;
    settings.count = 2;
    settings.seed = 77;
    const Task task = makeTasks(settings).back();
    std::string answer = encipher ? task.ciphertext : task.cleanText;
    const auto wrongAt = [&](std::size_t place) { // a character of the right kind, but not this one
        char &c = answer[place - 1];
        c = encipher ? (c == 'A' ? 'D' : 'A') : (c == 'E' ? 'N' : 'E');
    };
    if (change == "as typed")
    {
        if (encipher) {
            std::string grouped;
            for (std::size_t i = 0; i < answer.size(); ++i)
                grouped += std::string(i > 0 && i % 5 == 0 ? " " : "") + char(answer[i] - 'A' + 'a');
            answer = grouped + "\n";
        } else {
            answer = task.plaintext; // as the sheet wrote it, cleaned as the cipher cleans
        }
    }
    else if (change == "wrong at 5")
        wrongAt(5);
    else if (change == "left out at 3, wrong at 9") {
        // Left out where the next character differs, so that the answer goes wrong right there.
        std::size_t gap = 3;
        while (answer[gap - 1] == answer[gap])
            ++gap;
        firstWrong = int(gap);
        wrongAt(gap + 7);
        answer.erase(gap - 1, 1);
    } else if (change == "wrong at 2, 6, 10") {
        wrongAt(2);
        wrongAt(6);
        wrongAt(10);
    } else if (change == "half") {
        firstWrong = int(answer.size() / 2) + 1;
        answer.resize(answer.size() / 2);
    } else if (change == "empty")
        answer = " \n ";
    const AnswerCheck check = checkAnswer(task, answer);
    QCOMPARE(check.verdict, verdict);
    QCOMPARE(int(check.firstWrong), firstWrong);
}
