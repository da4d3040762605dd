#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"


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

void TForm1::setViewCaption(QPushButton *button, bool grouped)
{
    const ViewCaptions &captions = button == m_ui->BitBtn5 ? InputView
        : button == m_ui->BitBtn7                          ? SymbolView
        : button == m_ui->BitBtn6                          ? FivesView
                                                     : PairsView;
    button->setText(tr(grouped ? captions.grouped : captions.plain));
}

void TForm1::toggleView(PassModel::View view)
{
    showOutcome(m_pass.toggleView(view));
}

void TForm1::BitBtn5Click(QObject *)
{
    toggleView(PassModel::View::Input);
}

void TForm1::BitBtn7Click(QObject *)
{
    toggleView(PassModel::View::Symbols);
}

void TForm1::BitBtn6Click(QObject *)
{
    toggleView(PassModel::View::Fives);
}

void TForm1::BitBtn8Click(QObject *)
{
    toggleView(PassModel::View::Pairs);
}
