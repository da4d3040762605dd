#include "app/support/Identity.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

// Where versions without an organization kept their settings.
constexpr auto FormerOrganization = "Unknown Organization";
// Set once the former settings were looked at, so that what the user changed since stays.
constexpr auto TakenOverKey = "settings/takenOver";

void takeOverFormerSettings()
{
    QSettings settings;
    if (settings.value(QLatin1String(TakenOverKey)).toBool())
        return;
    const QSettings former(QString::fromLatin1(FormerOrganization), QCoreApplication::applicationName());
    if (settings.allKeys().isEmpty())
        for (const QString &key : former.allKeys())
            settings.setValue(key, former.value(key));
    settings.setValue(QLatin1String(TakenOverKey), true);
}

} // namespace

void identifyApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("adfgvx-workbench"));
    QCoreApplication::setOrganizationName(QStringLiteral("ADFGVX-Werkbank"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("adfgvxwerkbank.de"));
    takeOverFormerSettings();
}
