// The decoder's steps without a window: which may run after which, what each refuses, and that
// the whole way back gives the text the workbench substituted.
#include "cipher/Encipherment.h"
#include "workbench/DecodingModel.h"

#include <QTest>

#include <functional>
#include <map>

using Step = DecodingModel::Step;

namespace {

const encipherment::Pass &pass()
{
    static const encipherment::Pass p =
        encipherment::encipherText("Treffpunkt um 20.30 an der Bruecke", {"SCHWARZWALD 7", "NACHTIGALL", Method::Adfgvx, FillDirection::AtoZ});
    return p;
}

using Action = std::function<DecodingModel::Refusal(DecodingModel &)>;
const std::map<char, Action> &actions()
{
    static const std::map<char, Action> table{
        {'c', [](DecodingModel &d) { return d.check(pass().ciphertext); }},
        {'b', [](DecodingModel &d) { return d.check("ADFGB"); }},
        {'s', [](DecodingModel &d) { return d.makeSquare("SCHWARZWALD 7"); }},
        {'e', [](DecodingModel &d) { return d.makeSquare("!?"); }},
        {'k', [](DecodingModel &d) { return d.planColumns("NACHTIGALL"); }},
        {'w', [](DecodingModel &d) { return d.planColumns("AB"); }}, // 56 symbols under two columns of 25
        {'u', [](DecodingModel &d) { return d.planColumns("N\x1A"); }},
        {'n', [](DecodingModel &d) { return d.insertNextColumn(); }},
        {'a', [](DecodingModel &d) { return d.insertAllColumns(); }},
        {'r', [](DecodingModel &d) { return d.readRows(); }},
        {'p', [](DecodingModel &d) { return d.translatePairs(); }},
    };
    return table;
}

QString mayRun(const DecodingModel &d)
{
    const char *const letters = "csknarp"; // by Step
    QString on;
    for (int s = 0; s < int(Step::Count); ++s)
        if (d.mayRun(Step(s)))
            on += QLatin1Char(letters[s]);
    return on;
}

QString refusalName(const DecodingModel::Refusal &r)
{
    static const char *const names[] = {"ran", "CiphertextRefused", "UnusableSubstitutionKeyword", "UnshowableKeyword",
                                        "Loading", "NotNow"};
    return QString::fromLatin1(names[r.index()]);
}

} // namespace

class tst_DecodingModel : public QObject {
    Q_OBJECT

private slots:
    void stepOrder_data();
    void stepOrder();
    void theWayBackGivesTheSubstitutedText();
};

void tst_DecodingModel::stepOrder_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("stepsDone");
    QTest::addColumn<QString>("mayRunAfter");
    QTest::newRow("start") << "" << "ran" << 0 << "c";
    QTest::newRow("square first") << "s" << "NotNow" << 0 << "c";
    QTest::newRow("bad ciphertext stays at the check") << "b" << "CiphertextRefused" << 0 << "c";
    QTest::newRow("checked") << "c" << "ran" << 1 << "s";
    QTest::newRow("keyword without letters") << "ce" << "UnusableSubstitutionKeyword" << 1 << "s";
    QTest::newRow("square") << "cs" << "ran" << 2 << "k";
    QTest::newRow("keyword too short") << "csw" << "Loading" << 2 << "k";
    QTest::newRow("a character the board cannot show") << "csu" << "UnshowableKeyword" << 2 << "k";
    QTest::newRow("columns planned") << "csk" << "ran" << 3 << "na";
    QTest::newRow("one column in") << "cskn" << "ran" << 3 << "na";
    QTest::newRow("all columns in") << "cska" << "ran" << 4 << "r";
    QTest::newRow("column by column to the end") << "csknnnnnnnnnn" << "ran" << 4 << "r";
    QTest::newRow("one column too many") << "csknnnnnnnnnnn" << "NotNow" << 4 << "r";
    QTest::newRow("rows read") << "cskar" << "ran" << 5 << "p";
    QTest::newRow("pairs translated") << "cskarp" << "ran" << 6 << "";
    QTest::newRow("nothing after the end") << "cskarpp" << "NotNow" << 6 << "";
}

void tst_DecodingModel::stepOrder()
{
    QFETCH(QString, sequence);
    QFETCH(QString, last);
    QFETCH(int, stepsDone);
    QFETCH(QString, mayRunAfter);
    DecodingModel decoding;
    DecodingModel::Refusal outcome;
    for (QChar c : sequence)
        outcome = actions().at(char(c.unicode()))(decoding);
    QCOMPARE(refusalName(outcome), last);
    QCOMPARE(decoding.stepsDone(), stepsDone);
    QCOMPARE(mayRun(decoding), mayRunAfter);
}

void tst_DecodingModel::theWayBackGivesTheSubstitutedText()
{
    DecodingModel decoding;
    for (QChar c : QStringLiteral("cskarp"))
        QVERIFY(DecodingModel::ran(actions().at(char(c.unicode()))(decoding)));
    QCOMPARE(decoding.plaintext(), pass().cleanText);
    QCOMPARE(decoding.state().RowSymbols, pass().symbols);
}

QTEST_APPLESS_MAIN(tst_DecodingModel)
#include "tst_decoding_model.moc"
