// A day's traffic pasted as it was taken down: a damaged message among whole ones is left out, and
// the key is broken from the rest without its length.
#include "analysis/Analysis.h"
#include "analysis/Ciphertexts.h"
#include "cipher/PeriodKeys.h"

#include "ArchiveFixture.h"
#include "HeldOut.h"
#include "ReadingAgreement.h"

#include <QTest>

class tst_DaysTraffic : public QObject {
    Q_OBJECT

private slots:
    void aDaysTrafficBrokenWithoutItsKey();
};

void tst_DaysTraffic::aDaysTrafficBrokenWithoutItsKey()
{
    // The two parts of the message of 13 November, with a damaged message of another day between
    // them, as a day's traffic is pasted: the damaged one is used until the order shows it does
    // not belong, then set aside, and the key is broken from the rest.
    const archive::Key &key = keyLearntWithout(messageNamed(QStringLiteral("p187")));
    const QString text = messageNamed(QStringLiteral("p187")).ciphertext + QStringLiteral("\n\n")
        + messageNamed(QStringLiteral("p164a")).ciphertext + QStringLiteral("\n\n") + messageNamed(QStringLiteral("p187b")).ciphertext;
    const analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(text));
    QCOMPARE(read.refusal, analysis::InputRefusal::None);
    QCOMPARE(read.messages.size(), std::size_t(3));
    QVERIFY(read.leftOut.empty());
    const analysis::Solution solved = analysis::solve(read.messages, read.method, {});
    QVERIFY(solved.found);
    QCOMPARE(solved.setAside, std::vector<std::size_t>{1});
    QCOMPARE(solved.width, 16);
    // Under an even width the two columns of every pair may change places throughout: the same
    // reading under the square mirrored, as good as the published key.
    const std::vector<int> published = periodkeys::readingOrder(key.ranks);
    std::vector<int> mirrored = published;
    for (int &column : mirrored)
        column ^= 1;
    QVERIFY(solved.order == published || solved.order == mirrored);
    const std::string reading = lettersOf(messageNamed(QStringLiteral("p187")).reading + messageNamed(QStringLiteral("p187b")).reading);
    QVERIFY2(agreement(solved.plaintext, reading) >= 0.85, solved.plaintext.c_str());
}

QTEST_APPLESS_MAIN(tst_DaysTraffic)
#include "tst_days_traffic.moc"
