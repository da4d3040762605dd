#include "app/widgets/Application.h"

#include "app/widgets/BoardAccessible.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void loadGermanQtTexts()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void prepareApplication()
{
    installBoardAccessibility();
    loadGermanQtTexts();
}

QString installedFace(const QString &storedFace)
{
    static QHash<QString, QString> chosen;
    auto it = chosen.constFind(storedFace);
    if (it != chosen.constEnd())
        return *it;
    static const QHash<QString, QString> twins = {
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
    };
    QString face = storedFace;
    if (twins.contains(storedFace) && !QFontDatabase::hasFamily(storedFace))
        face = twins.value(storedFace);
    chosen.insert(storedFace, face);
    return face;
}
