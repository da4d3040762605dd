#include "app/decipher/DecipherWindow.h"
#include "ui_DecipherWindow.h"

#include "app/decipher/StepTexts.h"
#include "app/widgets/BoardCanvas.h"
#include "app/widgets/FieldText.h"
#include "app/widgets/FormSetup.h"
#include "app/support/Language.h"
#include "app/widgets/LanguageMenu.h"
#include "app/support/Messages.h"
#include "app/widgets/MessageBox.h"
#include "app/widgets/ModeSwitch.h"
#include "app/widgets/StepFocus.h"
#include "app/support/TextCodec.h"
#include "app/widgets/TypedKeyFilter.h"
#include "cipher/Grouping.h"
#include "workbench/KeywordKeyFilter.h"
#include "app/decipher/DecipherMessages.h"
#include "app/decipher/RepairDialog.h"
#include "analysis/Repair.h"
#include "app/support/KeyMessages.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextCursor>

#include <algorithm>

namespace {

// The boards are never drawn smaller than this, so that the window fits a laptop screen; a larger
// window draws them larger. Their texts stay at least 9 pixels high.
constexpr BoardCanvas::Look squareLook{0.68, true, 9};
constexpr BoardCanvas::Look boardLook{0.71, true, 9, true};

// The ciphertext as the key holder reads it: symbols only, in capitals.
QString symbolsOnly(const QString &text)
{
    QString symbols;
    for (QChar c : blankedInvisibles(text))
        if (!c.isSpace())
            symbols += c.toUpper();
    return symbols;
}

} // namespace

DecipherWindow::DecipherWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::DecipherWindow>())
{
    m_ui->setupUi(this);
    applyStoredLayoutExtras(this);
    m_ui->MenuBar->addMenu(language::makeMenu(this, language::MenuTitle::OtherWindow));
    prepareMenuBar(m_ui->MenuBar);
    // The explanation takes the height left over and scrolls when it needs more: its wrapped lines
    // never make the window taller.
    auto *explanation = new QScrollArea(m_ui->DecoderContent);
    explanation->setObjectName(QStringLiteral("StepInfoScroll"));
    explanation->setFrameShape(QFrame::NoFrame);
    explanation->setFocusPolicy(Qt::NoFocus);
    explanation->setWidgetResizable(true);
    explanation->setMinimumHeight(m_ui->StepInfo->minimumHeight());
    explanation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    delete m_ui->LeftColumn->replaceWidget(m_ui->StepInfo, explanation);
    m_ui->StepInfo->setMinimumHeight(0);
    explanation->setWidget(m_ui->StepInfo);
    m_ui->MethodButtons->setId(m_ui->AdfgvxRadio, 0);
    m_ui->MethodButtons->setId(m_ui->AdfgxRadio, 1);
    m_ui->DirectionButtons->setId(m_ui->AtoZRadio, 0);
    m_ui->DirectionButtons->setId(m_ui->ZtoARadio, 1);
    m_squareCanvas = BoardCanvas::squareBoard(m_decoding.boards(), m_ui->SquareGroup, squareLook);
    m_ui->SquareLayout->addWidget(m_squareCanvas);
    // The board grows with a message of more than 25 rows; those rows scroll into view.
    auto *boardView = new QScrollArea(m_ui->BoardGroup);
    boardView->setObjectName(QStringLiteral("BoardScroll"));
    boardView->setFrameShape(QFrame::NoFrame);
    boardView->setFocusPolicy(Qt::NoFocus);
    boardView->setWidgetResizable(true);
    boardView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_boardCanvas = BoardCanvas::transpositionBoard(m_decoding.boards(), boardView, boardLook);
    boardView->setWidget(m_boardCanvas);
    boardView->setMinimumSize(m_boardCanvas->storedSize() + QSize(boardView->style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0));
    m_ui->BoardLayout->addWidget(boardView);
    setTabOrder(m_ui->CloseButton, m_boardCanvas);
    setTabOrder(m_boardCanvas, m_squareCanvas);
    setTabOrder(m_squareCanvas, m_ui->SymbolTextMemo);
    // Typed keywords pass the workbench's key filter; pasted ones are taken as they are.
    TypedKeyFilter::install(m_ui->SubstitutionKeywordEdit, [](QObject *, char &key) { key = filterKeywordKey(key); });
    TypedKeyFilter::install(m_ui->TranspositionKeywordEdit, [this](QObject *, char &key) {
        const QLineEdit *field = m_ui->TranspositionKeywordEdit;
        key = filterTranspositionKey(key, toWindows1252(field->text().left(field->cursorPosition())));
    });
    connectControls();
    restart();
}

