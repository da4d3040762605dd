#pragma once

class QMenu;
class QWidget;

namespace language {

// "Sprache"/"Language" with "Deutsch" and "English", the current one checked. Its accelerator
// is one the window has free: the workbench's menu bar, or the decoder's and analysis's whole window.
enum class MenuTitle { Workbench, OtherWindow };
QMenu *makeMenu(QWidget *parent, MenuTitle title);

} // namespace language
