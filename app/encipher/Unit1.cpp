#include "app/encipher/Unit1.h"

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
{
    setupUi(this);
    move(229, 0);
    setWindowIcon(QIcon(QStringLiteral(":/app/icons/icon-32.png")));
    applyStoredLayoutExtras(this);
    createStatusPanels(StatusBar1);
    // The menu bar sits above the stored client area, which keeps every pixel: the window grows.
    resize(width(), height() + MenuBar->sizeHint().height());
    MenuBar->insertMenu(MenuHelp->menuAction(), language::makeMenu(this, language::MenuTitle::Workbench));
    prepareMenuBar(MenuBar);
    scrollClientArea(this);
    fitIntoScreen(this, screen()->availableGeometry());
    setAcceptDrops(true);
    MenuRecent->setEnabled(!RecentFiles::list().isEmpty());
    RadioGroup2Items->setId(RadioGroup2Item0, 0);
    RadioGroup2Items->setId(RadioGroup2Item1, 1);
    RadioGroup3Items->setId(RadioGroup3Item0, 0);
    RadioGroup3Items->setId(RadioGroup3Item1, 1);
    fillPresets(ComboBox1, ComboBox2);
    // The edit part has the focus in a keyword box, so it carries the box's name.
    for (QComboBox *box : {ComboBox1, ComboBox2})
        box->lineEdit()->setAccessibleName(box->accessibleName());
    connectHandlers();
    FormCreate(this);
    setFilePath({}); // untitled, and nothing changed yet
    Button1->setFocus();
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
    retranslateUi(this);
    retranslateStoredForm(this);
    retranslateStatusPanels(StatusBar1);
    for (int value = 1; value < 10; value += 2)
        setPanel(value, statusPanel(StatusBar1, value)->text());
    showMethodCaptions();
    showControls(); // the view buttons' captions
    for (QComboBox *box : {ComboBox1, ComboBox2})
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
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(Button3); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(Button4); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(Button5); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(Button6); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(Button7); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(BitBtn4); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn5); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(BitBtn7); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(BitBtn6); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(BitBtn8); });
    connect(ActionOpen, &QAction::triggered, this, &TForm1::openFileFromDialog);
    connect(ActionSave, &QAction::triggered, this, &TForm1::save);
    connect(ActionSaveAs, &QAction::triggered, this, &TForm1::saveAs);
    connect(MenuRecent, &QMenu::aboutToShow, this, &TForm1::fillRecentMenu);
    connect(ActionPrint, &QAction::triggered, this, &TForm1::printWorksheet);
    connect(ActionSavePdf, &QAction::triggered, this, &TForm1::saveWorksheetPdf);
    connect(ActionExercises, &QAction::triggered, this, &TForm1::makeExerciseSheets);
    connect(ActionQuit, &QAction::triggered, this, &QWidget::close);
    connect(ActionDecipher, &QAction::triggered, this, &TForm1::openDecoder);
    connect(ActionAnalysis, &QAction::triggered, this, &TForm1::openAnalysis);
    connect(ActionGuide, &QAction::triggered, this, &TForm1::showGuide);
    connect(ActionAbout, &QAction::triggered, this, &TForm1::showAbout);
    // A radio group reports a new selection, by the user or by a handler.
    connect(RadioGroup2Items, &QButtonGroup::idToggled, this, [this](int, bool on) { if (on) RadioGroup2Click(RadioGroup2); });
    connect(RadioGroup3Items, &QButtonGroup::idToggled, this, [this](int, bool on) { if (on) RadioGroup3Click(RadioGroup3); });
    // A change of the transposition box by the user: typing or picking from its list.
    connect(ComboBox2->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox2Change(ComboBox2); });
    connect(ComboBox2, &QComboBox::textActivated, this, [this] { ComboBox2Change(ComboBox2); });
    // Leaving the box or pressing Enter in it is no pick from the list, though the box would
    // report one whenever its text equals a preset.
    disconnect(ComboBox2->lineEdit(), &QLineEdit::editingFinished, ComboBox2, nullptr);
    // An edit field reports every change of its text, also one made by a handler.
    connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(Edit5); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(Edit6); });
    connect(Edit10, &QLineEdit::textChanged, this, [this] { Edit10Change(Edit10); });
    // What the user types into the texts the file keeps is a change of the work; the steps and
    // switches are the pass's own.
    for (QPlainTextEdit *memo : {Memo1, Memo2, Memo3})
        connect(memo, &QPlainTextEdit::textChanged, this, &TForm1::passChanged);
    for (QComboBox *box : {ComboBox1, ComboBox2})
        connect(box, &QComboBox::editTextChanged, this, &TForm1::passChanged);
    TypedKeyFilter::install(ComboBox1, [this](QObject *box, char &key) { ComboBox1KeyPress(box, key); });
    TypedKeyFilter::install(ComboBox2, [this](QObject *box, char &key) { ComboBox2KeyPress(box, key); });
}

void TForm1::FormCreate(QObject *)
{
    const auto clock = std::chrono::system_clock::now().time_since_epoch().count();
    m_pass = PassModel(static_cast<std::uint32_t>(clock));
    // Both boards are tables a screen reader can walk, each a tab stop where its group box stands.
    BoardCanvas *square = BoardCanvas::squareBoard(m_pass.boards(), GroupBox5);
    BoardCanvas *grid = BoardCanvas::transpositionBoard(m_pass.boards(), GroupBox2);
    setTabOrder(ComboBox1, square);
    setTabOrder(square, BitBtn5);
    setTabOrder(Edit6, grid);
    setTabOrder(grid, Memo2);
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
            if (BitBtn4->isEnabled())
                BitBtn4->click();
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
    for (QPushButton *button : {BitBtn5, BitBtn7, BitBtn6, BitBtn8})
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
    setFieldText(Edit6, ComboBox2->currentText());
}

void TForm1::Edit6Change(QObject *)
{
    setBoxText(ComboBox2, Edit6->text());
}

void TForm1::Edit10Change(QObject *)
{
    setBoxText(ComboBox1, Edit10->text());
}

void TForm1::Edit5Change(QObject *)
{
    setFieldText(Edit2, QString::number(Edit5->text().size()));
}

void TForm1::BitBtn4Click(QObject *)
{
    showOutcome(m_pass.clearTexts());
}

// ---- shared helpers ----

void TForm1::setPanel(int index, const QString &text)
{
    QLabel *panel = statusPanel(StatusBar1, index);
    panel->setText(text);
    // A value is read with its caption: "Länge Eingabetext: 24".
    const QString caption = statusPanel(StatusBar1, index - 1)->text();
    panel->setAccessibleName(text.isEmpty() ? caption : caption + QLatin1Char(' ') + text);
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
