#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/encipher/Presets.h"
#include "app/encipher/ScreenFit.h"
#include "app/widgets/BoardCanvas.h"
#include "app/widgets/FieldText.h"
#include "app/widgets/FormSetup.h"
#include "app/support/Language.h"
#include "app/widgets/LanguageMenu.h"
#include "app/support/RecentFiles.h"
#include "app/widgets/ModeSwitch.h"
#include "app/widgets/StepFocus.h"
#include "app/support/TextCodec.h"
#include "app/widgets/TypedKeyFilter.h"
#include "workbench/KeywordKeyFilter.h"

#include <QKeyEvent>
#include <QScreen>

#include <chrono>

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TForm1>())
{
    m_ui->setupUi(this);
    move(229, 0);
    setWindowIcon(QIcon(QStringLiteral(":/app/icons/icon-32.png")));
    applyStoredLayoutExtras(this);
    // A button the stored layout cuts off (BitBtn2, under the lower edge of "Programmsteuerung")
    // shows only its top line: the keyboard does not stop where nothing can be seen.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        if (const QWidget *area = button->parentWidget(); area && !area->rect().contains(button->geometry()))
            button->setFocusPolicy(Qt::NoFocus);
    createStatusPanels(m_ui->StatusBar1);
    // The menu bar sits above the stored client area, which keeps every pixel: the window grows.
    resize(width(), height() + m_ui->MenuBar->sizeHint().height());
    m_ui->MenuBar->insertMenu(m_ui->MenuHelp->menuAction(), language::makeMenu(this, language::MenuTitle::Workbench));
    prepareMenuBar(m_ui->MenuBar);
    scrollClientArea(this);
    fitIntoScreen(this, screen()->availableGeometry());
    setAcceptDrops(true);
    m_ui->MenuRecent->setEnabled(!RecentFiles::list().isEmpty());
    m_ui->RadioGroup2Items->setId(m_ui->RadioGroup2Item0, 0);
    m_ui->RadioGroup2Items->setId(m_ui->RadioGroup2Item1, 1);
    m_ui->RadioGroup3Items->setId(m_ui->RadioGroup3Item0, 0);
    m_ui->RadioGroup3Items->setId(m_ui->RadioGroup3Item1, 1);
    fillPresets(m_ui->ComboBox1, m_ui->ComboBox2);
    // The edit part has the focus in a keyword box, so it carries the box's name.
    for (QComboBox *box : {m_ui->ComboBox1, m_ui->ComboBox2})
        box->lineEdit()->setAccessibleName(box->accessibleName());
    connectHandlers();
    FormCreate(this);
    typedAllAnew(); // what the stored layout put there
    setFilePath({}); // untitled, and nothing changed yet
    m_ui->Button1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

// The stored captions in the interface language; what the steps wrote stays, in the new language
// where it is a caption.
void TForm1::retranslate()
{
    m_ui->retranslateUi(this);
    retranslateStoredForm(this);
    retranslateStatusPanels(m_ui->StatusBar1);
    for (int value = 1; value < 10; value += 2)
        setPanel(value, statusPanel(m_ui->StatusBar1, value)->text());
    showMethodCaptions();
    showControls(); // the view buttons' captions
    for (QComboBox *box : {m_ui->ComboBox1, m_ui->ComboBox2})
        box->lineEdit()->setAccessibleName(box->accessibleName());
}

Method TForm1::method() const
{
    return m_pass.method();
}

FillDirection TForm1::fillDirection() const
{
    return m_pass.direction();
}

void TForm1::connectHandlers()
{
    connect(m_ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(m_ui->Button1); });
    connect(m_ui->Button3, &QPushButton::clicked, this, [this] { Button3Click(m_ui->Button3); });
    connect(m_ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(m_ui->Button2); });
    connect(m_ui->Button4, &QPushButton::clicked, this, [this] { Button4Click(m_ui->Button4); });
    connect(m_ui->Button5, &QPushButton::clicked, this, [this] { Button5Click(m_ui->Button5); });
    connect(m_ui->Button6, &QPushButton::clicked, this, [this] { Button6Click(m_ui->Button6); });
    connect(m_ui->Button7, &QPushButton::clicked, this, [this] { Button7Click(m_ui->Button7); });
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(m_ui->BitBtn1); });
    connect(m_ui->BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(m_ui->BitBtn4); });
    connect(m_ui->BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(m_ui->BitBtn5); });
    connect(m_ui->BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(m_ui->BitBtn7); });
    connect(m_ui->BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(m_ui->BitBtn6); });
    connect(m_ui->BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(m_ui->BitBtn8); });
    connect(m_ui->ActionOpen, &QAction::triggered, this, &TForm1::openFileFromDialog);
    connect(m_ui->ActionSave, &QAction::triggered, this, &TForm1::save);
    connect(m_ui->ActionSaveAs, &QAction::triggered, this, &TForm1::saveAs);
    connect(m_ui->MenuRecent, &QMenu::aboutToShow, this, &TForm1::fillRecentMenu);
    connect(m_ui->ActionPrint, &QAction::triggered, this, &TForm1::printWorksheet);
    connect(m_ui->ActionSavePdf, &QAction::triggered, this, &TForm1::saveWorksheetPdf);
    connect(m_ui->ActionExercises, &QAction::triggered, this, &TForm1::makeExerciseSheets);
    connect(m_ui->ActionCheckAnswer, &QAction::triggered, this, &TForm1::checkExerciseAnswer);
    connect(m_ui->ActionQuit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->ActionDecipher, &QAction::triggered, this, &TForm1::openDecoder);
    connect(m_ui->ActionAnalysis, &QAction::triggered, this, &TForm1::openAnalysis);
    connect(m_ui->ActionGuide, &QAction::triggered, this, &TForm1::showGuide);
    connect(m_ui->ActionArchive, &QAction::triggered, this, &TForm1::openArchive);
    connect(m_ui->ActionAbout, &QAction::triggered, this, &TForm1::showAbout);
    // A radio group reports a new selection, by the user or by a handler.
    connect(m_ui->RadioGroup2Items, &QButtonGroup::idToggled, this, [this](int, bool on) { if (on) RadioGroup2Click(m_ui->RadioGroup2); });
    connect(m_ui->RadioGroup3Items, &QButtonGroup::idToggled, this, [this](int, bool on) { if (on) RadioGroup3Click(m_ui->RadioGroup3); });
    // A change of the transposition box by the user: typing or picking from its list.
    connect(m_ui->ComboBox2->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox2Change(m_ui->ComboBox2); });
    connect(m_ui->ComboBox2, &QComboBox::textActivated, this, [this] { ComboBox2Change(m_ui->ComboBox2); });
    // Leaving the box or pressing Enter in it is no pick from the list, though the box would
    // report one whenever its text equals a preset.
    disconnect(m_ui->ComboBox2->lineEdit(), &QLineEdit::editingFinished, m_ui->ComboBox2, nullptr);
    // An edit field reports every change of its text, also one made by a handler.
    connect(m_ui->Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(m_ui->Edit5); });
    connect(m_ui->Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(m_ui->Edit6); });
    connect(m_ui->Edit10, &QLineEdit::textChanged, this, [this] { Edit10Change(m_ui->Edit10); });
    // What the user types into the texts the file keeps is a change of the work; the steps and
    // switches are the pass's own.
    // The pass keeps what they show, as the user left it.
    using Typed = PassModel::Typed;
    for (const auto &[memo, typed] : {std::pair{m_ui->Memo1, Typed::Input}, std::pair{m_ui->Memo3, Typed::SymbolText},
                                      std::pair{m_ui->Memo2, Typed::Ciphertext}}) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, typed = typed] { typedChanged(typed); });
        connect(memo, &QPlainTextEdit::textChanged, this, &TForm1::passChanged);
    }
    for (const auto &[box, typed] : {std::pair{m_ui->ComboBox1, Typed::SquareKeyword}, std::pair{m_ui->ComboBox2, Typed::BoardKeyword}}) {
        connect(box, &QComboBox::editTextChanged, this, [this, typed = typed] { typedChanged(typed); });
        connect(box, &QComboBox::editTextChanged, this, &TForm1::passChanged);
    }
    TypedKeyFilter::install(m_ui->ComboBox1, [this](QObject *box, char &key) { ComboBox1KeyPress(box, key); });
    TypedKeyFilter::install(m_ui->ComboBox2, [this](QObject *box, char &key) { ComboBox2KeyPress(box, key); });
}

