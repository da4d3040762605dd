#include "app/encipher/Unit1.h"

#include "cipher/Grouping.h"

namespace {

// A view button's two captions: the plain one means the next click shows groups.
struct ViewCaptions {
    const char *plain;
    const char *grouped;
};

constexpr ViewCaptions InputView{QT_TRANSLATE_NOOP("TForm1", "Fünfer-Gruppen"),
                                 QT_TRANSLATE_NOOP("TForm1", "Blocktext schalten")};
constexpr ViewCaptions SymbolView{QT_TRANSLATE_NOOP("TForm1", "2-er Gruppen ADFGVX-Text schalten"),
                                  QT_TRANSLATE_NOOP("TForm1", "ADFGVX-Blocktext schalten")};
constexpr ViewCaptions FivesView{QT_TRANSLATE_NOOP("TForm1", "Fünfer-Gruppen"), QT_TRANSLATE_NOOP("TForm1", "Blocktext")};
constexpr ViewCaptions PairsView{QT_TRANSLATE_NOOP("TForm1", "Zweier-Gruppen"), QT_TRANSLATE_NOOP("TForm1", "Blocktext")};

} // namespace

// A view's state is its button's caption. The caption is in the interface language, so the
// button also keeps which of its two captions it shows, and a change of language keeps the state.
bool TForm1::showsGroups(const QPushButton *button)
{
    return button->property("showsGroups").toBool();
}

void TForm1::setViewCaption(QPushButton *button, bool grouped)
{
    const ViewCaptions &captions = button == BitBtn5 ? InputView
        : button == BitBtn7                          ? SymbolView
        : button == BitBtn6                          ? FivesView
                                                     : PairsView;
    button->setProperty("showsGroups", grouped);
    button->setText(tr(grouped ? captions.grouped : captions.plain));
}

void TForm1::toggleView(QPushButton *button, QPlainTextEdit *memo, const std::string &text, std::size_t groupSize,
                        std::string &scratch)
{
    const bool grouped = !showsGroups(button);
    setViewCaption(button, grouped);
    if (grouped) {
        scratch = groupedForm(text, groupSize);
        setMemoText(memo, scratch);
    } else {
        setMemoText(memo, text);
    }
}

void TForm1::BitBtn5Click(QObject *)
{
    toggleView(BitBtn5, Memo1, wb.CleanText, 5, wb.BlockText);
}

void TForm1::BitBtn7Click(QObject *)
{
    std::string pairs; // the symbol text's view builds its groups in a string of its own
    toggleView(BitBtn7, Memo3, wb.SubstText, 2, pairs);
}

void TForm1::BitBtn6Click(QObject *)
{
    toggleView(BitBtn6, Memo2, wb.TransText, 5, wb.BlockText);
}

void TForm1::BitBtn8Click(QObject *)
{
    toggleView(BitBtn8, Memo2, wb.TransText, 2, wb.BlockText);
}
