#include "app/decipher/DecipherWindow.h"

#include "app/decipher/StepTexts.h"
#include "app/widgets/BoardCanvas.h"
#include "app/widgets/FieldText.h"
#include "app/widgets/FormSetup.h"
#include "app/widgets/Language.h"
#include "app/widgets/Messages.h"
#include "app/widgets/ModeSwitch.h"
#include "app/widgets/StepFocus.h"
#include "app/widgets/TextCodec.h"
#include "app/widgets/TypedKeyFilter.h"
#include "cipher/Grouping.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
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
    char fill = 0;
    m_boards = Boards::create(fill, [](int) { return 0; });
    m_squareCanvas = BoardCanvas::squareBoard(m_boards, SquareGroup, squareLook);
    SquareLayout->addWidget(m_squareCanvas);
    m_boardCanvas = BoardCanvas::transpositionBoard(m_boards, BoardGroup, boardLook);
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

void DecipherWindow::enableOnly(std::initializer_list<QPushButton *> steps)
{
    for (QPushButton *b : {CheckButton, SquareButton, ColumnsButton, NextColumnButton, AllColumnsButton,
                           ReadRowsButton, PairsButton})
        b->setEnabled(std::find(steps.begin(), steps.end(), b) != steps.end());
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
    m_state = DecipherState();
    char fill = 0;
    m_boards = Boards::create(fill, [](int) { return 0; });
    for (int column = 0; column < Boards::GridSide; ++column)
        m_boards.KeyLetterLabels.setCaption(column, "");
    for (std::size_t cell = 0; cell < m_boards.GridCells.size(); ++cell)
        m_boards.GridCells.setFontColor(cell, clNumberGrey);
    const Method m = method();
    square::showLayout(m_boards.SquareCells, m_boards.SquareRowHeads, m_boards.SquareColumnHeads, m);
    square::plainFill(m_boards.SquareCells, m, fillDirection(), fill);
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
    enableOnly({CheckButton});
    explain(steptexts::introduction);
}

bool DecipherWindow::checkCiphertext()
{
    const StepFocus focus(SquareButton);
    const QString raw = ciphertextOnScreen();
    const Method m = method();
    const decipher::CheckedCiphertext checked = decipher::checkCiphertext(toWindows1252(raw), m);
    if (checked.refusal != decipher::CiphertextRefusal::None) {
        refuse(messages::ciphertextRefusal(raw, checked, m));
        return false;
    }
    m_state.Symbols = checked.symbols;
    const std::size_t symbols = checked.symbols.size();
    m_wordings.write(SymbolCountLabel, [this, symbols] { SymbolCountLabel->setText(tr("%1 Symbole").arg(symbols)); });
    enableOnly({SquareButton});
    explain([symbols] { return steptexts::checked(symbols); });
    return true;
}

bool DecipherWindow::generateSquare()
{
    const StepFocus focus(ColumnsButton);
    const Method m = method();
    const FillDirection direction = fillDirection();
    const CleanedKeyword keyword = cleanKeyword(toWindows1252(SubstitutionKeywordEdit->text()), m);
    if (keyword.text.empty()) {
        refuse(messages::unusableSubstitutionKeyword(m));
        return false;
    }
    char fill = 0;
    square::plainFill(m_boards.SquareCells, m, direction, fill);
    const KeyedAlphabet keyed = keyedAlphabet(keyword.text, m, direction);
    writeKeyedSquare(m_boards.SquareCells, keyed, m);
    enableOnly({ColumnsButton});
    explain([keywordPart = fromWindows1252(keyed.keywordPart()), rest = fromWindows1252(keyed.restPart())] {
        return steptexts::square(keywordPart, rest);
    });
    return true;
}

bool DecipherWindow::determineColumns()
{
    const StepFocus focus(NextColumnButton);
    const QString text = TranspositionKeywordEdit->text();
    if (const QString why = messages::transpositionKeywordRefusal(text, m_state.Symbols.size(), method(), messages::Side::Decipher); !why.isEmpty()) {
        refuse(why);
        return false;
    }
    const std::string keyword = toWindows1252(text);
    m_state.Plan = decipher::planColumns(keyword, m_state.Symbols.size());
    m_state.NextColumn = 0;
    decipher::markColumns(m_boards, keyword, m_state.Plan);
    enableOnly({NextColumnButton, AllColumnsButton});
    explain([keyword = text.normalized(QString::NormalizationForm_C), plan = m_state.Plan, symbols = m_state.Symbols.size()] {
        return steptexts::columns(keyword, plan, symbols);
    });
    return true;
}

bool DecipherWindow::insertNextColumn()
{
    const StepFocus focus(ReadRowsButton);
    if (m_state.allColumnsWritten())
        return false;
    const std::size_t place = m_state.NextColumn++;
    const int column = m_state.Plan.order[place];
    const std::string_view symbols = decipher::symbolsOfColumn(m_state.Plan, m_state.Symbols, place);
    decipher::fillColumn(m_boards, column, symbols);
    if (m_state.allColumnsWritten()) {
        decipher::clearHighlight(m_boards);
        enableOnly({ReadRowsButton});
    }
    explain([column, key = fromWindows1252(m_boards.KeyLetterLabels.caption(std::size_t(column))), place,
             written = fromWindows1252(symbols)] { return steptexts::column(column, key, place, written); });
    return true;
}

bool DecipherWindow::insertAllColumns()
{
    const StepFocus focus(ReadRowsButton);
    while (!m_state.allColumnsWritten())
        insertNextColumn();
    explain([columns = m_state.Plan.order.size()] { return steptexts::allColumns(columns); });
    return true;
}

bool DecipherWindow::readRows()
{
    const StepFocus focus(PairsButton);
    m_state.RowSymbols = decipher::readRows(m_boards);
    SymbolTextMemo->setPlainText(fromWindows1252(groupedForm(m_state.RowSymbols, 2)));
    enableOnly({PairsButton});
    explain([pairs = m_state.RowSymbols.size() / 2] { return steptexts::rows(pairs); });
    return true;
}

bool DecipherWindow::translatePairs()
{
    const StepFocus focus(PlaintextMemo);
    const decipher::Lookup lookup = decipher::lookUpPairs(m_state.RowSymbols, m_boards.SquareCells, method());
    PlaintextMemo->setPlainText(fromWindows1252(lookup.text));
    m_wordings.write(CheckEdit, [this, plaintext = lookup.text] {
        const QString check = kontrolle(plaintext);
        setFieldText(CheckEdit, check);
        CheckEdit->setToolTip(check);
    });
    enableOnly({});
    explain([letters = lookup.text.size(), m = method()] { return steptexts::pairs(letters, m); });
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
