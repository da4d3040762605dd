#include "app/paper/Faces.h"

#include <QFontDatabase>
#include <QHash>
#include <QString>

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
