#include "app/widgets/LanguageMenu.h"

#include "app/support/Language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

namespace language {

namespace {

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

QMenu *makeMenu(QWidget *parent, MenuTitle title)
{
    return new LanguageMenu(parent, title == MenuTitle::Workbench ? QT_TRANSLATE_NOOP("Language", "&Sprache")
                                                                : QT_TRANSLATE_NOOP("Language", "Sprac&he"));
}

} // namespace language
