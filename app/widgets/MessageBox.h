#pragma once

class QString;
class QWidget;

namespace messages {

// The modal box every refusal uses: caption "Achtung", one OK button.
void show(QWidget *parent, const QString &text);

} // namespace messages
