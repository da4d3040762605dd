#include "BoardFixture.h"
#include "Contrast.h"
#include "DecoderFixture.h"

#include "app/widgets/BoardCanvas.h"
#include "board/BoardTable.h"

#include <QRadioButton>
#include <QLineEdit>
#include <QLabel>
#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

// The decoder as pupils and teachers use it: nothing they type is lost, the keys of the pass
// arrive, messages say what happened, the keyboard and a screen reader reach everything, and
// the window and its boards stay readable at any size.
class tst_DecoderHands : public QObject {
    Q_OBJECT

private slots:
    void handOverAsksBeforeReplacingWork_data();
    void handOverAsksBeforeReplacingWork();
    void passKeysAreHandedOver();
    void kontrolleJudgesRegroupedCiphertext();
    void substitutionKeywordRefusalSaysWhy_data();
    void substitutionKeywordRefusalSaysWhy();
    void invisibleCharactersAreBlanks_data();
    void invisibleCharactersAreBlanks();
    void unseenKeyCharacterHeadsItsOwnColumn();
    void explanationsCountAsTheButtons();
    void columnHeightsExplained_data();
    void columnHeightsExplained();
    void typedKeywordsPassTheKeyFilter_data();
    void typedKeywordsPassTheKeyFilter();
    void acceleratorsAndBuddies();
    void tabRunsThroughInputsFirstAndEscapeCloses();
    void screenReaderHearsWhatHappened();
    void boardsByKeyboardAndMouse();
    void qtSpeaksGerman();
    void windowResizes();
    void boardsAreReadable();
};

namespace {

struct Pass {
    ShownForm shown;
    DecipherWindow *decoder = nullptr;
    explicit Pass(const QString &text = QStringLiteral("Treffpunkt Brücke"))
    {
        startPass(shown.form, text, "KEY", "ZEBRA");
        runSteps(shown.form, wholePass);
        decoder = openDecoder(shown.form);
    }
};

QAccessibleInterface *accessible(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

QColor onScreen(Colour colour, const QWidget *w)
{
    return colour == clBtnFace ? w->palette().color(QPalette::Button) : QColor::fromRgb(colour);
}

QChar mnemonicOf(const QString &caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
}

} // namespace

void tst_DecoderHands::handOverAsksBeforeReplacingWork_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("resetWorkbench");
    QTest::newRow("a pasted ciphertext") << "Geheimtext" << "ADFGVX XVGFDA" << false;
    QTest::newRow("another keyword") << "Substitutions-Keyword" << "ANDERS" << false;
    QTest::newRow("an empty ciphertext after Wiederholen") << "" << "" << true;
}

void tst_DecoderHands::handOverAsksBeforeReplacingWork()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, resetWorkbench);
    Pass pass;
    DecipherWindow *decoder = pass.decoder;
    const QString handedCiphertext = valueOf(decoder, "Geheimtext");
    if (!field.isEmpty()) {
        if (auto *memo = qobject_cast<QPlainTextEdit *>(named(decoder, field)))
            memo->setPlainText(typed);
        else
            named<QLineEdit>(decoder, field)->setText(typed);
    }
    if (resetWorkbench)
        resetPass(pass.shown.form);
    const QString before = valueOf(decoder, field.isEmpty() ? QStringLiteral("Geheimtext") : field);

    const auto asked = answeringQuestions(QStringLiteral("Behalten"), [&] {
        menuItem(pass.shown.form, QStringLiteral("Entschlüsseln …"))->trigger();
    });
    QVERIFY(asked && asked->contains(QStringLiteral("ersetzt")));
    QCOMPARE(valueOf(decoder, field.isEmpty() ? QStringLiteral("Geheimtext") : field), before);
    QVERIFY(decoder->isVisible());

    openDecoder(pass.shown.form, QStringLiteral("Ersetzen"));
    QCOMPARE(valueOf(decoder, "Geheimtext"), resetWorkbench ? QString() : handedCiphertext);
    if (field == QLatin1String("Geheimtext")) {
        // The replaced text comes back with Ctrl+Z.
        QWidget *memo = named(decoder, "Geheimtext");
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(valueOf(decoder, "Geheimtext"), typed);
    }
}