DecipherWindow::~DecipherWindow() = default;

Method DecipherWindow::method() const
{
    return methodOf(m_ui->MethodButtons);
}

FillDirection DecipherWindow::fillDirection() const
{
    return fillDirectionOf(m_ui->DirectionButtons);
}

void DecipherWindow::connectControls()
{
    connect(m_ui->CheckButton, &QPushButton::clicked, this, &DecipherWindow::checkCiphertext);
    connect(m_ui->SquareButton, &QPushButton::clicked, this, &DecipherWindow::generateSquare);
    connect(m_ui->ColumnsButton, &QPushButton::clicked, this, &DecipherWindow::determineColumns);
    connect(m_ui->NextColumnButton, &QPushButton::clicked, this, &DecipherWindow::insertNextColumn);
    connect(m_ui->AllColumnsButton, &QPushButton::clicked, this, &DecipherWindow::insertAllColumns);
    connect(m_ui->ReadRowsButton, &QPushButton::clicked, this, &DecipherWindow::readRows);
    connect(m_ui->PairsButton, &QPushButton::clicked, this, &DecipherWindow::translatePairs);
    connect(m_ui->AllStepsButton, &QPushButton::clicked, this, &DecipherWindow::decipherAll);
    connect(m_ui->RestartButton, &QPushButton::clicked, this, &DecipherWindow::restart);
    connect(m_ui->RepairButton, &QPushButton::clicked, this, &DecipherWindow::findDamage);
    connect(m_ui->ActionArchive, &QAction::triggered, this, [this] {
        if (m_archiveOpener)
            m_archiveOpener();
    });
    connect(m_ui->CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->ActionClose, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->ActionOpen, &QAction::triggered, this, &DecipherWindow::openCiphertextFromDialog);
    connect(m_ui->ActionPrint, &QAction::triggered, this, &DecipherWindow::printWorksheet);
    connect(m_ui->ActionSavePdf, &QAction::triggered, this, &DecipherWindow::saveWorksheetPdf);
    // Results always follow from the inputs on screen: a changed input starts over.
    const auto inputChanged = [this] {
        if (!m_handingOver)
            restart();
    };
    connect(m_ui->CiphertextMemo, &QPlainTextEdit::textChanged, this, inputChanged);
    connect(m_ui->SubstitutionKeywordEdit, &QLineEdit::textChanged, this, inputChanged);
    connect(m_ui->TranspositionKeywordEdit, &QLineEdit::textChanged, this, inputChanged);
    connect(m_ui->MethodButtons, &QButtonGroup::idToggled, this, [inputChanged](int, bool on) { if (on) inputChanged(); });
    connect(m_ui->DirectionButtons, &QButtonGroup::idToggled, this, [inputChanged](int, bool on) { if (on) inputChanged(); });
}

void DecipherWindow::placeOnScreen()
{
    const QRect free = screen()->availableGeometry();
    // The frame a window manager adds, where none has been drawn yet.
    const QSize frame = frameGeometry().size() - size() == QSize(0, 0) ? QSize(16, 38) : frameGeometry().size() - size();
    const QSize inner = QSize(1330, 680).boundedTo(free.size() - frame);
    resize(inner);
    const QSize outer = inner + frame;
    move(free.left() + std::max(0, (free.width() - outer.width()) / 2),
         free.top() + std::max(0, (free.height() - outer.height()) / 2));
}

