#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>

// The text a control shows: a button's or label's caption, a group box's title, what a field
// or box holds. None for a control without a text. The tests and the start-up benchmark read
// controls by it.
inline std::optional<QString> controlText(const QWidget &w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(&w)) return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(&w)) return g->title();
    if (auto *c = qobject_cast<const QComboBox *>(&w)) return c->currentText();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(&w)) return m->toPlainText();
    if (auto *e = qobject_cast<const QLineEdit *>(&w)) return e->text();
    if (auto *l = qobject_cast<const QLabel *>(&w)) return l->text();
    return std::nullopt;
}
