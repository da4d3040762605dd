#pragma once

#include <QDialog>

#include <memory>

// "Kurzanleitung": the seven steps of enciphering and the way back, in a few paragraphs. One
// window per workbench, made when first asked for.
namespace Ui {
class GuideWindow;
}

class GuideWindow : public QDialog {
    Q_OBJECT

public:
    explicit GuideWindow(QWidget *parent = nullptr);
    ~GuideWindow() override;

    static GuideWindow *showFor(QWidget *owner);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showGuide();
    std::unique_ptr<Ui::GuideWindow> m_ui; // the generated form
};