// Whether the fields show these inputs; by its symbols alone, the ciphertext may differ in case,
// blanks, groups and line breaks and still say the same.
bool DecipherWindow::shows(const DecipherHandOver &inputs, bool symbolsAlone) const
{
    const QString ciphertext = m_ui->CiphertextMemo->toPlainText();
    const bool sameCiphertext = symbolsAlone ? symbolsOnly(ciphertext) == symbolsOnly(inputs.ciphertext)
                                             : ciphertext == inputs.ciphertext;
    return sameCiphertext && m_ui->SubstitutionKeywordEdit->text() == inputs.substitutionKeyword
        && m_ui->TranspositionKeywordEdit->text() == inputs.transpositionKeyword && method() == inputs.method
        && fillDirection() == inputs.direction;
}

bool DecipherWindow::wouldLoseInput(const DecipherHandOver &next) const
{
    if (!m_handed || shows(next, false))
        return false;
    const bool emptiesCiphertext = symbolsOnly(next.ciphertext).isEmpty() && !symbolsOnly(ciphertextOnScreen()).isEmpty();
    return !shows(*m_handed, false) || emptiesCiphertext;
}

void DecipherWindow::handOver(const DecipherHandOver &handed)
{
    m_handingOver = true;
    replaceUndoably(m_ui->CiphertextMemo, handed.ciphertext);
    replaceUndoably(m_ui->SubstitutionKeywordEdit, handed.substitutionKeyword);
    replaceUndoably(m_ui->TranspositionKeywordEdit, handed.transpositionKeyword);
    (handed.method == Method::Adfgvx ? m_ui->AdfgvxRadio : m_ui->AdfgxRadio)->setChecked(true);
    (handed.direction == FillDirection::AtoZ ? m_ui->AtoZRadio : m_ui->ZtoARadio)->setChecked(true);
    m_handingOver = false;
    m_handed = handed;
    restart();
    m_ui->CheckButton->setFocus(Qt::OtherFocusReason);
}

// Which step may run is the decoding's; the buttons show it.
void DecipherWindow::showSteps()
{
    using Step = DecodingModel::Step;
    const std::pair<QPushButton *, Step> steps[] = {{m_ui->CheckButton, Step::Check},           {m_ui->SquareButton, Step::Square},
                                                     {m_ui->ColumnsButton, Step::Columns},       {m_ui->NextColumnButton, Step::NextColumn},
                                                     {m_ui->AllColumnsButton, Step::AllColumns}, {m_ui->ReadRowsButton, Step::ReadRows},
                                                     {m_ui->PairsButton, Step::Pairs}};
    for (const auto &[button, step] : steps)
        button->setEnabled(m_decoding.mayRun(step));
}

// A step's refusal in the words of its message; true when it ran.
bool DecipherWindow::accepted(const DecodingModel::Refusal &refusal)
{
    showSteps();
    if (DecodingModel::ran(refusal))
        return true;
    const Method m = method();
    QString why;
    if (const auto *c = std::get_if<DecodingModel::CiphertextRefused>(&refusal))
        why = messages::ciphertextRefusal(ciphertextOnScreen(), c->checked, m);
    else if (const auto *g = std::get_if<DecodingModel::UnclosedGroup>(&refusal))
        why = messages::unclosedGroup(g->position);
    else if (const auto *t = std::get_if<DecodingModel::TableRefused>(&refusal))
        why = messages::tableRefusal(t->table, m);
    else if (const auto *r = std::get_if<DecodingModel::RanksRefused>(&refusal))
        why = messages::ranksRefusal(r->ranks, transposition::MaxColumns);
    else if (std::holds_alternative<DecodingModel::UnusableSubstitutionKeyword>(refusal))
        why = messages::unusableSubstitutionKeyword(m);
    else if (std::holds_alternative<DecodingModel::UnshowableKeyword>(refusal))
        why = messages::transpositionKeywordRefusal(m_ui->TranspositionKeywordEdit->text(), 0, m, messages::Side::Decipher);
    else if (const auto *l = std::get_if<DecodingModel::Loading>(&refusal))
        why = messages::loadingRefusal(l->refusal, l->width, l->length, m, messages::Side::Decipher);
    if (!why.isEmpty())
        refuse(why);
    return false;
}

void DecipherWindow::refuse(const QString &why)
{
    messages::show(this, why);
}

