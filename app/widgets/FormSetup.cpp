#include "app/widgets/FormSetup.h"

#include "app/paper/Faces.h"
#include "app/widgets/KindGlyphs.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QCoreApplication>

namespace {

struct FormText {
    Q_DECLARE_TR_FUNCTIONS(Form)
};

struct ButtonKind {
    const char *name;
    const char *caption; // used only where the form stores none
};

constexpr ButtonKind buttonKinds[] = {
    {"bkOK", "OK"},
    {"bkNo", QT_TRANSLATE_NOOP("Form", "&Nein")},
    {"bkRetry", QT_TRANSLATE_NOOP("Form", "&Wiederholen")},
    {"bkClose", QT_TRANSLATE_NOOP("Form", "S&chließen")},
};

struct PanelLayout {
    int width;
    const char *caption;
};

constexpr PanelLayout statusPanels[10] = {
    {110, QT_TRANSLATE_NOOP("Form", "Länge Eingabetext:")}, {50, ""},
    {110, QT_TRANSLATE_NOOP("Form", "Anzahl bereinigt:")}, {50, ""},
    {130, QT_TRANSLATE_NOOP("Form", "Anzahl ADFGVX-Text:")}, {60, ""},
    {150, QT_TRANSLATE_NOOP("Form", "Sortierfolge alphabetisch:")}, {250, ""},
    {150, QT_TRANSLATE_NOOP("Form", "Sortierfolge numerisch:")}, {250, ""},
};

// The drop-down lists show their presets on rows 22 pixels high. The boxes use a fixed-pitch
// face, so a row's width follows from its length without laying out the text.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto length = index.data(Qt::DisplayRole).toString().size();
        return {int(length) * option.fontMetrics.averageCharWidth() + 8, 22};
    }
};

// A widget's own font in the face that is installed and at its stored pixel size.
void applyStoredFont(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = widget->font();
    const QString face = installedFace(font.family());
    if (face != font.family())
        font.setFamilies({face});
    if (const QVariant px = widget->property("fontPixelSize"); px.isValid())
        font.setPixelSize(px.toInt());
    if (font != widget->font())
        widget->setFont(font);
}

// A label is as wide as its caption at least, as the stored labels size themselves: the
// substituted faces run a pixel or two wider than the Windows ones. Its place stays, and its
// stored width is kept for the next caption.
void fitCaption(QLabel *label)
{
    if (!label->property("storedWidth").isValid())
        label->setProperty("storedWidth", label->width());
    if (label->wordWrap())
        return;
    const int needed = label->text().isEmpty() ? 0 : label->sizeHint().width();
    label->resize(std::max(needed, label->property("storedWidth").toInt()), label->height());
}

// Disabled text in the fields is drawn dark enough to read (at least 4.5 : 1 on the disabled
// face), yet lighter than the text of an enabled field.
void readableWhenDisabled(QLineEdit *field)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(88, 88, 88));
    field->setPalette(palette);
}

void applyKind(QPushButton *button, QWidget *form)
{
    const QString kind = button->property("kind").toString();
    for (const ButtonKind &k : buttonKinds) {
        if (kind != QLatin1String(k.name))
            continue;
        button->setIcon(kindGlyph(kind));
        if (button->text().isEmpty())
            button->setProperty("kindCaption", QString::fromUtf8(k.caption));
        if (kind == QLatin1String("bkClose"))
            QObject::connect(button, &QPushButton::clicked, form, &QWidget::close);
    }
}

} // namespace

void applyStoredLayoutExtras(QWidget *form)
{
    for (QPushButton *b : form->findChildren<QPushButton *>())
        applyKind(b, form);
    retranslateStoredForm(form);
    for (QPlainTextEdit *memo : form->findChildren<QPlainTextEdit *>())
        memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // groups stay whole
    for (QComboBox *box : form->findChildren<QComboBox *>()) {
        box->setCompleter(nullptr); // what is typed must stand as typed
        // Rows of one height: the list need not measure every preset on each font change.
        if (auto *list = qobject_cast<QListView *>(box->view()))
            list->setUniformItemSizes(true);
        box->setItemDelegate(new FixedRowDelegate(box));
    }
    applyStoredFont(form);
    for (QWidget *w : form->findChildren<QWidget *>())
        applyStoredFont(w);
    for (QLabel *label : form->findChildren<QLabel *>())
        fitCaption(label);
    for (QLineEdit *field : form->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(field->parentWidget()))
            readableWhenDisabled(field);
}

void createStatusPanels(QStatusBar *bar)
{
    bar->setFixedHeight(19);
    bar->setMinimumWidth(1); // the panels may be cut off; they never widen the window
    // One strip holds the panels edge to edge; the bar's own layout would space them apart.
    auto *strip = new QWidget(bar);
    strip->setObjectName(QStringLiteral("StatusBar1Panels"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < 10; ++i) {
        auto *panel = new QLabel(strip);
        panel->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        panel->setFixedWidth(statusPanels[i].width);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        row->addWidget(panel);
    }
    bar->addWidget(strip);
    retranslateStatusPanels(bar);
}

void retranslateStatusPanels(QStatusBar *bar)
{
    for (int i = 0; i < 10; i += 2) {
        const QString caption = QCoreApplication::translate("Form", statusPanels[i].caption);
        statusPanel(bar, i)->setText(caption);
        statusPanel(bar, i + 1)->setAccessibleName(caption); // a value panel is named by the caption before it
    }
}

void retranslateStoredForm(QWidget *form)
{
    for (QPushButton *button : form->findChildren<QPushButton *>())
        if (const QVariant caption = button->property("kindCaption"); caption.isValid())
            button->setText(QCoreApplication::translate("Form", caption.toString().toUtf8().constData()));
    for (QLabel *label : form->findChildren<QLabel *>())
        if (label->property("storedWidth").isValid())
            fitCaption(label);
}

QLabel *statusPanel(QStatusBar *bar, int index)
{
    return bar->findChild<QLabel *>(QStringLiteral("StatusBar1Panel%1").arg(index));
}

void setLabelCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->adjustSize();
}

void prepareMenuBar(QMenuBar *bar)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().constFirst());
    });
    if (auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button")))
        overflow->setAccessibleName(FormText::tr("Weitere Menüs"));
}
