#include "app/encipher/Unit1.h"

#include "app/widgets/PassFile.h"
#include "app/widgets/FieldText.h"
#include "app/widgets/FileReading.h"
#include "app/widgets/FileWriting.h"
#include "app/widgets/Messages.h"
#include "app/widgets/RecentFiles.h"
#include "app/widgets/TextCodec.h"
#include "cipher/Cleaning.h"
#include "cipher/Encipherment.h"
#include "cipher/KeywordSquare.h"
#include "cipher/Substitution.h"
#include "app/encipher/EncipherMessages.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

namespace {

const QString StoredTitle = QStringLiteral("ADFGX/ADFGVX-Encoder");
constexpr qint64 MaxTextFileBytes = 16 * 1024 * 1024;

} // namespace

// ---- the pass as a file holds it ----

SavedPass TForm1::savedPass() const
{
    SavedPass pass;
    pass.method = method();
    pass.cleaningMethod = m_stepsDone >= 1 ? m_cleaningMethod : method();
    pass.direction = fillDirection();
    pass.text = m_stepsDone >= 1 ? fromWindows1252(m_inputText) : Memo1->toPlainText();
    pass.substitutionKeyword = m_stepsDone >= 2 ? m_squareKeyword : ComboBox1->currentText();
    pass.transpositionKeyword = m_stepsDone >= 4 ? m_boardKeyword : ComboBox2->currentText();
    pass.steps = m_stepsDone;
    pass.afterReset = m_afterReset;
    if (showsGroups(BitBtn5))
        pass.groupedViews << QStringLiteral("input");
    if (showsGroups(BitBtn7))
        pass.groupedViews << QStringLiteral("symbols");
    if (showsGroups(BitBtn6))
        pass.groupedViews << QStringLiteral("five");
    if (showsGroups(BitBtn8))
        pass.groupedViews << QStringLiteral("pairs");
    for (std::size_t i = 0; i < m_boards.KeyLetterLabels.size(); ++i)
        pass.placeholders += fromWindows1252(m_boards.KeyLetterLabels.caption(i));
    pass.shownInput = Memo1->toPlainText();
    pass.shownSymbols = Memo3->toPlainText();
    pass.shownOutput = Memo2->toPlainText();
    pass.shownSubstitutionKeyword = ComboBox1->currentText();
    pass.shownTranspositionKeyword = ComboBox2->currentText();
    return pass;
}

// Why the steps would not run on these inputs as they ran when the pass was saved; empty when
// they do. The same core checks as the steps' own, made before anything on screen changes.
QString TForm1::passRefusal(const SavedPass &pass) const
{
    const std::string text = toWindows1252(pass.text);
    if (pass.steps >= 1 && text.empty())
        return messages::emptyInput();
    if (pass.steps >= 2 && cleanKeyword(toWindows1252(pass.substitutionKeyword), pass.method).text.empty())
        return messages::emptySubstitutionKeyword(pass.method);
    if (pass.steps < 3)
        return {};
    const std::string cleaned = cleanInput(text, pass.cleaningMethod);
    const encipherment::Pass run = encipherment::encipherCleaned(
        cleaned, {toWindows1252(pass.substitutionKeyword), toWindows1252(pass.transpositionKeyword), pass.method, pass.direction});
    if (run.symbols.size() != 2 * squareText(cleaned, pass.method).size())
        return messages::nothingCleaned();
    if (pass.steps >= 4) {
        const QString why = messages::transpositionKeywordRefusal(pass.transpositionKeyword, run.symbols.size(), pass.method);
        if (!why.isEmpty())
            return why;
    }
    if (pass.steps >= 5 && run.symbols.empty())
        return messages::nothingCleaned();
    return {};
}

// Runs the pass's steps through the window's own handlers, as the user ran them.
void TForm1::replay(const SavedPass &pass)
{
    if (pass.afterReset)
        BitBtn1Click(BitBtn1);
    (pass.cleaningMethod == Method::Adfgvx ? RadioGroup2Item0 : RadioGroup2Item1)->setChecked(true);
    (pass.direction == FillDirection::AtoZ ? RadioGroup3Item0 : RadioGroup3Item1)->setChecked(true);
    Memo1->setPlainText(pass.text);
    setBoxText(ComboBox1, pass.substitutionKeyword);
    setBoxText(ComboBox2, pass.transpositionKeyword);
    QPushButton *steps[] = {Button1, Button3, Button2, Button4, Button5, Button6, Button7};
    for (int k = 0; k < pass.steps; ++k) {
        if (k == 1) // the method may have been switched after the cleaning
            (pass.method == Method::Adfgvx ? RadioGroup2Item0 : RadioGroup2Item1)->setChecked(true);
        steps[k]->click();
    }
    if (pass.steps < 2)
        (pass.method == Method::Adfgvx ? RadioGroup2Item0 : RadioGroup2Item1)->setChecked(true);
    const std::pair<const char *, QPushButton *> views[] = {{"input", BitBtn5}, {"symbols", BitBtn7}, {"five", BitBtn6}, {"pairs", BitBtn8}};
    for (const auto &[name, button] : views)
        if (pass.groupedViews.contains(QLatin1String(name)))
            button->click();
    // The placeholder key letters were drawn at random; those the keyword did not replace come back.
    const int headed = pass.steps >= 4 ? int(toWindows1252(pass.transpositionKeyword).size()) : 0;
    if (pass.placeholders.size() == Boards::GridSide)
        for (int i = headed; i < Boards::GridSide; ++i)
            m_boards.KeyLetterLabels.setCaption(std::size_t(i), toWindows1252(pass.placeholders.mid(i, 1)));
    // What the user changed after the steps, as typing would have changed it.
    if (Memo1->toPlainText() != pass.shownInput)
        Memo1->setPlainText(pass.shownInput);
    if (Memo3->toPlainText() != pass.shownSymbols)
        Memo3->setPlainText(pass.shownSymbols);
    if (Memo2->toPlainText() != pass.shownOutput)
        Memo2->setPlainText(pass.shownOutput);
    if (ComboBox1->currentText() != pass.shownSubstitutionKeyword)
        setBoxText(ComboBox1, pass.shownSubstitutionKeyword);
    if (ComboBox2->currentText() != pass.shownTranspositionKeyword) {
        setBoxText(ComboBox2, pass.shownTranspositionKeyword);
        ComboBox2Change(ComboBox2);
    }
}

