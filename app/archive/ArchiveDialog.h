#pragma once

#include "app/support/Archive.h"
#include "app/support/DecipherHandOver.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

// "Funksprüche 1918": the intercept log and the list of 2017, found by key, state, call sign and
// reading; an entry opens in the decoder with its key, or in the analysis where no key is known,
// and a key's whole traffic goes to the decoder one entry after another or to the analysis at once.
namespace Ui {
class ArchiveDialog;
}

class ArchiveDialog : public QDialog {
    Q_OBJECT

public:
    struct Openers {
        std::function<void(const DecipherHandOver &)> decoder;
        std::function<void(const QString &ciphertexts)> analysis;
        // A period's messages together, without their key, broken there at once.
        std::function<void(const QString &ciphertexts)> breaking;
    };

    ArchiveDialog(const archive::Archive &archive, Openers openers, QWidget *parent = nullptr);
    ~ArchiveDialog() override;

    // Reads the archive when first asked for and shows the owner's one dialog; a damaged archive
    // is said with the file and the fault.
    static void showFor(QWidget *owner, Openers openers);

    void openInDecoder();
    void openInAnalysis();
    void openNextOfKey();
    void breakPeriod();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillChoices();
    void fillTable();
    void showSources();
    void showEntry();
    QString detailsOf(const archive::Entry &entry) const;
    const archive::Entry *chosen() const;

    archive::Archive m_archive;
    std::vector<int> m_received;     // symbols of each entry, counted once
    std::vector<std::size_t> m_rows; // the entry each row of the table shows
    Openers m_openers;
    std::unique_ptr<Ui::ArchiveDialog> m_ui; // the generated form
};
