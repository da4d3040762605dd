#include "app/support/Identity.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// The program's settings live under its own organization; those of versions that had none are
// taken over once.
class tst_Identity : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void takesTheFormerSettingsOverOnce();
    void keepsSettingsMadeSince();
};

namespace {

QSettings former()
{
    return QSettings(QStringLiteral("Unknown Organization"), QStringLiteral("adfgvx-workbench"));
}

void removeSettings()
{
    QFile::remove(former().fileName());
    QFile::remove(QSettings(QStringLiteral("ADFGVX-Werkbank"), QStringLiteral("adfgvx-workbench")).fileName());
}

} // namespace

void tst_Identity::init()
{
    QStandardPaths::setTestModeEnabled(true);
    removeSettings();
}

void tst_Identity::cleanup()
{
    removeSettings();
}

void tst_Identity::takesTheFormerSettingsOverOnce()
{
    {
        QSettings old = former();
        old.setValue(QStringLiteral("language"), QStringLiteral("en"));
        old.setValue(QStringLiteral("recentFiles"), QStringList{QStringLiteral("/tmp/a.adfgvx")});
    }
    identifyApplication();
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("ADFGVX-Werkbank"));
    QVERIFY(!QSettings().fileName().contains(QStringLiteral("Unknown Organization")));
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    QCOMPARE(QSettings().value(QStringLiteral("recentFiles")).toStringList(), QStringList{QStringLiteral("/tmp/a.adfgvx")});

    // What the user changes afterwards is not overwritten by the old file at the next start.
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("de"));
    QSettings().remove(QStringLiteral("recentFiles"));
    identifyApplication();
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
    QVERIFY(!QSettings().contains(QStringLiteral("recentFiles")));
}

void tst_Identity::keepsSettingsMadeSince()
{
    identifyApplication();
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("de"));
    former().setValue(QStringLiteral("language"), QStringLiteral("en"));
    identifyApplication();
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
}

QTEST_GUILESS_MAIN(tst_Identity)
#include "tst_identity.moc"