// The explanation is shown, and a screen reader finds it as the description of "Erläuterung".
void DecipherWindow::explain(std::function<QString()> text)
{
    m_wordings.write(m_ui->StepInfo, [this, text] {
        const QString shown = text();
        m_ui->StepInfo->setText(shown);
        m_ui->StepInfo->setAccessibleDescription(shown);
    });
}

void DecipherWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslateStoredForm(this);
        m_wordings.rewriteAll();
    }
    QMainWindow::changeEvent(event);
}

QString DecipherWindow::ciphertextOnScreen() const
{
    return blankedInvisibles(m_ui->CiphertextMemo->toPlainText());
}

void DecipherWindow::restart()
{
    const StepFocus focus(m_ui->CheckButton, m_ui->RestartButton);
    const Method m = method();
    m_decoding = DecodingModel(m, fillDirection());
    m_squareCanvas->attach();
    m_boardCanvas->attach();
    m_wordings.write(m_ui->SquareGroup, [this, m] { m_ui->SquareGroup->setTitle(tr("%1-Quadrat").arg(methodName(m))); });

    m_wordings.write(m_ui->SymbolCountLabel, [this] { m_ui->SymbolCountLabel->clear(); });
    m_ui->SymbolTextMemo->clear();
    m_ui->PlaintextMemo->clear();
    m_wordings.write(m_ui->CheckEdit, [this] {
        m_ui->CheckEdit->clear();
        m_ui->CheckEdit->setToolTip({});
    });
    showSteps();
    explain(steptexts::introduction);
}

bool DecipherWindow::checkCiphertext()
{
    const StepFocus focus(m_ui->SquareButton);
    if (!accepted(m_decoding.check(toWindows1252(ciphertextOnScreen()))))
        return false;
    const std::size_t symbols = m_decoding.state().Symbols.size();
    m_wordings.write(m_ui->SymbolCountLabel, [this, symbols] { m_ui->SymbolCountLabel->setText(tr("%n Symbole", nullptr, int(symbols))); });
    explain([symbols, read = m_decoding.transcription()] {
        QStringList text{steptexts::checked(symbols)};
        if (const QString notes = messages::transcriptionNotes(read); !notes.isEmpty())
            text << notes;
        if (symbols % 2 != 0)
            text << messages::oddSymbolCount(symbols) << DecipherWindow::tr("„Fehlstellen suchen“ probiert, wo.");
        return text.join(QLatin1Char(' '));
    });
    return true;
}

bool DecipherWindow::generateSquare()
{
    const StepFocus focus(m_ui->ColumnsButton);
    if (!accepted(m_decoding.makeSquare(toWindows1252(m_ui->SubstitutionKeywordEdit->text()))))
        return false;
    const KeyedAlphabet &keyed = m_decoding.keyed();
    if (m_decoding.squareIsTable()) {
        explain([unknown = periodkeys::unknownCells(keyed.alphabet)] { return steptexts::squareTable(unknown); });
        return true;
    }
    explain([keywordPart = fromWindows1252(keyed.keywordPart()), rest = fromWindows1252(keyed.restPart())] {
        return steptexts::square(keywordPart, rest);
    });
    return true;
}

bool DecipherWindow::determineColumns()
{
    const StepFocus focus(m_ui->NextColumnButton);
    const QString text = m_ui->TranspositionKeywordEdit->text();
    if (!accepted(m_decoding.planColumns(toWindows1252(text))))
        return false;
    explain([keyword = text.normalized(QString::NormalizationForm_C), plan = m_decoding.state().Plan,
             symbols = m_decoding.state().Symbols.size(), ranks = !m_decoding.ranks().empty()] {
        return steptexts::columns(keyword, plan, symbols, ranks);
    });
    return true;
}

bool DecipherWindow::insertNextColumn()
{
    const StepFocus focus(m_ui->ReadRowsButton);
    if (!accepted(m_decoding.insertNextColumn()))
        return false;
    const int column = m_decoding.lastColumn();
    const std::size_t place = m_decoding.lastPlace();
    const DecipherState &state = m_decoding.state();
    explain([column, key = fromWindows1252(m_decoding.boards().KeyLetterLabels.caption(std::size_t(column))), place,
             written = fromWindows1252(decipher::symbolsOfColumn(state.Plan, state.Symbols, place))] {
        return steptexts::column(column, key, place, written);
    });
    return true;
}

