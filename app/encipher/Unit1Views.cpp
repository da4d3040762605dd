#include "app/encipher/Unit1.h"

#include "cipher/Grouping.h"

// A view's state is its button's caption: the plain caption means the next click shows groups.
void TForm1::toggleView(QPushButton *button, QPlainTextEdit *memo, const std::string &text, std::size_t groupSize,
                        std::string &scratch, const QString &plainCaption, const QString &groupsCaption)
{
    if (button->text() == plainCaption) {
        button->setText(groupsCaption);
        scratch = groupedForm(text, groupSize);
        setMemoText(memo, scratch);
    } else {
        button->setText(plainCaption);
        setMemoText(memo, text);
    }
}

void TForm1::BitBtn5Click(QObject *)
{
    toggleView(BitBtn5, Memo1, wb.CleanText, 5, wb.BlockText, QStringLiteral("Fünfer-Gruppen"),
               QStringLiteral("Blocktext schalten"));
}

void TForm1::BitBtn7Click(QObject *)
{
    std::string pairs; // the symbol text's view builds its groups in a string of its own
    toggleView(BitBtn7, Memo3, wb.SubstText, 2, pairs, QStringLiteral("2-er Gruppen ADFGVX-Text schalten"),
               QStringLiteral("ADFGVX-Blocktext schalten"));
}

void TForm1::BitBtn6Click(QObject *)
{
    toggleView(BitBtn6, Memo2, wb.TransText, 5, wb.BlockText, QStringLiteral("Fünfer-Gruppen"),
               QStringLiteral("Blocktext"));
}

void TForm1::BitBtn8Click(QObject *)
{
    toggleView(BitBtn8, Memo2, wb.TransText, 2, wb.BlockText, QStringLiteral("Zweier-Gruppen"),
               QStringLiteral("Blocktext"));
}
