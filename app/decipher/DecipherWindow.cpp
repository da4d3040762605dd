#include "app/decipher/DecipherWindow.h"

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

#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTextCursor>

#include <algorithm>

namespace {

// The boards are never drawn smaller than this, so that the window fits a laptop screen; a larger
// window draws them larger. Their texts stay at least 9 pixels high.
constexpr BoardCanvas::Look squareLook{0.68, true, 9};
constexpr BoardCanvas::Look boardLook{0.71, true, 9};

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
{
    setupUi(this);
    applyStoredLayoutExtras(this);
    MenuBar->addMenu(language::makeMenu(this, language::MenuTitle::OtherWindow));
    prepareMenuBar(MenuBar);
    // The explanation takes the height left over and scrolls when it needs more: its wrapped lines
    // never make the window taller.
    auto *explanation = new QScrollArea(DecoderContent);
    explanation->setObjectName(QStringLiteral("StepInfoScroll"));
    explanation->setFrameShape(QFrame::NoFrame);
    explanation->setFocusPolicy(Qt::NoFocus);
    explanation->setWidgetResizable(true);
    explanation->setMinimumHeight(StepInfo->minimumHeight());
    explanation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    delete LeftColumn->replaceWidget(StepInfo, explanation);
    StepInfo->setMinimumHeight(0);
    explanation->setWidget(StepInfo);
    MethodButtons->setId(AdfgvxRadio, 0);
    MethodButtons->setId(AdfgxRadio, 1);
    DirectionButtons->setId(AtoZRadio, 0);
    DirectionButtons->setId(ZtoARadio, 1);
    m_squareCanvas = BoardCanvas::squareBoard(m_decoding.boards(), SquareGroup, squareLook);
    SquareLayout->addWidget(m_squareCanvas);
    m_boardCanvas = BoardCanvas::transpositionBoard(m_decoding.boards(), BoardGroup, boardLook);
    BoardLayout->addWidget(m_boardCanvas);
    setTabOrder(CloseButton, m_boardCanvas);
    setTabOrder(m_boardCanvas, m_squareCanvas);
    setTabOrder(m_squareCanvas, SymbolTextMemo);
    // Typed keywords pass the workbench's key filter; pasted ones are taken as they are.
    for (QLineEdit *keyword : {SubstitutionKeywordEdit, TranspositionKeywordEdit})
        TypedKeyFilter::install(keyword, [](QObject *, char &key) { key = filterKeywordKey(key); });
    connectControls();
    restart();
}

DecipherWindow::~DecipherWindow() = default;

Method DecipherWindow::method() const
{
    return methodOf(MethodButtons);
}

FillDirection DecipherWindow::fillDirection() const
{
    return fillDirectionOf(DirectionButtons);
}

void DecipherWindow::connectControls()
{
    connect(CheckButton, &QPushButton::clicked, this, &DecipherWindow::checkCiphertext);
    connect(SquareButton, &QPushButton::clicked, this, &DecipherWindow::generateSquare);
    connect(ColumnsButton, &QPushButton::clicked, this, &DecipherWindow::determineColumns);
    connect(NextColumnButton, &QPushButton::clicked, this, &DecipherWindow::insertNextColumn);
    connect(AllColumnsButton, &QPushButton::clicked, this, &DecipherWindow::insertAllColumns);
    connect(ReadRowsButton, &QPushButton::clicked, this, &DecipherWindow::readRows);
    connect(PairsButton, &QPushButton::clicked, this, &DecipherWindow::translatePairs);
    connect(AllStepsButton, &QPushButton::clicked, this, &DecipherWindow::decipherAll);
    connect(RestartButton, &QPushButton::clicked, this, &DecipherWindow::restart);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ActionClose, &QAction::triggered, this, &QWidget::close);
    connect(ActionOpen, &QAction::triggered, this, &DecipherWindow::openCiphertextFromDialog);
    connect(ActionPrint, &QAction::triggered, this, &DecipherWindow::printWorksheet);
    connect(ActionSavePdf, &QAction::triggered, this, &DecipherWindow::saveWorksheetPdf);
    // Results always follow from the inputs on screen: a changed input starts over.
    const auto inputChanged = [this] {
        if (!m_handingOver)
            restart();
    };
    connect(CiphertextMemo, &QPlainTextEdit::textChanged, this, inputChanged);
    connect(SubstitutionKeywordEdit, &QLineEdit::textChanged, this, inputChanged);
    connect(TranspositionKeywordEdit, &QLineEdit::textChanged, this, inputChanged);
    connect(MethodButtons, &QButtonGroup::idToggled, this, [inputChanged](int, bool on) { if (on) inputChanged(); });
    connect(DirectionButtons, &QButtonGroup::idToggled, this, [inputChanged](int, bool on) { if (on) inputChanged(); });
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
    const QString ciphertext = CiphertextMemo->toPlainText();
    const bool sameCiphertext = symbolsAlone ? symbolsOnly(ciphertext) == symbolsOnly(inputs.ciphertext)
                                             : ciphertext == inputs.ciphertext;
    return sameCiphertext && SubstitutionKeywordEdit->text() == inputs.substitutionKeyword
        && TranspositionKeywordEdit->text() == inputs.transpositionKeyword && method() == inputs.method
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
    replaceUndoably(CiphertextMemo, handed.ciphertext);
    replaceUndoably(SubstitutionKeywordEdit, handed.substitutionKeyword);
    replaceUndoably(TranspositionKeywordEdit, handed.transpositionKeyword);
    (handed.method == Method::Adfgvx ? AdfgvxRadio : AdfgxRadio)->setChecked(true);
    (handed.direction == FillDirection::AtoZ ? AtoZRadio : ZtoARadio)->setChecked(true);
    m_handingOver = false;
    m_handed = handed;
    restart();
    CheckButton->setFocus(Qt::OtherFocusReason);
}

