#include "app/exercises/ExerciseDialog.h"

#include "app/exercises/ExerciseSheets.h"
#include "app/widgets/PaperOutput.h"

#include <QPushButton>
#include <QRandomGenerator>

ExerciseDialog::ExerciseDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    DialogButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Erstellen …"));
    SeedSpin->setMaximum(exercise::MaxSeed);
    SeedSpin->setValue(int(QRandomGenerator::global()->bounded(1000000)));
    connect(NewSeedButton, &QPushButton::clicked, this,
            [this] { SeedSpin->setValue(int(QRandomGenerator::global()->bounded(1000000))); });
    connect(LengthBox, &QComboBox::currentIndexChanged, this, &ExerciseDialog::keepKeyLongEnough);
    keepKeyLongEnough();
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
    const exercise::Settings settings = dialog->settings();
    const PaperSheet sheet = exerciseSheet(settings, exercise::makeTasks(settings), dialog->withSolutions());
    return savePdfAs(owner, sheet, QStringLiteral("ADFGVX-Uebungen"), exerciseDocumentTitle());
}