void tst_DecoderHands::passKeysAreHandedOver()
{
    ShownForm shown;
    startPass(shown.form, QStringLiteral("Treffpunkt"), "KEY", "ZEBRA");
    runSteps(shown.form, wholePass);
    // After the pass, the mirrors still change what the keyword boxes show.
    control<QLineEdit>(shown.form, "Edit10")->setText("VERTIPPT");
    control<QLineEdit>(shown.form, "Edit6")->setText("ANDERS");
    DecipherWindow *decoder = openDecoder(shown.form);
    QCOMPARE(valueOf(decoder, "Substitutions-Keyword"), QStringLiteral("KEY"));
    QCOMPARE(valueOf(decoder, "Transpositions-Keyword"), QStringLiteral("ZEBRA"));
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    QCOMPARE(valueOf(decoder, "Klartext"), QStringLiteral("TREFFPUNKT"));
    QCOMPARE(valueOf(decoder, "Kontrolle"), QStringLiteral("Stimmt mit dem Eingabetext überein."));
}

void tst_DecoderHands::kontrolleJudgesRegroupedCiphertext()
{
    Pass pass;
    DecipherWindow *decoder = pass.decoder;
    const QString symbols = pass.shown.form.workbench().TransText.c_str();
    QString regrouped;
    for (qsizetype i = 0; i < symbols.size(); ++i)
        regrouped += symbols[i].toLower() + QString(i % 3 == 2 ? (i % 12 == 11 ? "\r\n" : " ") : "");
    named<QPlainTextEdit>(decoder, "Geheimtext")->setPlainText(regrouped);
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    QCOMPARE(valueOf(decoder, "Kontrolle"), QStringLiteral("Stimmt mit dem Eingabetext überein."));

    // A ciphertext edited before the hand-over: the difference is told whole, in words that read right.
    QString edited = symbols;
    edited[0] = edited[0] == u'A' ? u'D' : u'A';
    control<QPlainTextEdit>(pass.shown.form, "Memo2")->setPlainText(edited);
    openDecoder(pass.shown.form, QStringLiteral("Ersetzen"));
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    const QString check = valueOf(decoder, "Kontrolle");
    QVERIFY2(check.startsWith(QStringLiteral("Weicht ab Zeichen ")) && !check.contains(QStringLiteral("ab ab")),
             qPrintable(check));
    QCOMPARE(named(decoder, "Kontrolle")->toolTip(), check);
}

void tst_DecoderHands::substitutionKeywordRefusalSaysWhy_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<QString>("says");
    QTest::newRow("small letters under ADFGX") << "das meer" << true << "Großbuchstaben A bis Z ohne J";
    QTest::newRow("signs only under ADFGVX") << "!?." << false << "Ziffern 0 bis 9";
}

void tst_DecoderHands::substitutionKeywordRefusalSaysWhy()
{
    QFETCH(QString, keyword);
    QFETCH(bool, adfgx);
    QFETCH(QString, says);
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    named<QPlainTextEdit>(decoder, "Geheimtext")->setPlainText("ADFG");
    named<QLineEdit>(decoder, "Substitutions-Keyword")->setText(keyword);
    if (adfgx)
        choose(named<QRadioButton>(decoder, "ADFGX"));
    QVERIFY(press(decoder, "Geheimtext prüfen"));
    const auto message = answeringMessageBoxes([&] { QTest::mouseClick(named(decoder, "Matrix generieren"), Qt::LeftButton); });
    QVERIFY(message);
    QVERIFY2(message->text.contains(QStringLiteral("Substitutions-Keyword")) && message->text.contains(says)
                 && !message->text.contains(QStringLiteral("leer")),
             qPrintable(message->text));
}

void tst_DecoderHands::invisibleCharactersAreBlanks_data()
{
    QTest::addColumn<QString>("between");
    QTest::newRow("zero-width space") << QStringLiteral("\u200B");
    QTest::newRow("byte order mark") << QStringLiteral("\uFEFF");
    QTest::newRow("no-break space") << QStringLiteral("\u00A0");
    QTest::newRow("narrow no-break space") << QStringLiteral("\u202F");
    QTest::newRow("ideographic space") << QStringLiteral("\u3000");
}