// Which step may run is the decoding's; the buttons show it.
void DecipherWindow::showSteps()
{
    using Step = DecodingModel::Step;
    const std::pair<QPushButton *, Step> steps[] = {{CheckButton, Step::Check},           {SquareButton, Step::Square},
                                                     {ColumnsButton, Step::Columns},       {NextColumnButton, Step::NextColumn},
                                                     {AllColumnsButton, Step::AllColumns}, {ReadRowsButton, Step::ReadRows},
                                                     {PairsButton, Step::Pairs}};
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
    else if (std::holds_alternative<DecodingModel::UnusableSubstitutionKeyword>(refusal))
        why = messages::unusableSubstitutionKeyword(m);
    else if (std::holds_alternative<DecodingModel::UnshowableKeyword>(refusal))
        why = messages::transpositionKeywordRefusal(TranspositionKeywordEdit->text(), 0, m, messages::Side::Decipher);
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
    m_wordings.write(StepInfo, [this, text] {
        const QString shown = text();
        StepInfo->setText(shown);
        StepInfo->setAccessibleDescription(shown);
    });
}

void DecipherWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        retranslateStoredForm(this);
        m_wordings.rewriteAll();
    }
    QMainWindow::changeEvent(event);
}

QString DecipherWindow::ciphertextOnScreen() const
{
    return blankedInvisibles(CiphertextMemo->toPlainText());
}

void DecipherWindow::restart()
{
    const StepFocus focus(CheckButton, RestartButton);
    const Method m = method();
    m_decoding = DecodingModel(m, fillDirection());
    m_squareCanvas->attach();
    m_boardCanvas->attach();
    m_wordings.write(SquareGroup, [this, m] { SquareGroup->setTitle(tr("%1-Quadrat").arg(methodName(m))); });

    m_wordings.write(SymbolCountLabel, [this] { SymbolCountLabel->clear(); });
    SymbolTextMemo->clear();
    PlaintextMemo->clear();
    m_wordings.write(CheckEdit, [this] {
        CheckEdit->clear();
        CheckEdit->setToolTip({});
    });
    showSteps();
    explain(steptexts::introduction);
}

