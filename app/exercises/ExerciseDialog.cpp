#include "app/exercises/ExerciseDialog.h"
#include "ui_ExerciseDialog.h"

#include "app/paper/ExerciseSheets.h"
#include "app/support/Language.h"
#include "app/widgets/PaperOutput.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QSettings>
#include <QRandomGenerator>

ExerciseDialog::ExerciseDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ExerciseDialog>())
{
    m_ui->setupUi(this);
    retranslate();
    m_ui->SeedSpin->setMaximum(exercise::MaxSeed);
    m_ui->SeedSpin->setValue(int(QRandomGenerator::global()->bounded(1000000)));
    connect(m_ui->NewSeedButton, &QPushButton::clicked, this,
            [this] { m_ui->SeedSpin->setValue(int(QRandomGenerator::global()->bounded(1000000))); });
    connect(m_ui->LengthBox, &QComboBox::currentIndexChanged, this, &ExerciseDialog::keepKeyLongEnough);
    restoreChoices();
    keepKeyLongEnough();
}

void ExerciseDialog::retranslate()
{
    m_ui->DialogButtons->button(QDialogButtonBox::Ok)->setText(tr("&Erstellen …"));
}

void ExerciseDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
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
    restoreIndex(m_ui->KindBox, QStringLiteral("kind"));
    restoreIndex(m_ui->MethodBox, QStringLiteral("method"));
    restoreIndex(m_ui->DirectionBox, QStringLiteral("direction"));
    restoreIndex(m_ui->LengthBox, QStringLiteral("length"));
    restoreValue(m_ui->KeyLengthSpin, QStringLiteral("keyLength"));
    restoreValue(m_ui->CountSpin, QStringLiteral("count"));
    const QVariant solutions = QSettings().value(Group + QStringLiteral("withSolutions"));
    if (solutions.isValid())
        m_ui->SolutionsCheck->setChecked(solutions.toBool());
}

void ExerciseDialog::rememberChoices() const
{
    QSettings settings;
    settings.setValue(Group + QStringLiteral("kind"), m_ui->KindBox->currentIndex());
    settings.setValue(Group + QStringLiteral("method"), m_ui->MethodBox->currentIndex());
    settings.setValue(Group + QStringLiteral("direction"), m_ui->DirectionBox->currentIndex());
    settings.setValue(Group + QStringLiteral("length"), m_ui->LengthBox->currentIndex());
    settings.setValue(Group + QStringLiteral("keyLength"), m_ui->KeyLengthSpin->value());
    settings.setValue(Group + QStringLiteral("count"), m_ui->CountSpin->value());
    settings.setValue(Group + QStringLiteral("withSolutions"), m_ui->SolutionsCheck->isChecked());
}

// A longer text needs a longer keyword: the board has 25 rows.
void ExerciseDialog::keepKeyLongEnough()
{
    m_ui->KeyLengthSpin->setMinimum(exercise::shortestKeyFor(settings().length));
}

exercise::Settings ExerciseDialog::settings() const
{
    exercise::Settings s;
    s.kind = static_cast<exercise::Kind>(m_ui->KindBox->currentIndex());
    s.method = m_ui->MethodBox->currentIndex() == 0 ? Method::Adfgvx : Method::Adfgx;
    s.direction = m_ui->DirectionBox->currentIndex() == 0 ? FillDirection::AtoZ : FillDirection::ZtoA;
    s.length = static_cast<exercise::TextLength>(m_ui->LengthBox->currentIndex());
    s.keyLength = m_ui->KeyLengthSpin->value();
    s.count = m_ui->CountSpin->value();
    s.seed = std::uint32_t(m_ui->SeedSpin->value());
    s.language = language::current(); // the sheets speak the interface's language
    return s;
}

bool ExerciseDialog::withSolutions() const
{
    return m_ui->SolutionsCheck->isChecked();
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
    const QString path = savePdfAs(owner, sheet, ExerciseDialog::tr("ADFGVX-Uebungen"), exerciseDocumentTitle());
    if (!path.isEmpty())
        offerToOpen(owner, path, settings.count);
    return path;
}

// Where the sheets went, said once they are there; opened in the desktop's viewer on request.
void ExerciseDialog::offerToOpen(QWidget *owner, const QString &path, int count)
{
    QMessageBox box(QMessageBox::Information, tr("Übungsblätter erstellt"),
                    tr("%n Übungsblätter stehen in „%1“. Die erste Seite ist für die Lehrkraft.", nullptr, count)
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::NoButton, owner);
    QPushButton *open = box.addButton(tr("&Öffnen"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Close);
    box.setDefaultButton(open);
    box.exec();
    if (box.clickedButton() == open)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

ExerciseDialog::~ExerciseDialog() = default;