void tst_DecoderHands::invisibleCharactersAreBlanks()
{
    QFETCH(QString, between);
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    named<QPlainTextEdit>(decoder, "Geheimtext")->setPlainText(between + "AD" + between + "FG" + between);
    QVERIFY(press(decoder, "Geheimtext prüfen"));
    QVERIFY(decoder->findChild<QLabel *>("SymbolCountLabel")->text().startsWith(QStringLiteral("4 Symbole")));
}

void tst_DecoderHands::unseenKeyCharacterHeadsItsOwnColumn()
{
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    enterInputs(decoder, "ADFGADFG", "KEY", " AB\t");
    for (const char *step : {"Geheimtext prüfen", "Matrix generieren", "Spalten bestimmen"})
        QVERIFY(press(decoder, step));
    const QString explanation = decoder->findChild<QLabel *>("StepInfo")->text();
    QVERIFY2(explanation.contains(QStringLiteral("Spalte 1: ein Leerzeichen"))
                 && explanation.contains(QStringLiteral("Spalte 4: ein Tabulator")),
             qPrintable(explanation));
}

void tst_DecoderHands::explanationsCountAsTheButtons()
{
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    const auto explanation = [decoder] { return decoder->findChild<QLabel *>("StepInfo")->text(); };
    for (const char *step : {"Geheimtext prüfen", "Matrix generieren", "Spalten bestimmen", "Paare übersetzen"})
        QVERIFY2(explanation().contains(QString::fromUtf8(step), Qt::CaseInsensitive), step);
    enterInputs(decoder, "ADFGVXAD", "KEY", "ZUG");
    for (const char *step : {"Geheimtext prüfen", "Matrix generieren", "Spalten bestimmen"})
        QVERIFY(press(decoder, step));
    QVERIFY2(explanation().contains(QStringLiteral("2 Spalten erhalten 3 Symbole (die ersten), 1 Spalte erhält 2 Symbole (die übrigen)")),
             qPrintable(explanation()));
    QVERIFY(press(decoder, "Nächste Spalte einsetzen"));
    QVERIFY2(explanation().contains(QStringLiteral("die ersten ")), qPrintable(explanation()));
    QVERIFY(press(decoder, "Nächste Spalte einsetzen"));
    QVERIFY2(explanation().contains(QStringLiteral("die nächsten ")), qPrintable(explanation()));
}

void tst_DecoderHands::columnHeightsExplained_data()
{
    QTest::addColumn<QString>("ciphertext");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("says");
    QTest::newRow("every column as high") << "ADFGVX" << "ZUG" << "6 Symbole unter 3 Spalten, die alle 2 Symbole erhalten.";
    QTest::newRow("one column") << "ADFGVXAD" << "Z" << "8 Symbole unter einer Spalte, die alle erhält.";
    QTest::newRow("one longer column") << "ADFGVXADF G" << "ZUGVOGELFLUG"
                                       << "10 Spalten erhalten 1 Symbol (die ersten), 2 Spalten erhalten 0 Symbole (die übrigen)";
    QTest::newRow("two longer columns") << "ADFGV XADFG" << "ZUGVOGEL"
                                        << "2 Spalten erhalten 2 Symbole (die ersten), 6 Spalten erhalten 1 Symbol (die übrigen)";
}

void tst_DecoderHands::columnHeightsExplained()
{
    QFETCH(QString, ciphertext);
    QFETCH(QString, key);
    QFETCH(QString, says);
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    enterInputs(decoder, ciphertext, "KEY", key);
    for (const char *step : {"Geheimtext prüfen", "Matrix generieren", "Spalten bestimmen"})
        QVERIFY(press(decoder, step));
    const QString explanation = decoder->findChild<QLabel *>("StepInfo")->text();
    QVERIFY2(explanation.contains(says), qPrintable(explanation));
}

void tst_DecoderHands::typedKeywordsPassTheKeyFilter_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("small letters become capitals") << "Substitutions-Keyword" << "geheim" << "GEHEIM";
    QTest::newRow("J and signs are refused") << "Substitutions-Keyword" << "jag-d 7!" << "AGD7";
    QTest::newRow("the transposition keyword too") << "Transpositions-Keyword" << "zebra j" << "ZEBRA";
}

