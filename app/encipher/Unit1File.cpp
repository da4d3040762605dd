#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/support/PassFile.h"
#include "app/widgets/BoardCanvas.h"
#include "app/widgets/FieldText.h"
#include "app/support/FileReading.h"
#include "app/support/FileWriting.h"
#include "app/support/Messages.h"
#include "app/widgets/MessageBox.h"
#include "app/support/RecentFiles.h"
#include "app/support/TextCodec.h"
#include "app/encipher/EncipherMessages.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QRandomGenerator>

namespace {

const QString StoredTitle = QStringLiteral("ADFGX/ADFGVX-Encoder");

} // namespace

// ---- the pass as a file holds it ----

namespace {

const char *const ViewNames[] = {"input", "symbols", "five", "pairs"};

TypedText typedText(const QString &text)
{
    return {text.toStdString(), toWindows1252(text)};
}

// The pass a file holds, as the steps take it. The input is read as the memo gives it, each line
// break as CR LF.
PassRecord recordOf(const SavedPass &pass)
{
    PassRecord r;
    r.method = pass.method;
    r.cleaningMethod = pass.cleaningMethod;
    r.direction = pass.direction;
    QString text = pass.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    r.text = toWindows1252(text);
    r.substitutionKeyword = typedText(pass.substitutionKeyword);
    r.transpositionKeyword = typedText(pass.transpositionKeyword);
    r.steps = pass.steps;
    r.afterReset = pass.afterReset;
    for (std::size_t v = 0; v < r.groupedViews.size(); ++v)
        r.groupedViews[v] = pass.groupedViews.contains(QLatin1String(ViewNames[v]));
    r.placeholders = toWindows1252(pass.placeholders);
    return r;
}

} // namespace

SavedPass TForm1::savedPass() const
{
    const PassRecord r = m_pass.record();
    SavedPass pass;
    pass.method = r.method;
    pass.cleaningMethod = r.cleaningMethod;
    pass.direction = r.direction;
    using Typed = PassModel::Typed;
    const auto shown = [this](Typed typed) { return QString::fromStdString(m_pass.typed(typed).typed); };
    pass.text = r.steps >= 1 ? fromWindows1252(r.text) : shown(Typed::Input);
    pass.substitutionKeyword = r.steps >= 2 ? QString::fromStdString(r.substitutionKeyword.typed) : shown(Typed::SquareKeyword);
    pass.transpositionKeyword = r.steps >= 4 ? QString::fromStdString(r.transpositionKeyword.typed) : shown(Typed::BoardKeyword);
    pass.steps = r.steps;
    pass.afterReset = r.afterReset;
    for (std::size_t v = 0; v < r.groupedViews.size(); ++v)
        if (r.groupedViews[v])
            pass.groupedViews << QLatin1String(ViewNames[v]);
    pass.placeholders = fromWindows1252(r.placeholders);
    pass.shownInput = shown(Typed::Input);
    pass.shownSymbols = shown(Typed::SymbolText);
    pass.shownOutput = shown(Typed::Ciphertext);
    pass.shownSubstitutionKeyword = shown(Typed::SquareKeyword);
    pass.shownTranspositionKeyword = shown(Typed::BoardKeyword);
    return pass;
}

// The pass of a file, shown in this window, which shows nothing of another pass yet; then what the
// user changed after the steps, as typing would have changed it.
void TForm1::showOpenedPass(PassModel pass, const SavedPass &saved, const QString &path)
{
    m_pass = std::move(pass);
    for (BoardCanvas *canvas : findChildren<BoardCanvas *>())
        canvas->attach();
    m_showing = true;
    setBoxText(m_ui->ComboBox1, saved.substitutionKeyword);
    setBoxText(m_ui->ComboBox2, saved.transpositionKeyword);
    m_showing = false;
    showPass();
    m_showing = true;
    if (m_ui->Memo1->toPlainText() != saved.shownInput)
        m_ui->Memo1->setPlainText(saved.shownInput);
    if (m_ui->Memo3->toPlainText() != saved.shownSymbols)
        m_ui->Memo3->setPlainText(saved.shownSymbols);
    if (m_ui->Memo2->toPlainText() != saved.shownOutput)
        m_ui->Memo2->setPlainText(saved.shownOutput);
    if (m_ui->ComboBox1->currentText() != saved.shownSubstitutionKeyword)
        setBoxText(m_ui->ComboBox1, saved.shownSubstitutionKeyword);
    if (m_ui->ComboBox2->currentText() != saved.shownTranspositionKeyword) {
        setBoxText(m_ui->ComboBox2, saved.shownTranspositionKeyword);
        ComboBox2Change(m_ui->ComboBox2);
    }
    m_showing = false;
    typedAllAnew(); // the texts that were shown already raised no change
    setFilePath(path);
    RecentFiles::add(path);
    m_ui->MenuRecent->setEnabled(true);
}

// ---- opening ----

bool TForm1::isUntouched() const
{
    return m_filePath.isEmpty() && !m_pass.changed() && m_pass.stepsDone() == 0 && !m_pass.afterReset();
}

