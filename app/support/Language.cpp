#include "app/support/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace language {

QString nameOf(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

namespace {

const QString settingsKey = QStringLiteral("language");

Language shown = Language::German;
QTranslator *program = nullptr; // the program's English texts
QTranslator *germanPlurals = nullptr; // the singulars of the program's German counts ("1 Symbol")
QTranslator *qtGerman = nullptr; // Qt's own dialogs and context menus in German

QTranslator *loaded(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

Language fromEnvironment()
{
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value.startsWith(QStringLiteral("en")) ? Language::English : Language::German;
    }
    return Language::German;
}

Language atStart()
{
    const QString remembered = QSettings().value(settingsKey).toString();
    if (remembered == nameOf(Language::English))
        return Language::English;
    if (remembered == nameOf(Language::German))
        return Language::German;
    return fromEnvironment();
}

void apply(Language language)
{
    if (!program)
        program = loaded(QStringLiteral(":/i18n/adfgvx-workbench_en"), QString());
    if (!germanPlurals)
        germanPlurals = loaded(QStringLiteral(":/i18n/adfgvx-workbench_de"), QString());
    if (!qtGerman)
        qtGerman = loaded(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    shown = language;
    // Removing and installing posts the change every window retranslates itself on.
    for (QTranslator *translator : {program, germanPlurals, qtGerman})
        if (translator)
            QCoreApplication::removeTranslator(translator);
    const QList<QTranslator *> installed = language == Language::English ? QList<QTranslator *>{program}
                                                                         : QList<QTranslator *>{germanPlurals, qtGerman};
    for (QTranslator *translator : installed)
        if (translator)
            QCoreApplication::installTranslator(translator);
}

void choose(Language language)
{
    QSettings().setValue(settingsKey, nameOf(language));
    if (language != shown)
        apply(language);
}

Language current()
{
    return shown;
}

QLocale locale()
{
    QLocale result = shown == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                : QLocale(QLocale::German, QLocale::Germany);
    result.setNumberOptions(QLocale::OmitGroupSeparator);
    return result;
}

} // namespace language
