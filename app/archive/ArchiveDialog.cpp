#include "app/archive/ArchiveDialog.h"
#include "ui_ArchiveDialog.h"

#include "app/support/ArchiveFinder.h"
#include "app/support/ArchiveHandOver.h"
#include "app/support/ArchiveTexts.h"
#include "app/support/Messages.h"
#include "app/widgets/MessageBox.h"

#include <QHeaderView>
#include <QPushButton>

namespace {

enum Column { NameColumn, PageColumn, DateColumn, SymbolsColumn, KeyColumn, StateColumn, SourceColumn, Columns };

} // namespace

ArchiveDialog::ArchiveDialog(const archive::Archive &archive, Openers openers, QWidget *parent)
    : QDialog(parent)
    , m_archive(archive)
    , m_openers(std::move(openers))
    , m_ui(std::make_unique<Ui::ArchiveDialog>())
{
    m_ui->setupUi(this);
    for (const archive::Entry &e : m_archive.entries)
        m_received.push_back(archive::receivedSymbols(e));
    QTableWidget *table = m_ui->MessagesTable;
    table->setColumnCount(Columns);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The columns fitted to the rows a screen shows first, not measured over all 710.
    table->horizontalHeader()->setResizeContentsPrecision(100);
    // Rows of one line: a list of 710 to look through, not a table to read.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    connect(table, &QTableWidget::itemSelectionChanged, this, &ArchiveDialog::showEntry);
    connect(table, &QTableWidget::cellActivated, this, [this] {
        m_ui->DecoderButton->isEnabled() ? openInDecoder() : openInAnalysis();
    });
    fillChoices();
    for (QComboBox *choice : {m_ui->KeyFilter, m_ui->StateFilter, m_ui->OrderChoice})
        connect(choice, &QComboBox::currentIndexChanged, this, &ArchiveDialog::fillTable);
    for (QLineEdit *edit : {m_ui->CallSignEdit, m_ui->ReadingSearchEdit})
        connect(edit, &QLineEdit::textChanged, this, &ArchiveDialog::fillTable);
    connect(m_ui->List2017Only, &QCheckBox::toggled, this, &ArchiveDialog::fillTable);
    connect(m_ui->DecoderButton, &QPushButton::clicked, this, &ArchiveDialog::openInDecoder);
    connect(m_ui->AnalysisButton, &QPushButton::clicked, this, &ArchiveDialog::openInAnalysis);
    connect(m_ui->NextOfKeyButton, &QPushButton::clicked, this, &ArchiveDialog::openNextOfKey);
    connect(m_ui->BreakPeriodButton, &QPushButton::clicked, this, &ArchiveDialog::breakPeriod);
    connect(m_ui->CloseButton, &QPushButton::clicked, this, &QDialog::close);
    fillTable();
    showSources();
    table->resizeColumnsToContents();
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

const archive::Entry *ArchiveDialog::chosen() const
{
    const int row = m_ui->MessagesTable->currentRow();
    return row >= 0 && std::size_t(row) < m_rows.size() ? &m_archive.entries[m_rows[std::size_t(row)]] : nullptr;
}

void ArchiveDialog::fillChoices()
{
    const QSignalBlocker keys(m_ui->KeyFilter), states(m_ui->StateFilter), order(m_ui->OrderChoice);
    const int key = std::max(0, m_ui->KeyFilter->currentIndex());
    const int state = std::max(0, m_ui->StateFilter->currentIndex());
    const int sorted = std::max(0, m_ui->OrderChoice->currentIndex());
    m_ui->KeyFilter->clear();
    m_ui->KeyFilter->addItem(tr("alle Schlüssel"));
    for (const archive::Key &k : m_archive.keys)
        m_ui->KeyFilter->addItem(tr("%1 – %2").arg(k.name, k.period.shown()), k.name);
    m_ui->StateFilter->clear();
    m_ui->StateFilter->addItem(tr("jeder Stand"));
    for (const archive::State s : {archive::State::AsTranscribed, archive::State::AfterRepair, archive::State::Partly,
                                   archive::State::NotRead, archive::State::NoKey})
        m_ui->StateFilter->addItem(archive::stateName(s), int(s));
    m_ui->OrderChoice->clear();
    m_ui->OrderChoice->addItem(tr("Seite"), int(archive::Order::Page));
    m_ui->OrderChoice->addItem(tr("Datum"), int(archive::Order::Date));
    m_ui->OrderChoice->addItem(tr("Länge, die längsten zuerst"), int(archive::Order::Length));
    m_ui->KeyFilter->setCurrentIndex(key);
    m_ui->StateFilter->setCurrentIndex(state);
    m_ui->OrderChoice->setCurrentIndex(sorted);
}

void ArchiveDialog::fillTable()
{
    archive::Filter filter;
    filter.keyName = m_ui->KeyFilter->currentData().toString();
    if (m_ui->StateFilter->currentIndex() > 0)
        filter.state = archive::State(m_ui->StateFilter->currentData().toInt());
    filter.list2017Only = m_ui->List2017Only->isChecked();
    filter.callSign = m_ui->CallSignEdit->text();
    filter.inReading = m_ui->ReadingSearchEdit->text();
    filter.order = archive::Order(m_ui->OrderChoice->currentData().toInt());
    const archive::Entry *was = chosen();
    m_rows = archive::find(m_archive, filter);

    QTableWidget *table = m_ui->MessagesTable;
    const QSignalBlocker quiet(table);
    table->clearContents();
    table->setHorizontalHeaderLabels(
        {tr("Funkspruch"), tr("Seite"), tr("Datum"), tr("Symbole"), tr("Schlüssel"), tr("Stand"), tr("Abschrift")});
    table->setRowCount(int(m_rows.size()));
    int keep = m_rows.empty() ? -1 : 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        const std::size_t index = m_rows[std::size_t(row)];
        const archive::Entry &e = m_archive.entries[index];
        if (&e == was)
            keep = row;
        const QStringList cells{e.name,
                                QString::number(e.page),
                                archive::dateText(e.date),
                                archive::symbolsText(e, m_received[index]),
                                archive::keyText(m_archive.keyOf(e)),
                                archive::stateName(e.state()),
                                archive::sourceName(e)};
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_ui->MessagesLabel->setText(tr("&Funksprüche (%1 von %n):", nullptr, int(m_archive.entries.size())).arg(m_rows.size()));
    table->setAccessibleDescription(tr("%1 von %n Funksprüchen", nullptr, int(m_archive.entries.size())).arg(m_rows.size()));
    if (keep >= 0)
        table->selectRow(keep);
    else
        table->setCurrentCell(-1, -1);
    showEntry();
}

void ArchiveDialog::showSources()
{
    QString sources = QStringLiteral("<p>%1</p><ul>").arg(m_archive.sources.shown().toHtmlEscaped());
    for (const auto &[field, meaning] : m_archive.conventions)
        sources += QStringLiteral("<li><b>%1</b>: %2</li>").arg(field.shown().toHtmlEscaped(), meaning.shown().toHtmlEscaped());
    sources += QStringLiteral("</ul><pre>%1</pre>").arg(m_archive.notice.toHtmlEscaped());
    m_ui->SourcesBrowser->setHtml(sources);
}

QString ArchiveDialog::detailsOf(const archive::Entry &e) const
{
    QString html;
    for (const auto &[label, text] : archive::detailsOf(m_archive, e))
        html += QStringLiteral("<p><b>%1</b> %2</p>").arg(label.toHtmlEscaped(), text.toHtmlEscaped());
    return html;
}

void ArchiveDialog::showEntry()
{
    const archive::Entry *e = chosen();
    m_ui->CiphertextMemo->setPlainText(e ? e->ciphertext : QString());
    m_ui->ReadingMemo->setPlainText(!e ? QString() : e->reading.isEmpty() ? tr("Noch von niemandem gelesen.") : e->reading);
    if (e && e->ciphertext.isEmpty())
        m_ui->CiphertextMemo->setPlainText(tr("Das Protokoll hat für diesen Eintrag keine Symbole."));
    m_ui->DetailsBrowser->setHtml(e ? detailsOf(*e) : QString());
    m_ui->DecoderButton->setEnabled(e && archive::handOverOf(m_archive, *e));
    m_ui->AnalysisButton->setEnabled(e && !e->ciphertext.isEmpty());
    m_ui->NextOfKeyButton->setEnabled(e && archive::handOverOf(m_archive, *e));
    m_ui->BreakPeriodButton->setEnabled(e && !e->keyName.isEmpty());
}

void ArchiveDialog::openInDecoder()
{
    const archive::Entry *e = chosen();
    if (!e || !m_openers.decoder)
        return;
    if (const auto handed = archive::handOverOf(m_archive, *e))
        m_openers.decoder(*handed);
}

void ArchiveDialog::openInAnalysis()
{
    if (const archive::Entry *e = chosen(); e && m_openers.analysis)
        m_openers.analysis(e->ciphertext);
}

void ArchiveDialog::openNextOfKey()
{
    const archive::Entry *e = chosen();
    if (!e)
        return;
    // The next row of the list under the same key, from the top again after the last.
    const int current = m_ui->MessagesTable->currentRow();
    const int rows = int(m_rows.size());
    for (int step = 1; step <= rows; ++step) {
        const int row = (current + step) % rows;
        if (m_archive.entries[m_rows[std::size_t(row)]].keyName == e->keyName) {
            m_ui->MessagesTable->selectRow(row);
            break;
        }
    }
    openInDecoder();
}

void ArchiveDialog::breakPeriod()
{
    if (const archive::Entry *e = chosen(); e && m_openers.breaking)
        m_openers.breaking(archive::trafficText(m_archive, e->keyName));
}

void ArchiveDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        fillChoices();
        fillTable();
        showSources();
    }
    QDialog::changeEvent(event);
}
