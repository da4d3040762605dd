#pragma once

#include "ui_GuideWindow.h"

#include <QDialog>

// "Kurzanleitung": the seven steps of enciphering and the way back, in a few paragraphs. One
// window per workbench, made when first asked for.
class GuideWindow : public QDialog, private Ui::GuideWindow {
    Q_OBJECT

public:
    explicit GuideWindow(QWidget *parent = nullptr);

    static GuideWindow *showFor(QWidget *owner);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showGuide();
};
