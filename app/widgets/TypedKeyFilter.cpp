#include "app/widgets/TypedKeyFilter.h"

#include "app/support/TextCodec.h"
#include "cipher/Ascii.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

void TypedKeyFilter::install(QObject *field, KeyPress keyPress)
{
    field->installEventFilter(new TypedKeyFilter(field, std::move(keyPress)));
}

TypedKeyFilter::TypedKeyFilter(QObject *field, KeyPress keyPress)
    : QObject(field), m_field(field), m_keyPress(std::move(keyPress))
{
}

bool TypedKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::KeyPress)
            return filterTypedKey(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::InputMethod)
            return filterComposedText(static_cast<QInputMethodEvent *>(event));
    }
    return false;
}

// Runs the key-press handler on one typed character; a null character when it is discarded.
QChar TypedKeyFilter::pass(QChar typed)
{
    const std::string bytes = toWindows1252(QString(typed));
    char key = bytes.size() == 1 ? bytes[0] : Unshowable;
    m_keyPress(m_field, key);
    return key == '\0' ? QChar() : fromWindows1252({&key, 1}).front();
}

// True when the key is consumed. A character typed with AltGr or Alt held is typed like any
// other; Ctrl alone makes a shortcut.
bool TypedKeyFilter::filterTypedKey(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false; // cursor keys and the like type nothing
    const auto mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods == Qt::ControlModifier || (mods & Qt::MetaModifier))
        return false; // paste, undo, select all and the like are no typing
    const QChar first = text.front();
    if ((first < u' ' || first == u'\x7f') && first != u'\b')
        return false; // Enter, Escape, Tab and Delete keep their roles and never reach the text
    if (text.size() != 1)
        return true;
    const QChar key = pass(first);
    if (key == first && mods == Qt::NoModifier)
        return false;
    if (!key.isNull()) {
        // Sent on without Alt, so that the field takes it as typed text.
        QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers() & Qt::ShiftModifier, QString(key));
        QCoreApplication::sendEvent(m_field, &replaced);
    }
    return true;
}

// Text composed by an input method or a dead key is typed text too: each character passes.
bool TypedKeyFilter::filterComposedText(QInputMethodEvent *event)
{
    const QString committed = event->commitString().normalized(QString::NormalizationForm_C);
    if (committed.isEmpty())
        return false;
    QString kept;
    for (QChar c : committed)
        if (const QChar key = pass(c); !key.isNull())
            kept += key;
    if (kept == event->commitString())
        return false;
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(m_field, &replaced);
    return true;
}
