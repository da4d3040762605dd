#pragma once

class QLabel;
class QMenuBar;
class QStatusBar;
class QString;
class QWidget;

// What a stored form cannot say itself: installed faces for the Windows ones it names, pixel font sizes, the bitmap button kinds, wrapping
// memos, labels as wide as their captions, and disabled field text that can still be read.
void applyStoredLayoutExtras(QWidget *form);

// The ten panels of the status bar, fixed captions on the even ones.
void createStatusPanels(QStatusBar *bar);
void retranslateStatusPanels(QStatusBar *bar);
// After the form's own captions changed language: the captions a bitmap button kind gives a
// button whose form stores none, and labels as wide as their new captions.
void retranslateStoredForm(QWidget *form);
QLabel *statusPanel(QStatusBar *bar, int index);

// A label sizes itself to its caption, as a label of the stored layout does.
void setLabelCaption(QLabel *label, const QString &caption);

// The menu bar for keyboard and screen reader: F10 opens its first menu, as on other desktops, and
// the button it shows when its menus do not fit is named.
void prepareMenuBar(QMenuBar *bar);
