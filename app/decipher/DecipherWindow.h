#pragma once

#include "app/support/DecipherHandOver.h"
#include "app/paper/PaperSheet.h"
#include "app/widgets/Wordings.h"
#include "board/Boards.h"
#include "cipher/Method.h"
#include "workbench/DecodingModel.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class BoardCanvas;

// The way back, step by step: the ciphertext poured into the transposition board column by
// column, read out row by row, and turned into letters pair by pair through the keyed square.
// A view of its decoding (DecodingModel): each step hands what the fields show to it and shows
// what it did; which step may run is the decoding's.
namespace Ui {
class DecipherWindow;
}

class DecipherWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit DecipherWindow(QWidget *parent = nullptr);
    ~DecipherWindow() override;

    // Starts over with these inputs; the replaced texts stay on the fields' undo stacks.
    void handOver(const DecipherHandOver &handed);
    // Whether handing over these inputs would replace anything the user typed or pasted since
    // the last hand-over, or a ciphertext with none.
    bool wouldLoseInput(const DecipherHandOver &next) const;

    const Boards &boards() const { return m_decoding.boards(); }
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
    // "Fehlstellen suchen": the first three steps with the inputs as they stand, then the search
    // for what the radio lost in a dialog of its own; a reading taken there replaces the ciphertext.
    void findDamage();
    // "Funksprüche 1918": the messages of the archive, one of them opened here with its key; the
    // window that opened the decoder shows them.
    void setArchiveOpener(std::function<void()> opener) { m_archiveOpener = std::move(opener); }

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
    void showSteps();
    bool accepted(const DecodingModel::Refusal &refusal);
    void refuse(const QString &why);
    void explain(std::function<QString()> text);
    QString ciphertextOnScreen() const;
    QString kontrolle() const;
    bool shows(const DecipherHandOver &inputs, bool symbolsAlone) const;

    std::function<void()> m_archiveOpener;
    DecodingModel m_decoding;
    std::optional<DecipherHandOver> m_handed;
    BoardCanvas *m_squareCanvas = nullptr;
    BoardCanvas *m_boardCanvas = nullptr;
    bool m_handingOver = false;
    Wordings m_wordings;
    std::unique_ptr<Ui::DecipherWindow> m_ui; // the generated form
};
