#include "app/archive/ArchiveDialog.h"
#include "ui_ArchiveDialog.h"

#include "app/support/Messages.h"
#include "app/support/TextCodec.h"
#include "app/widgets/MessageBox.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transcription.h"

#include <QHeaderView>
#include <QPushButton>

ArchiveDialog::ArchiveDialog(const archive::Archive &archive, Openers openers, QWidget *parent)
    : QDialog(parent)
    , m_archive(archive)
    , m_openers(std::move(openers))
    , m_ui(std::make_unique<Ui::ArchiveDialog>())
{
    m_ui->setupUi(this);
    m_ui->MessagesTable->setColumnCount(5);
    m_ui->MessagesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_ui->MessagesTable, &QTableWidget::itemSelectionChanged, this, &ArchiveDialog::showMessage);
    connect(m_ui->MessagesTable, &QTableWidget::cellActivated, this, [this] {
        m_ui->DecoderButton->isEnabled() ? openInDecoder() : openInAnalysis();
    });
    connect(m_ui->DecoderButton, &QPushButton::clicked, this, &ArchiveDialog::openInDecoder);
    connect(m_ui->AnalysisButton, &QPushButton::clicked, this, &ArchiveDialog::openInAnalysis);
    connect(m_ui->CloseButton, &QPushButton::clicked, this, &QDialog::close);
    fillTable();
    m_ui->MessagesTable->selectRow(0);
}

ArchiveDialog::~ArchiveDialog() = default;

void ArchiveDialog::showFor(QWidget *owner, Openers openers)
{
    auto *dialog = owner->findChild<ArchiveDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        const archive::Loaded loaded = archive::load();
        if (!loaded.archive) {
            messages::show(owner, messages::fileNotOpened(archive::builtInPath(), loaded.fault));
            return;
        }
        dialog = new ArchiveDialog(*loaded.archive, std::move(openers), owner);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

std::optional<DecipherHandOver> ArchiveDialog::handOverOf(const archive::Archive &archive, const archive::Message &message)
{
    const archive::Key *key = archive.keyOf(message);
    if (!key || key->square.empty())
        return std::nullopt;
    // The square as its six rows, so that the field shows the table as it was given.
    QStringList rows;
    for (std::size_t r = 0; r < key->square.size(); r += 6)
        rows << QString::fromLatin1(key->square.substr(r, 6));
    DecipherHandOver handed;
    handed.ciphertext = message.ciphertext;
    handed.substitutionKeyword = rows.join(QLatin1Char(' '));
    handed.transpositionKeyword = QString::fromStdString(periodkeys::ranksText(key->ranks));
    return handed;
}

const archive::Message *ArchiveDialog::chosen() const
{
    const int row = m_ui->MessagesTable->currentRow();
    return row >= 0 && std::size_t(row) < m_archive.messages.size() ? &m_archive.messages[std::size_t(row)] : nullptr;
}

void ArchiveDialog::fillTable()
{
    QTableWidget *table = m_ui->MessagesTable;
    table->setHorizontalHeaderLabels({tr("Nachricht"), tr("Seite"), tr("Symbole"), tr("Schlüssel"), tr("Stand")});
    table->setRowCount(int(m_archive.messages.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const archive::Message &m = m_archive.messages[std::size_t(row)];
        const transcription::Reading read = transcription::read(toWindows1252(m.ciphertext), Method::Adfgvx);
        const archive::Key *key = m_archive.keyOf(m);
        QString keyText = key ? key->name : tr("keiner bekannt");
        if (key && key->square.empty())
            keyText = tr("%1 (nur die Transposition)").arg(key->name);
        else if (key && periodkeys::unknownCells(key->square) > 0)
            keyText = tr("%1 (%n Felder unbekannt)", nullptr, int(periodkeys::unknownCells(key->square))).arg(key->name);
        const QString status = m.status == archive::Status::Read         ? tr("gelesen")
                             : m.status == archive::Status::PartlyRead ? tr("teilweise gelesen")
                                                                         : tr("ungelöst");
        const QStringList cells{m.id, m.page, QString::number(read.symbols.size()), keyText, status};
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    QString sources = QStringLiteral("<p>%1</p><ul>").arg(m_archive.sources.toHtmlEscaped());
    for (const auto &[field, meaning] : m_archive.conventions)
        sources += QStringLiteral("<li><b>%1</b>: %2</li>").arg(field.toHtmlEscaped(), meaning.toHtmlEscaped());
    m_ui->SourcesBrowser->setHtml(sources + QStringLiteral("</ul>"));
}

void ArchiveDialog::showMessage()
{
    const archive::Message *m = chosen();
    m_ui->CiphertextMemo->setPlainText(m ? m->ciphertext : QString());
    m_ui->ReadingMemo->setPlainText(!m ? QString() : m->reading.isEmpty() ? tr("Noch von niemandem gelesen.") : m->reading);
    m_ui->DecoderButton->setEnabled(m && handOverOf(m_archive, *m));
    m_ui->AnalysisButton->setEnabled(m != nullptr);
}

void ArchiveDialog::openInDecoder()
{
    const archive::Message *m = chosen();
    if (!m || !m_openers.decoder)
        return;
    if (const auto handed = handOverOf(m_archive, *m))
        m_openers.decoder(*handed);
}

void ArchiveDialog::openInAnalysis()
{
    if (const archive::Message *m = chosen(); m && m_openers.analysis)
        m_openers.analysis(m->ciphertext);
}

void ArchiveDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        const int row = m_ui->MessagesTable->currentRow();
        fillTable();
        m_ui->MessagesTable->selectRow(row);
        showMessage();
    }
    QDialog::changeEvent(event);
}
