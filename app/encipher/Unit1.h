#pragma once

#include "app/support/PassFile.h"
#include "app/paper/PaperSheet.h"
#include "board/Boards.h"
#include "cipher/Method.h"
#include "workbench/PassModel.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class AnalysisWindow;
class DecipherWindow;
class QPlainTextEdit;
class QPushButton;
struct DecipherHandOver;

// The workbench window, where a text is enciphered step by step: a view of its pass (PassModel). Each handler
// hands what its controls show to the pass and shows what the pass wrote; which control may be used,
// the keys and whether the work changed are the pass's, never kept beside it.
//
// The handlers keep the names of the stored form's controls. Which caption runs which, and where:
//
//   "Eingabetext bereinigen"              Button1Click        Unit1Cleaning.cpp
//   "ADFGVX-Matrix generieren"            Button3Click        Unit1Square.cpp
//   "Verfahren", "fortlaufendes Alphabet" RadioGroup2Click,   Unit1Square.cpp
//                                         RadioGroup3Click
//   "Plaintext zu ADFGVX-Code"            Button2Click        Unit1Substitution.cpp
//   "Transpositions-Keyword einsetzen"    Button4Click        Unit1Transposition.cpp
//   "ADFGVX-Text einsetzen"               Button5Click        Unit1Transposition.cpp
//   "Rerstmatrix abschneiden"             Button6Click        Unit1Transposition.cpp
//   "ADFGVX-Transposition"                Button7Click        Unit1Transposition.cpp
//   "Fünfer-Gruppen", "2-er Gruppen …",   BitBtn5Click, BitBtn7Click,
//   "Fünfer-/Zweier-Gruppen" (output)     BitBtn6Click, BitBtn8Click  Unit1Views.cpp
//   "Wiederholen"                         BitBtn1Click        Unit1Reset.cpp
//   "Eingabetext löschen"                 BitBtn4Click        Unit1.cpp
//   the keyword boxes and their mirrors   ComboBox1KeyPress, ComboBox2KeyPress, ComboBox2Change,
//                                         Edit5Change, Edit6Change, Edit10Change   Unit1.cpp
//   "Datei", "Extras", "Hilfe" menus      openFileFromDialog, fillRecentMenu, save, saveAs,
//                                         printWorksheet, saveWorksheetPdf, makeExerciseSheets,
//                                         openAnalysis, showGuide, openArchive,
//                                         showAbout                                Unit1Menu.cpp
//   a pass to and from its file, a text file, a dropped file
//                                         savedPass, openFile, saveToFile          Unit1File.cpp
//   "Extras → Entschlüsseln …"            openDecoder, the hand-over               Unit1Decipher.cpp
//   the pass on paper                     worksheet           Unit1Worksheet.cpp
//   what a step did, shown               showOutcome, showPass, showControls      Unit1Show.cpp
namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    const Workbench &workbench() const { return m_pass.workbench(); }
    const PassModel &pass() const { return m_pass; }
    const Boards &boards() const { return m_pass.boards(); }
    Method method() const;
    FillDirection fillDirection() const;

    // Start-up and step control.
    void FormCreate(QObject *Sender);
    void ComboBox1KeyPress(QObject *Sender, char &Key);
    void ComboBox2KeyPress(QObject *Sender, char &Key);
    void ComboBox2Change(QObject *Sender);
    void Edit5Change(QObject *Sender);
    void Edit6Change(QObject *Sender);
    void Edit10Change(QObject *Sender);
    void BitBtn4Click(QObject *Sender);

    // Substitution stage.
    void Button1Click(QObject *Sender);
    void RadioGroup2Click(QObject *Sender);
    void RadioGroup3Click(QObject *Sender);
    void Button3Click(QObject *Sender);
    void Button2Click(QObject *Sender);

    // Transposition stage.
    void Button4Click(QObject *Sender);
    void Button5Click(QObject *Sender);
    void Button6Click(QObject *Sender);
    void Button7Click(QObject *Sender);

    // Grouped views and the reset.
    void BitBtn5Click(QObject *Sender);
    void BitBtn7Click(QObject *Sender);
    void BitBtn6Click(QObject *Sender);
    void BitBtn8Click(QObject *Sender);
    void BitBtn1Click(QObject *Sender);

    // The menu bar: paper, the way back in a window of its own made when first opened, help.
    void printWorksheet();
    void saveWorksheetPdf();
    void makeExerciseSheets();
    void checkExerciseAnswer();
    void openDecoder();
    void openAnalysis();
    // Opens the decoder (made when first needed) with these inputs; inputs the user changed there
    // are replaced only when the user says so.
    void handToDecoder(const DecipherHandOver &handed);
    void showGuide();
    void openArchive();
    void showAbout();
    DecipherWindow *decipherWindow() const;
    AnalysisWindow *analysisWindow() const;

    // The pass on paper, as far as it has run.
    PaperSheet worksheet() const;

    // The pass in a workbench file, and back. A text file becomes the input.
    SavedPass savedPass() const;
    bool openFile(const QString &path);
    bool saveToFile(const QString &path);
    bool save();
    bool saveAs();
    QString filePath() const { return m_filePath; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void connectHandlers();
    void retranslate();
    void showMethodCaptions();
    // What a step did: its writes in order, the enabled controls, the title; then its refusal.
    void showOutcome(const PassModel::Outcome &outcome);
    void showWrite(const PassModel::Write &write);
    void showControls();
    void showPass(); // everything the pass holds, into a window that shows nothing of another
    void showRefusal(const PassModel::Refusal &refusal);
    void resetPass();
    void openFileFromDialog();
    void fillRecentMenu();
    QString openPass(const QString &path);
    QString openText(const QString &path);
    void showOpenedPass(PassModel pass, const SavedPass &saved, const QString &path);
    bool isUntouched() const;
    bool askToKeepChanges();
    void setFilePath(const QString &path);
    void showModified();
    void passChanged();
    void pressDefaultButton();
    bool pressAcceleratorOf(QChar letter);
    void setPanel(int index, const QString &text);
    QString worksheetTitle() const;
    static std::string memoText(const QPlainTextEdit *memo);
    static void setMemoText(QPlainTextEdit *memo, const std::string &text);
    void setViewCaption(QPushButton *button, bool grouped);
    void toggleView(PassModel::View view);
    QWidget *controlOf(PassModel::Use use) const;
    void typedChanged(PassModel::Typed typed);
    void typedAllAnew();
    struct FieldPlace {
        QWidget *widget = nullptr;
        int panel = 0; // the status bar's value panel, where there is no widget
    };
    FieldPlace placeOf(PassModel::Field field) const;

    PassModel m_pass;
    QPointer<DecipherWindow> m_decipher;
    QPointer<AnalysisWindow> m_analysis;
    QString m_filePath;        // the workbench file shown, if any
    bool m_showing = false;    // the pass is being shown: no change of the user's
    bool m_closingForNext = false; // a file opened in a new window replaces this one
    std::unique_ptr<Ui::TForm1> m_ui; // the generated form
};