void TForm1::FormCreate(QObject *)
{
    const auto clock = std::chrono::system_clock::now().time_since_epoch().count();
    m_pass = PassModel(static_cast<std::uint32_t>(clock));
    // Both boards are tables a screen reader can walk, each a tab stop after the step that fills it.
    BoardCanvas *square = BoardCanvas::squareBoard(m_pass.boards(), m_ui->GroupBox5);
    BoardCanvas *grid = BoardCanvas::transpositionBoard(m_pass.boards(), m_ui->GroupBox2);
    setTabOrder(m_ui->Button3, square);
    setTabOrder(square, m_ui->Edit1);
    setTabOrder(m_ui->Edit6, grid);
    setTabOrder(grid, m_ui->Memo2);
}

// ---- keyboard roles ----

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Only keys that the focused control left alone arrive here.
    QWidget *focus = focusWidget();
    const bool inMemo = qobject_cast<QPlainTextEdit *>(focus) != nullptr;
    const bool onButton = qobject_cast<QAbstractButton *>(focus) != nullptr;
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && !inMemo) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!enterPressesFocusedButton(event))
                pressDefaultButton();
            return;
        case Qt::Key_Escape:
            if (m_ui->BitBtn4->isEnabled())
                m_ui->BitBtn4->click();
            return;
        default:
            if (onButton && event->text().size() == 1 && pressAcceleratorOf(event->text()[0]))
                return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::pressDefaultButton()
{
    for (QPushButton *button : {m_ui->BitBtn5, m_ui->BitBtn7, m_ui->BitBtn6, m_ui->BitBtn8})
        if (button->isEnabled()) {
            button->click();
            return;
        }
}

