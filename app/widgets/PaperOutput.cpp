#include "app/widgets/PaperOutput.h"

#include "app/support/Messages.h"
#include "app/widgets/MessageBox.h"
#include "app/paper/PaperSheet.h"
#include "app/widgets/WindowPlaces.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QCoreApplication>

namespace {

struct PaperText {
    Q_DECLARE_TR_FUNCTIONS(Paper)
};

} // namespace

void showPrintPreview(QWidget *parent, const PaperSheet &sheet, const QString &documentTitle)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true); // the sheet keeps its own margins
    printer.setDocName(documentTitle);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(PaperText::tr("Druckvorschau – %1").arg(documentTitle));
    keepPlaceOf(&preview, QStringLiteral("printPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&sheet](QPrinter *target) { sheet.paint(target); });
    preview.exec();
}

QString suggestedPdfPath(const QString &stem)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("%1-%2.pdf").arg(stem, QDate::currentDate().toString(Qt::ISODate)));
}

QString savePdfAs(QWidget *parent, const PaperSheet &sheet, const QString &stem, const QString &documentTitle)
{
    QFileDialog dialog(parent, PaperText::tr("Als PDF exportieren"));
    dialog.setObjectName(QStringLiteral("PdfFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(PaperText::tr("PDF-Dokumente (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf")); // and the dialog asks before it replaces a file
    const QFileInfo suggested(suggestedPdfPath(stem));
    // The folder the user last wrote a PDF to, if it is still there.
    const QString remembered = QSettings().value(QStringLiteral("lastFolder/pdf")).toString();
    dialog.setDirectory(!remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : suggested.absolutePath());
    dialog.selectFile(suggested.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    QSettings().setValue(QStringLiteral("lastFolder/pdf"), QFileInfo(path).absolutePath());
    if (const QString why = writePdf(sheet, path, documentTitle); !why.isEmpty()) {
        messages::show(parent, messages::fileNotWritten(path, why));
        return {};
    }
    return path;
}