bool DecipherWindow::checkCiphertext()
{
    const StepFocus focus(SquareButton);
    if (!accepted(m_decoding.check(toWindows1252(ciphertextOnScreen()))))
        return false;
    const std::size_t symbols = m_decoding.state().Symbols.size();
    m_wordings.write(SymbolCountLabel, [this, symbols] { SymbolCountLabel->setText(tr("%1 Symbole").arg(symbols)); });
    explain([symbols] { return steptexts::checked(symbols); });
    return true;
}

bool DecipherWindow::generateSquare()
{
    const StepFocus focus(ColumnsButton);
    if (!accepted(m_decoding.makeSquare(toWindows1252(SubstitutionKeywordEdit->text()))))
        return false;
    const KeyedAlphabet &keyed = m_decoding.keyed();
    explain([keywordPart = fromWindows1252(keyed.keywordPart()), rest = fromWindows1252(keyed.restPart())] {
        return steptexts::square(keywordPart, rest);
    });
    return true;
}

bool DecipherWindow::determineColumns()
{
    const StepFocus focus(NextColumnButton);
    const QString text = TranspositionKeywordEdit->text();
    if (!accepted(m_decoding.planColumns(toWindows1252(text))))
        return false;
    explain([keyword = text.normalized(QString::NormalizationForm_C), plan = m_decoding.state().Plan,
             symbols = m_decoding.state().Symbols.size()] { return steptexts::columns(keyword, plan, symbols); });
    return true;
}

bool DecipherWindow::insertNextColumn()
{
    const StepFocus focus(ReadRowsButton);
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
    const StepFocus focus(ReadRowsButton);
    if (!accepted(m_decoding.insertAllColumns()))
        return false;
    explain([columns = m_decoding.state().Plan.order.size()] { return steptexts::allColumns(columns); });
    return true;
}

bool DecipherWindow::readRows()
{
    const StepFocus focus(PairsButton);
    if (!accepted(m_decoding.readRows()))
        return false;
    const std::string &rows = m_decoding.state().RowSymbols;
    SymbolTextMemo->setPlainText(fromWindows1252(groupedForm(rows, 2)));
    explain([pairs = rows.size() / 2] { return steptexts::rows(pairs); });
    return true;
}

bool DecipherWindow::translatePairs()
{
    const StepFocus focus(PlaintextMemo);
    if (!accepted(m_decoding.translatePairs()))
        return false;
    const std::string &plaintext = m_decoding.plaintext();
    PlaintextMemo->setPlainText(fromWindows1252(plaintext));
    m_wordings.write(CheckEdit, [this, plaintext] {
        const QString check = kontrolle(plaintext);
        setFieldText(CheckEdit, check);
        CheckEdit->setToolTip(check);
    });
    explain([letters = plaintext.size(), m = method()] { return steptexts::pairs(letters, m); });
    return true;
}

void DecipherWindow::decipherAll()
{
    restart();
    const bool done = checkCiphertext() && generateSquare() && determineColumns() && insertAllColumns() && readRows()
        && translatePairs();
    if (done)
        PlaintextMemo->setFocus(Qt::TabFocusReason);
}

QString DecipherWindow::kontrolle(const std::string &plaintext) const
{
    if (!m_handed || !m_handed->substitutedText || !shows(*m_handed, true))
        return {};
    const std::string &expected = *m_handed->substitutedText;
    if (plaintext == expected)
        return DecipherWindow::tr("Stimmt mit dem Eingabetext überein.");
    const auto differ = std::mismatch(plaintext.begin(), plaintext.end(), expected.begin(), expected.end());
    const std::size_t at = std::size_t(differ.first - plaintext.begin());
    const auto fragment = [at](const std::string &s) {
        return fromWindows1252(std::string_view(s).substr(std::min(at, s.size()), 12));
    };
    return DecipherWindow::tr("Weicht ab Zeichen %1 ab: „%2“ statt „%3“")
        .arg(at + 1)
        .arg(fragment(plaintext), fragment(expected));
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