// A letter alone presses the button it is the accelerator of while a button has the focus.
bool TForm1::pressAcceleratorOf(QChar letter)
{
    const QString mark = QLatin1Char('&') + letter.toLower();
    for (QPushButton *button : findChildren<QPushButton *>())
        if (button->isEnabled() && button->isVisible() && button->text().toLower().contains(mark)) {
            button->click();
            return true;
        }
    return false;
}

// ---- key filters, mirrors, clearing ----

void TForm1::ComboBox1KeyPress(QObject *, char &Key)
{
    Key = filterKeywordKey(Key);
}

void TForm1::ComboBox2KeyPress(QObject *, char &Key)
{
    Key = filterKeywordKey(Key);
}

void TForm1::ComboBox2Change(QObject *)
{
    m_pass.transpositionKeywordEdited();
    showControls();
    setFieldText(m_ui->Edit6, m_ui->ComboBox2->currentText());
}

void TForm1::Edit6Change(QObject *)
{
    setBoxText(m_ui->ComboBox2, m_ui->Edit6->text());
}

void TForm1::Edit10Change(QObject *)
{
    setBoxText(m_ui->ComboBox1, m_ui->Edit10->text());
}

void TForm1::Edit5Change(QObject *)
{
    setFieldText(m_ui->Edit2, QString::number(m_ui->Edit5->text().size()));
}

void TForm1::BitBtn4Click(QObject *)
{
    showOutcome(m_pass.clearTexts());
}

// ---- shared helpers ----

void TForm1::setPanel(int index, const QString &text)
{
    QLabel *panel = statusPanel(m_ui->StatusBar1, index);
    panel->setText(text);
    // A value is read with its caption: "Länge Eingabetext: 24".
    const QString caption = statusPanel(m_ui->StatusBar1, index - 1)->text();
    panel->setAccessibleName(text.isEmpty() ? caption : caption + QLatin1Char(' ') + text);
}

// The pass learns each typed text as it stands, as typed and as the workbench's bytes.
void TForm1::typedChanged(PassModel::Typed typed)
{
    using Typed = PassModel::Typed;
    switch (typed) {
    case Typed::Input:
    case Typed::SymbolText:
    case Typed::Ciphertext: {
        const QPlainTextEdit *memo = typed == Typed::Input ? m_ui->Memo1 : typed == Typed::SymbolText ? m_ui->Memo3 : m_ui->Memo2;
        return m_pass.setTyped(typed, {memo->toPlainText().toStdString(), memoText(memo)});
    }
    case Typed::SquareKeyword:
    case Typed::BoardKeyword: {
        const QString text = (typed == Typed::SquareKeyword ? m_ui->ComboBox1 : m_ui->ComboBox2)->currentText();
        return m_pass.setTyped(typed, {text.toStdString(), toWindows1252(text)});
    }
    case Typed::Count:
        break;
    }
}

// After the pass was replaced: it learns every text as the window shows it.
void TForm1::typedAllAnew()
{
    for (int typed = 0; typed < int(PassModel::Typed::Count); ++typed)
        typedChanged(PassModel::Typed(typed));
}

// A memo's text holds each line break as CR LF.
std::string TForm1::memoText(const QPlainTextEdit *memo)
{
    QString text = memo->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return toWindows1252(text);
}

void TForm1::setMemoText(QPlainTextEdit *memo, const std::string &text)
{
    QString shown = fromWindows1252(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    memo->setPlainText(shown);
}