bool TForm1::openFile(const QString &path)
{
    const QString why = passfile::isPassFile(path) ? openPass(path) : openText(path);
    if (!why.isEmpty()) {
        messages::show(this, messages::fileNotOpened(path, why));
        if (!QFileInfo::exists(path))
            RecentFiles::forget(path);
        return false;
    }
    return true;
}

namespace {

struct OpenedPass {
    std::optional<PassModel> pass;
    SavedPass saved;
    QString fault;
};

// The pass a file holds, built as its steps build it; the fault when the workbench cannot take it.
OpenedPass readPass(const QString &path)
{
    OpenedPass opened;
    const QByteArray bytes = readWholeFile(path, passfile::MaxBytes, opened.fault);
    if (!opened.fault.isEmpty())
        return opened;
    const passfile::Read read = passfile::read(bytes);
    if (!read.pass) {
        opened.fault = read.fault;
        return opened;
    }
    opened.saved = *read.pass;
    auto built = PassModel::fromRecord(recordOf(opened.saved), QRandomGenerator::global()->generate());
    if (auto *refusal = std::get_if<PassModel::Refusal>(&built))
        opened.fault = TForm1::tr("Die Werkbank nimmt den Durchgang nicht an: %1")
                           .arg(messages::passRefusal(*refusal, opened.saved.transpositionKeyword, opened.saved.method));
    else
        opened.pass = std::move(std::get<PassModel>(built));
    return opened;
}

} // namespace

QString TForm1::openPass(const QString &path)
{
    OpenedPass opened = readPass(path);
    if (!opened.pass)
        return opened.fault;
    if (isUntouched()) {
        showOpenedPass(std::move(*opened.pass), opened.saved, path);
        return {};
    }
    if (!askToKeepChanges())
        return {};
    // The answer may have saved this window's pass over the very file: what opens is what it holds now.
    opened = readPass(path);
    if (!opened.pass)
        return opened.fault;
    // The pass replaces this one in a window of its own, made as the program makes it at start.
    auto *next = new TForm1;
    next->setAttribute(Qt::WA_DeleteOnClose);
    next->showOpenedPass(std::move(*opened.pass), opened.saved, path);
    next->setGeometry(geometry());
    next->show();
    m_closingForNext = true;
    close();
    return {};
}

QString TForm1::openText(const QString &path)
{
    QString why;
    const QString text = textOfFile(readWholeFile(path, MostTextBytes, why), why);
    if (!why.isEmpty())
        return why;
    if (!askToKeepChanges())
        return {};
    // A text from a file starts a pass of its own, as if pasted into an empty input; it is no
    // longer the pass of any workbench file.
    if (!m_pass.enabled(PassModel::Use::Clean))
        resetPass();
    setFilePath({});
    replaceUndoably(m_ui->Memo1, text);
    m_ui->Button1->setFocus();
    RecentFiles::add(path);
    m_ui->MenuRecent->setEnabled(true);
    return {};
}

// ---- saving ----

bool TForm1::saveToFile(const QString &path)
{
    const QByteArray bytes = passfile::bytesOf(savedPass());
    QString why;
    if (bytes.size() > passfile::MaxBytes)
        why = TForm1::tr("Der Durchgang ist mit %1 zu groß für eine Werkbank-Datei (höchstens %2); der "
                             "Eingabetext ist zu lang.")
                  .arg(dataSize(bytes.size()), dataSize(passfile::MaxBytes));
    else
        why = writeWhole(path, bytes);
    if (!why.isEmpty()) {
        messages::show(this, messages::fileNotWritten(path, why));
        return false;
    }
    setFilePath(path);
    RecentFiles::add(path);
    m_ui->MenuRecent->setEnabled(true);
    return true;
}

// The work is now that of this file (or of none): unchanged since opened or saved.
void TForm1::setFilePath(const QString &path)
{
    m_filePath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    setWindowTitle(path.isEmpty() ? StoredTitle + QLatin1String("[*]")
                                  : QStringLiteral("%1[*] – %2").arg(QFileInfo(path).fileName(), StoredTitle));
    m_pass.markSaved();
    showModified();
}

void TForm1::showModified()
{
    setWindowModified(m_pass.changed());
}

void TForm1::passChanged()
{
    if (m_showing)
        return;
    m_pass.markChanged();
    showModified();
}

// True when the work may go: saved, thrown away, or nothing to lose; false when the user cancels.
bool TForm1::askToKeepChanges()
{
    if (!m_pass.changed())
        return true;
    const QString question = m_filePath.isEmpty()
        ? TForm1::tr("Der Durchgang wurde geändert. Sollen die Änderungen gespeichert werden?")
        : TForm1::tr("„%1“ wurde geändert. Sollen die Änderungen gespeichert werden?").arg(QFileInfo(m_filePath).fileName());
    QMessageBox box(QMessageBox::Warning, StoredTitle, question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// ---- dropping a file on the window ----

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().constFirst().isLocalFile())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    openFile(urls.constFirst().toLocalFile());
}