void tst_DecoderHands::typedKeywordsPassTheKeyFilter()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ShownForm shownForm;
    DecipherWindow *decoder = openDecoder(shownForm.form);
    choose(named<QRadioButton>(decoder, "ADFGX"));
    auto *edit = named<QLineEdit>(decoder, field);
    edit->clear();
    edit->setFocus();
    typeText(edit, typed);
    QCOMPARE(edit->text(), shown);
    // Pasting is no typing: the text stands as pasted.
    edit->clear();
    QGuiApplication::clipboard()->setText(typed);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), typed);
}

void tst_DecoderHands::acceleratorsAndBuddies()
{
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    activate(decoder);
    QSet<QChar> taken;
    const auto take = [&taken](const QString &caption) {
        const QChar letter = mnemonicOf(caption);
        QVERIFY2(!letter.isNull(), qPrintable(caption));
        QVERIFY2(!taken.contains(letter), qPrintable(caption));
        taken.insert(letter);
    };
    for (QAbstractButton *b : decoder->findChildren<QAbstractButton *>())
        if (!b->objectName().startsWith(QLatin1String("qt_"))) // the menu bar's own overflow button
            take(b->text());
    for (QMenu *menu : decoder->findChildren<QMenu *>())
        take(menu->title());
    for (QLabel *label : decoder->findChildren<QLabel *>()) {
        if (!label->buddy())
            continue;
        take(label->text());
        QCOMPARE(label->buddy()->accessibleName(), label->text().remove(QLatin1Char('&')).section(QLatin1Char(' '), 0, 0));
    }
    QCOMPARE(decoder->findChild<QLabel *>("CiphertextLabel")->buddy(), named(decoder, "Geheimtext"));
    QCOMPARE(decoder->findChild<QLabel *>("PlaintextLabel")->buddy(), named(decoder, "Klartext"));

    // Alt with a caption's letter reaches its field.
    QTest::keyClick(decoder, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), named(decoder, "Transpositions-Keyword"));
}

