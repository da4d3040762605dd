#pragma once

#include "app/support/Archive.h"
#include "app/support/DecipherHandOver.h"

#include <QDialog>

#include <functional>
#include <memory>

// "Funksprüche 1918": the messages of the archive with their key and status; one opens in the
// decoder with its key, or in the analysis where no key is known.
namespace Ui {
class ArchiveDialog;
}

class ArchiveDialog : public QDialog {
    Q_OBJECT

public:
    struct Openers {
        std::function<void(const DecipherHandOver &)> decoder;
        std::function<void(const QString &ciphertext)> analysis;
    };

    ArchiveDialog(const archive::Archive &archive, Openers openers, QWidget *parent = nullptr);
    ~ArchiveDialog() override;

    // Reads the archive when first asked for and shows the owner's one dialog; a damaged archive
    // is said with the file and the fault.
    static void showFor(QWidget *owner, Openers openers);

    // What the decoder is handed for a message with a known square, if it has one.
    static std::optional<DecipherHandOver> handOverOf(const archive::Archive &archive, const archive::Message &message);

    void openInDecoder();
    void openInAnalysis();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillTable();
    void showMessage();
    const archive::Message *chosen() const;

    archive::Archive m_archive;
    Openers m_openers;
    std::unique_ptr<Ui::ArchiveDialog> m_ui; // the generated form
};