// ---- opening ----

bool TForm1::isUntouched() const
{
    // Every change of a text, a step or a switch counts as a change (passChanged).
    return m_filePath.isEmpty() && !m_changed && m_stepsDone == 0 && !m_afterReset;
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

QString TForm1::openPass(const QString &path)
{
    QString why;
    const QByteArray bytes = readWholeFile(path, passfile::MaxBytes, why);
    if (!why.isEmpty())
        return why;
    const passfile::Read read = passfile::read(bytes);
    if (!read.pass)
        return read.fault;
    if (const QString refusal = passRefusal(*read.pass); !refusal.isEmpty())
        return TForm1::tr("Die Werkbank nimmt den Durchgang nicht an: %1").arg(refusal);
    if (!isUntouched()) {
        // The pass replaces this one in a window of its own, made as the program makes it at start.
        if (!askToKeepChanges())
            return {};
        auto *next = new TForm1;
        next->setAttribute(Qt::WA_DeleteOnClose);
        next->showPass(*read.pass, path);
        next->setGeometry(geometry());
        next->show();
        m_closingForNext = true;
        close();
        return {};
    }
    showPass(*read.pass, path);
    return {};
}

void TForm1::showPass(const SavedPass &pass, const QString &path)
{
    m_replaying = true;
    replay(pass);
    m_replaying = false;
    setFilePath(path);
    RecentFiles::add(path);
    MenuRecent->setEnabled(true);
}

QString TForm1::openText(const QString &path)
{
    QString why;
    const QString text = textOfFile(readWholeFile(path, MaxTextFileBytes, why), why);
    if (!why.isEmpty())
        return why;
    // A text from a file starts a pass of its own, as if pasted into an empty input.
    if (!Button1->isEnabled())
        BitBtn1Click(BitBtn1);
    replaceUndoably(Memo1, text);
    Button1->setFocus();
    RecentFiles::add(path);
    MenuRecent->setEnabled(true);
    return {};
}

// ---- saving ----

bool TForm1::saveToFile(const QString &path)
{
    const QByteArray bytes = passfile::bytesOf(savedPass());
    QString why;
    if (bytes.size() > passfile::MaxBytes)
        why = TForm1::tr("Der Durchgang ist mit %1 KB zu groß für eine Werkbank-Datei (höchstens %2 KB); der "
                             "Eingabetext ist zu lang.")
                  .arg(bytes.size() / 1024)
                  .arg(passfile::MaxBytes / 1024);
    else
        why = writeWhole(path, bytes);
    if (!why.isEmpty()) {
        messages::show(this, messages::fileNotWritten(path, why));
        return false;
    }
    setFilePath(path);
    RecentFiles::add(path);
    MenuRecent->setEnabled(true);
    return true;
}

void TForm1::setFilePath(const QString &path)
{
    m_filePath = QFileInfo(path).absoluteFilePath();
    setWindowTitle(QStringLiteral("%1[*] – %2").arg(QFileInfo(path).fileName(), StoredTitle));
    m_changed = false;
    setWindowModified(false);
}

void TForm1::passChanged()
{
    if (m_replaying)
        return;
    m_changed = true;
    if (!m_filePath.isEmpty()) // the title marks a changed file; a window without one has no mark
        setWindowModified(true);
}

// True when the work may go: saved, thrown away, or nothing to lose; false when the user cancels.
bool TForm1::askToKeepChanges()
{
    if (m_filePath.isEmpty() || !m_changed)
        return true;
    QMessageBox box(QMessageBox::Warning, StoredTitle,
                    TForm1::tr("„%1“ wurde geändert. Sollen die Änderungen gespeichert werden?")
                        .arg(QFileInfo(m_filePath).fileName()),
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