bool DecipherWindow::insertAllColumns()
{
    const StepFocus focus(m_ui->ReadRowsButton);
    if (!accepted(m_decoding.insertAllColumns()))
        return false;
    explain([columns = m_decoding.state().Plan.order.size()] { return steptexts::allColumns(columns); });
    return true;
}

bool DecipherWindow::readRows()
{
    const StepFocus focus(m_ui->PairsButton);
    if (!accepted(m_decoding.readRows()))
        return false;
    const std::string &rows = m_decoding.state().RowSymbols;
    m_ui->SymbolTextMemo->setPlainText(fromWindows1252(groupedForm(rows, 2)));
    explain([pairs = rows.size() / 2] { return steptexts::rows(pairs); });
    return true;
}

bool DecipherWindow::translatePairs()
{
    const StepFocus focus(m_ui->PlaintextMemo);
    if (!accepted(m_decoding.translatePairs()))
        return false;
    const std::string &plaintext = m_decoding.plaintext();
    m_ui->PlaintextMemo->setPlainText(fromWindows1252(plaintext));
    m_wordings.write(m_ui->CheckEdit, [this] {
        const QString check = kontrolle();
        setFieldText(m_ui->CheckEdit, check);
        m_ui->CheckEdit->setToolTip(check);
    });
    // Say when a message under keys of 1918 does not read, and where to go on.
    explain([letters = plaintext.size(), m = method(), reads = !m_decoding.mayNeedRepair()] {
        return reads ? steptexts::pairs(letters, m) : steptexts::pairs(letters, m) + QLatin1Char(' ') + steptexts::notReading();
    });
    return true;
}

void DecipherWindow::decipherAll()
{
    restart();
    const bool done = checkCiphertext() && generateSquare() && determineColumns() && insertAllColumns() && readRows()
        && translatePairs();
    if (done)
        m_ui->PlaintextMemo->setFocus(Qt::TabFocusReason);
}

void DecipherWindow::findDamage()
{
    // The keys are read in a decoding of their own: the one shown stays as it is until a reading
    // is taken, and closing the dialog leaves it so.
    DecodingModel keys(method(), fillDirection());
    if (!accepted(keys.throughColumns(toWindows1252(ciphertextOnScreen()), toWindows1252(m_ui->SubstitutionKeywordEdit->text()),
                                      toWindows1252(m_ui->TranspositionKeywordEdit->text()))))
        return;
    RepairDialog::Inputs inputs{keys.transcription(), keys.state().Plan.order, keys.squareCells(), method(), Language::German, {}};
    // A message of the archive as it came: its heading says how many symbols were sent.
    if (m_handed && shows(*m_handed, true))
        inputs.announced = m_handed->announced;
    auto *dialog = new RepairDialog(std::move(inputs), this);
    connect(dialog, &RepairDialog::taken, this, [this](const QString &ciphertext) {
        replaceUndoably(m_ui->CiphertextMemo, ciphertext);
        decipherAll();
    });
    dialog->open();
}

QString DecipherWindow::kontrolle() const
{
    if (!m_handed || !m_handed->substitutedText || !shows(*m_handed, true))
        return {};
    const std::string &expected = *m_handed->substitutedText;
    const std::size_t at = m_decoding.firstDifference(expected);
    if (at == std::string::npos)
        return DecipherWindow::tr("Stimmt mit dem Eingabetext überein.");
    const auto fragment = [at](const std::string &s) {
        return fromWindows1252(std::string_view(s).substr(std::min(at, s.size()), 12));
    };
    return DecipherWindow::tr("Weicht ab Zeichen %1 ab: „%2“ statt „%3“")
        .arg(at + 1)
        .arg(fragment(m_decoding.plaintext()), fragment(expected));
}

void DecipherWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (enterPressesFocusedButton(event))
        return;
    QMainWindow::keyPressEvent(event);
}