void tst_DecoderHands::tabRunsThroughInputsFirstAndEscapeCloses()
{
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    activate(decoder);
    named(decoder, "Geheimtext")->setFocus();
    QStringList reached;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->accessibleName();
    }
    QCOMPARE(reached, (QStringList{"Substitutions-Keyword", "Transpositions-Keyword", "ADFGVX", "von A nach Z",
                                   "Geheimtext prüfen"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!decoder->isVisible());
    QVERIFY(shown.form.isVisible());
}

void tst_DecoderHands::screenReaderHearsWhatHappened()
{
    Pass pass;
    DecipherWindow *decoder = pass.decoder;
    QCOMPARE(accessible(decoder)->role(), QAccessible::Window);
    QVERIFY(press(decoder, "Geheimtext prüfen"));
    QLabel *info = decoder->findChild<QLabel *>("StepInfo");
    QCOMPARE(accessible(info)->text(QAccessible::Description), info->text());
    QVERIFY(info->text().startsWith(QStringLiteral("Schritt 1")));

    QVERIFY(press(decoder, "Matrix generieren"));
    QVERIFY(press(decoder, "Spalten bestimmen"));
    QAccessibleTableInterface *board = accessible(decoder->findChild<BoardCanvas *>("TranspositionBoard"))->tableInterface();
    // 34 symbols under ZEBRA: the last row and the columns beyond the keyword are cut away.
    for (const auto &[row, column] : {std::pair{24, 0}, std::pair{0, 5}, std::pair{6, 4}})
        QCOMPARE(board->cellAt(row, column)->text(QAccessible::Name), QStringLiteral("leer"));

    // In the workbench, the view that scrolls the client area is no tab stop.
    auto *scroll = pass.shown.form.findChild<QScrollArea *>("FormScroll");
    QCOMPARE(scroll->focusPolicy(), Qt::NoFocus);
}

void tst_DecoderHands::boardsByKeyboardAndMouse()
{
    Pass pass;
    DecipherWindow *decoder = pass.decoder;
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    activate(decoder);
    auto *canvas = decoder->findChild<BoardCanvas *>("TranspositionBoard");
    // A click on a cell puts the keyboard there.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->cellRect(2, 3).center());
    QVERIFY(canvas->hasFocus());
    QCOMPARE(canvas->currentCell(), QPoint(3, 2));
    // Ctrl+End: the last cell that holds a symbol (34 symbols under 5 columns: row 6, column 3).
    QTest::keyClick(canvas, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(canvas->currentCell(), QPoint(3, 6));
    QCOMPARE(canvas->table()->cell(6, 3).Caption.size(), std::size_t(1));
}

void tst_DecoderHands::qtSpeaksGerman()
{
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    std::unique_ptr<QMenu> menu(named<QPlainTextEdit>(decoder, "Geheimtext")->createStandardContextMenu());
    QStringList captions;
    for (QAction *action : menu->actions())
        captions << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(captions.contains(QStringLiteral("Rückgängig")) && captions.contains(QStringLiteral("Einfügen")),
             qPrintable(captions.join(QLatin1Char('|'))));
}

void tst_DecoderHands::windowResizes()
{
    Pass pass;
    DecipherWindow *decoder = pass.decoder;
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    auto *board = decoder->findChild<BoardCanvas *>("TranspositionBoard");
    auto *scroll = decoder->findChild<QScrollArea *>("DecoderScroll");
    // It opens inside the available area of its screen, and everything fits without scrolling.
    settleLayouts();
    QVERIFY(decoder->screen()->availableGeometry().contains(decoder->frameGeometry()));
    QVERIFY2(!scroll->verticalScrollBar()->isVisible() && !scroll->horizontalScrollBar()->isVisible(),
             qPrintable(QStringLiteral("window %1x%2, content needs %3x%4").arg(decoder->width()).arg(decoder->height())
                            .arg(scroll->widget()->minimumSizeHint().width()).arg(scroll->widget()->minimumSizeHint().height())));
    const int normal = board->cellRect(0, 0).width();

    decoder->resize(1900, 1000);
    settleLayouts();
    QVERIFY2(board->cellRect(0, 0).width() > normal, "a larger window draws a larger board");
    QVERIFY(!scroll->verticalScrollBar()->isVisible());

    decoder->resize(700, 420);
    settleLayouts();
    QVERIFY(scroll->verticalScrollBar()->isVisible() && scroll->horizontalScrollBar()->isVisible());
    // Nothing is cut off: every field keeps its room inside the scrolled content.
    QWidget *content = scroll->widget();
    for (const char *name : {"Klartext", "Kontrolle", "Transpositions-Matrix"}) {
        QWidget *w = named(decoder, QString::fromUtf8(name));
        const QRect r(w->mapTo(content, QPoint(0, 0)), w->size());
        QVERIFY2(content->rect().contains(r), name);
        QVERIFY2(w->height() >= w->minimumSizeHint().height(), name);
    }
}

void tst_DecoderHands::boardsAreReadable()
{
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    auto *canvas = decoder->findChild<BoardCanvas *>("TranspositionBoard");
    // Cell numbers before the columns are set: large and dark enough to read.
    const BoardCell &numbered = canvas->table()->cell(0, 0);
    QVERIFY(canvas->shownFontPixels(0, 0) >= 9);
    QVERIFY(contrast(onScreen(numbered.Font.Color, canvas), onScreen(numbered.Color, canvas)) >= 4.5);
    // No empty band above the board: its key letters stand at its top.
    const int pitch = canvas->cellRect(1, 0).top() - canvas->cellRect(0, 0).top();
    QVERIFY2(canvas->cellRect(0, 0).top() < 2.5 * pitch, "only the key letters and numbers stand above the first row");

    enterInputs(decoder, "ADFGVXADFGVX", "KEY", "ZUG");
    for (const char *step : {"Geheimtext prüfen", "Matrix generieren", "Spalten bestimmen", "Nächste Spalte einsetzen"})
        QVERIFY(press(decoder, step));
    const int column = 2; // G comes first
    const BoardCell &written = canvas->table()->cell(0, column);
    QCOMPARE(written.Color, clColumnHighlight);
    QVERIFY(contrast(onScreen(written.Font.Color, canvas), onScreen(written.Color, canvas)) >= 3.0);
    QVERIFY(canvas->shownFontPixels(0, column) >= 9);

    QVERIFY(press(decoder, "Alle Spalten einsetzen"));
    for (const BoardCell &cell : decoder->boards().GridCells.cells())
        QVERIFY(cell.Color != clColumnHighlight); // the full board has no newest column
}

QTEST_MAIN(tst_DecoderHands)
#include "tst_decoder_hands.moc"
