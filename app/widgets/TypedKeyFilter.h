#pragma once

#include <QObject>

#include <functional>

class QInputMethodEvent;
class QKeyEvent;

// Passes every character typed into a keyword field through a key-press handler, as it is typed:
// plain keys, keys with AltGr or Alt held, and text composed by an input method or a dead key.
// The handler gets the character as a Windows-1252 byte and may change it, or discard it with
// '\0'. Ctrl shortcuts (paste among them), Enter, Escape, Tab and the cursor keys pass untouched.
class TypedKeyFilter : public QObject {
public:
    using KeyPress = std::function<void(QObject *field, char &key)>;

    // Filters the keys of field (a line edit or an editable combo box) from now on.
    static void install(QObject *field, KeyPress keyPress);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TypedKeyFilter(QObject *field, KeyPress keyPress);
    QChar pass(QChar typed);
    bool filterTypedKey(QKeyEvent *event);
    bool filterComposedText(QInputMethodEvent *event);

    QObject *m_field;
    KeyPress m_keyPress;
};
