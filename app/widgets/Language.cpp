#include "app/widgets/Language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QTranslator>

namespace language {

namespace {

const QString settingsKey = QStringLiteral("language");

Language shown = Language::German;
QTranslator *program = nullptr; // the program's English texts
QTranslator *qtGerman = nullptr; // Qt's own dialogs and context menus in German

QTranslator *loaded(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder))
        return translator;
    delete translator;
    return nullptr;
}

QString nameOf(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

// The menu's title and checks follow the language, whoever switched it.
class LanguageMenu : public QMenu {
public:
    LanguageMenu(QWidget *parent, const char *title)
        : QMenu(parent)
        , m_title(title)
    {
        setObjectName(QStringLiteral("languageMenu"));
        auto *group = new QActionGroup(this);
        for (Language language : {Language::German, Language::English}) {
            // Each language names itself, so that a reader of the other finds it.
            QAction *action = addAction(language == Language::German ? QStringLiteral("&Deutsch")
                                                                     : QStringLiteral("&English"));
            action->setCheckable(true);
            action->setData(nameOf(language));
            group->addAction(action);
            connect(action, &QAction::triggered, this, [language] { choose(language); });
        }
        retranslate();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QMenu::changeEvent(event);
    }

private:
    void retranslate()
    {
        setTitle(QCoreApplication::translate("Language", m_title));
        for (QAction *action : actions())
            action->setChecked(action->data().toString() == nameOf(current()));
    }

    const char *m_title;
};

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
    if (!qtGerman)
        qtGerman = loaded(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    shown = language;
    // Removing and installing posts the change every window retranslates itself on.
    QCoreApplication::removeTranslator(program);
    QCoreApplication::removeTranslator(qtGerman);
    QCoreApplication::installTranslator(language == Language::English ? program : qtGerman);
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

QMenu *makeMenu(QWidget *parent, MenuTitle title)
{
    return new LanguageMenu(parent, title == MenuTitle::Workbench ? QT_TRANSLATE_NOOP("Language", "&Sprache")
                                                                : QT_TRANSLATE_NOOP("Language", "Sprac&he"));
}

} // namespace language
