#include "app/exercises/ExerciseDialog.h"

#include "app/exercises/ExerciseSheets.h"
#include "app/support/Language.h"
#include "app/widgets/PaperOutput.h"

#include <QPushButton>
#include <QSettings>
#include <QRandomGenerator>

ExerciseDialog::ExerciseDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    retranslate();
    SeedSpin->setMaximum(exercise::MaxSeed);
    SeedSpin->setValue(int(QRandomGenerator::global()->bounded(1000000)));
    connect(NewSeedButton, &QPushButton::clicked, this,
            [this] { SeedSpin->setValue(int(QRandomGenerator::global()->bounded(1000000))); });
    connect(LengthBox, &QComboBox::currentIndexChanged, this, &ExerciseDialog::keepKeyLongEnough);
    restoreChoices();
    keepKeyLongEnough();
}

void ExerciseDialog::retranslate()
{
    DialogButtons->button(QDialogButtonBox::Ok)->setText(tr("&Erstellen …"));
}

void ExerciseDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}

namespace {

const QString Group = QStringLiteral("exercises/");

// A remembered index that the box has, or the box's own.
void restoreIndex(QComboBox *box, const QString &key)
{
    bool ok = false;
    const int index = QSettings().value(Group + key).toInt(&ok);
    if (ok && index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

void restoreValue(QSpinBox *spin, const QString &key)
{
    bool ok = false;
    const int value = QSettings().value(Group + key).toInt(&ok);
    if (ok)
        spin->setValue(value); // the spin box keeps it within its range
}

} // namespace

// The choices of the last set made, but a new seed: each set differs unless the user asks.
void ExerciseDialog::restoreChoices()
{
    restoreIndex(KindBox, QStringLiteral("kind"));
    restoreIndex(MethodBox, QStringLiteral("method"));
    restoreIndex(DirectionBox, QStringLiteral("direction"));
    restoreIndex(LengthBox, QStringLiteral("length"));
    restoreValue(KeyLengthSpin, QStringLiteral("keyLength"));
    restoreValue(CountSpin, QStringLiteral("count"));
    const QVariant solutions = QSettings().value(Group + QStringLiteral("withSolutions"));
    if (solutions.isValid())
        SolutionsCheck->setChecked(solutions.toBool());
}

void ExerciseDialog::rememberChoices() const
{
    QSettings settings;
    settings.setValue(Group + QStringLiteral("kind"), KindBox->currentIndex());
    settings.setValue(Group + QStringLiteral("method"), MethodBox->currentIndex());
    settings.setValue(Group + QStringLiteral("direction"), DirectionBox->currentIndex());
    settings.setValue(Group + QStringLiteral("length"), LengthBox->currentIndex());
    settings.setValue(Group + QStringLiteral("keyLength"), KeyLengthSpin->value());
    settings.setValue(Group + QStringLiteral("count"), CountSpin->value());
    settings.setValue(Group + QStringLiteral("withSolutions"), SolutionsCheck->isChecked());
}

// A longer text needs a longer keyword: the board has 25 rows.
void ExerciseDialog::keepKeyLongEnough()
{
    KeyLengthSpin->setMinimum(exercise::shortestKeyFor(settings().length));
}

exercise::Settings ExerciseDialog::settings() const
{
    exercise::Settings s;
    s.kind = static_cast<exercise::Kind>(KindBox->currentIndex());
    s.method = MethodBox->currentIndex() == 0 ? Method::Adfgvx : Method::Adfgx;
    s.direction = DirectionBox->currentIndex() == 0 ? FillDirection::AtoZ : FillDirection::ZtoA;
    s.length = static_cast<exercise::TextLength>(LengthBox->currentIndex());
    s.keyLength = KeyLengthSpin->value();
    s.count = CountSpin->value();
    s.seed = std::uint32_t(SeedSpin->value());
    s.language = language::current(); // the sheets speak the interface's language
    return s;
}

bool ExerciseDialog::withSolutions() const
{
    return SolutionsCheck->isChecked();
}

QString ExerciseDialog::run(QWidget *owner)
{
    auto *dialog = owner->findChild<ExerciseDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new ExerciseDialog(owner);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    dialog->rememberChoices();
    const exercise::Settings settings = dialog->settings();
    const PaperSheet sheet = exerciseSheet(settings, exercise::makeTasks(settings), dialog->withSolutions());
    return savePdfAs(owner, sheet, ExerciseDialog::tr("ADFGVX-Uebungen"), exerciseDocumentTitle());
}
