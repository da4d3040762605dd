#pragma once

#include "app/decipher/DecipherHandOver.h"
#include "app/widgets/PaperSheet.h"
#include "app/widgets/Wordings.h"
#include "board/Boards.h"
#include "cipher/Method.h"
#include "ui_DecipherWindow.h"
#include "workbench/DecipherState.h"

#include <QMainWindow>

#include <functional>
#include <optional>
#include <string>

class BoardCanvas;

// The way back, step by step: the ciphertext poured into the transposition board column by
// column, read out row by row, and turned into letters pair by pair through the keyed square.
// Every step reads its controls, calls the deciphering core and writes its controls.
class DecipherWindow : public QMainWindow, private Ui::DecipherWindow {
    Q_OBJECT

public:
    explicit DecipherWindow(QWidget *parent = nullptr);
    ~DecipherWindow() override;

    // Starts over with these inputs; the replaced texts stay on the fields' undo stacks.
    void handOver(const DecipherHandOver &handed);
    // Whether handing over these inputs would replace anything the user typed or pasted since
    // the last hand-over, or a ciphertext with none.
    bool wouldLoseInput(const DecipherHandOver &next) const;

    const Boards &boards() const { return m_boards; }
    Method method() const;
    FillDirection fillDirection() const;

    // The steps; each returns whether it ran (false: refused with a message, nothing changed).
    bool checkCiphertext();
    bool generateSquare();
    bool determineColumns();
    bool insertNextColumn();
    bool insertAllColumns();
    bool readRows();
    bool translatePairs();
    void decipherAll();
    void restart();

    // Opens the window within the available area of its screen, centred, as large as it wants.
    void placeOnScreen();

    // The way back on paper, as far as it has gone.
    PaperSheet worksheet() const;
    // "Geheimtext öffnen …": a text file as the ciphertext, or a workbench file handed over.
    bool openCiphertextFile(const QString &path);
    void openCiphertextFromDialog();
    void printWorksheet();
    void saveWorksheetPdf();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void connectControls();
    void enableOnly(std::initializer_list<QPushButton *> steps);
    void refuse(const QString &why);
    void explain(std::function<QString()> text);
    QString ciphertextOnScreen() const;
    QString kontrolle(const std::string &plaintext) const;
    bool shows(const DecipherHandOver &inputs, bool symbolsAlone) const;
    int stepsDone() const;

    Boards m_boards;
    DecipherState m_state;
    std::optional<DecipherHandOver> m_handed;
    BoardCanvas *m_squareCanvas = nullptr;
    BoardCanvas *m_boardCanvas = nullptr;
    bool m_handingOver = false;
    Wordings m_wordings;
};
