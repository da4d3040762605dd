#include "app/decipher/RepairDialog.h"
#include "ui_RepairDialog.h"

#include "app/decipher/words/RepairTexts.h"
#include "app/support/TextCodec.h"
#include "cipher/Grouping.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

RepairDialog::RepairDialog(Inputs inputs, QWidget *parent)
    : QDialog(parent)
    , m_inputs(std::move(inputs))
    , m_ui(std::make_unique<Ui::RepairDialog>())
{
    m_ui->setupUi(this);
    sayWhatIsLookedFor();
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->ReadingsTable->setColumnCount(3);
    headTable();
    m_ui->ReadingsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    connect(m_ui->StopButton, &QPushButton::clicked, this, &RepairDialog::stop);
    connect(m_ui->TakeButton, &QPushButton::clicked, this, &RepairDialog::take);
    connect(m_ui->CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->ReadingsTable, &QTableWidget::itemSelectionChanged, this, &RepairDialog::showReading);
    connect(m_ui->ReadingsTable, &QTableWidget::cellDoubleClicked, this, &RepairDialog::take);
    m_ui->TakeButton->setDefault(true); // Enter takes the reading chosen
    connect(&m_watcher, &QFutureWatcher<analysis::RepairResult>::finished, this, &RepairDialog::finished);
    connect(&m_poll, &QTimer::timeout, this, [this] { m_ui->RepairProgress->setValue(int(m_shared->share.load() * 100)); });
    connect(this, &QDialog::finished, this, &RepairDialog::stop);
    start();
}

// A search still running ends at its next look at the stop; nothing it finds is shown.
RepairDialog::~RepairDialog()
{
    stop();
    m_watcher.waitForFinished();
}

void RepairDialog::start()
{
    m_ui->StopButton->setEnabled(true);
    m_ui->TakeButton->setEnabled(false);
    m_ui->RepairProgress->setValue(0);
    m_poll.start(100);
    const Inputs inputs = m_inputs;
    const std::shared_ptr<Shared> shared = m_shared;
    m_watcher.setFuture(QtConcurrent::run([inputs, shared] {
        analysis::RepairSettings settings;
        settings.language = inputs.language;
        settings.announced = inputs.announced;
        return analysis::findRepairs(inputs.message, inputs.order, inputs.cells, inputs.method, settings, [shared](double s) {
            shared->share = s;
            return !shared->stop.load();
        });
    }));
}

void RepairDialog::stop()
{
    m_shared->stop = true;
}

void RepairDialog::finished()
{
    m_poll.stop();
    m_result = m_watcher.result();
    m_done = true;
    m_ui->StopButton->setEnabled(false);
    m_ui->RepairProgress->setValue(m_result.stopped ? m_ui->RepairProgress->value() : 100);
    showResult();
    if (m_ui->ReadingsTable->rowCount() > 0) {
        m_ui->ReadingsTable->selectRow(0);
        m_ui->ReadingsTable->setFocus(Qt::OtherFocusReason);
    }
}

// The list is headed while the search runs too, not only once it has readings.
void RepairDialog::headTable()
{
    m_ui->ReadingsTable->setHorizontalHeaderLabels({tr("Änderungen"), tr("Bewertung"), tr("Klartext")});
}

void RepairDialog::showResult()
{
    QTableWidget *table = m_ui->ReadingsTable;
    table->setRowCount(int(m_result.best.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const analysis::Repaired &r = m_result.best[std::size_t(row)];
        const QString texts[] = {repairtexts::editsText(r.edits), repairtexts::verdict(r, m_inputs.language), fromWindows1252(r.plaintext)};
        for (int column = 0; column < 3; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            item->setToolTip(texts[column]); // what a narrow column cuts off
            table->setItem(row, column, item);
        }
    }
    // Each column as wide as its texts, but the edits no wider than two fifths of the view, so
    // that the verdict beside them stays in sight; the plaintext runs on to the right.
    table->resizeColumnsToContents();
    table->setColumnWidth(0, std::min(table->columnWidth(0), table->viewport()->width() * 2 / 5));
    QString verdict;
    if (m_result.stopped)
        verdict = tr("Angehalten: es wird keine Lesart gezeigt.");
    else if (m_result.best.empty() || !m_result.best.front().reads)
        verdict = repairtexts::noReadingFound(m_result, m_inputs.language);
    else
        verdict = tr("Die erste Lesart liest sich als Text; ergänzte Buchstaben sind geraten.");
    m_ui->VerdictLabel->setText(verdict);
    m_ui->VerdictLabel->setAccessibleDescription(verdict);
}

void RepairDialog::showReading()
{
    const int row = m_ui->ReadingsTable->currentRow();
    const bool chosen = row >= 0 && std::size_t(row) < m_result.best.size();
    m_ui->TakeButton->setEnabled(chosen);
    if (!chosen) {
        m_ui->MarkedMemo->clear();
        m_ui->PlaintextMemo->clear();
        m_ui->SecondsLabel->clear();
        return;
    }
    const analysis::Repaired &r = m_result.best[std::size_t(row)];
    m_ui->MarkedMemo->setPlainText(fromWindows1252(analysis::markedSymbols(m_inputs.message.symbols, r.edits)));
    m_ui->PlaintextMemo->setPlainText(fromWindows1252(r.plaintext));
    markFilled(r.filled);
    const QString seconds = repairtexts::closeSeconds(r);
    m_ui->SecondsLabel->setText(seconds);
    m_ui->SecondsLabel->setAccessibleDescription(seconds);
}

// What was filled in, not read, looks it: small where it is a letter, and grey underlined, a digit
// or an X as well; the letters keep the text's colour, so that they stay as easy to read.
void RepairDialog::markFilled(const std::vector<bool> &filled)
{
    QTextCharFormat mark;
    mark.setUnderlineStyle(QTextCharFormat::DotLine);
    mark.setUnderlineColor(palette().color(QPalette::Dark));
    QTextCursor cursor(m_ui->PlaintextMemo->document());
    for (std::size_t i = 0; i < filled.size(); ++i) {
        if (!filled[i])
            continue;
        cursor.setPosition(int(i));
        cursor.setPosition(int(i) + 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mark);
    }
}

void RepairDialog::take()
{
    const int row = m_ui->ReadingsTable->currentRow();
    if (row < 0 || std::size_t(row) >= m_result.best.size())
        return;
    emit taken(fromWindows1252(groupedForm(m_result.best[std::size_t(row)].symbols, 5)));
    accept();
}

// The heading's count, where the message came with one, says what the search looks for.
void RepairDialog::sayWhatIsLookedFor()
{
    const std::size_t received = m_inputs.message.symbols.size();
    const std::vector<std::size_t> lost = analysis::lostGroupCounts(received, m_inputs.announced);
    if (!m_inputs.announced || lost.size() != 1)
        return;
    m_ui->Introduction->setText(m_ui->Introduction->text() + QLatin1Char(' ')
                                + tr("Der Kopf nennt %n Symbole, angekommen sind %1: die ganzen Gruppen werden mit den "
                                     "%2 fehlenden gesucht.", nullptr, int(*m_inputs.announced))
                                      .arg(received)
                                      .arg(lost.front()));
}

void RepairDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        sayWhatIsLookedFor();
        headTable();
        if (m_done)
            showResult();
    }
    QDialog::changeEvent(event);
}
