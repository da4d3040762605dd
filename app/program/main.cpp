#include "app/program/BatchRun.h"
#include "app/encipher/Unit1.h"
#include "app/support/Identity.h"
#include "app/widgets/Application.h"

#include <QApplication>
#include <QHashFunctions>

namespace {

// While Qt picks its platform it looks for a Wayland socket in the runtime folder and warns where
// there is none (a root shell, a script); nothing of the program needs that folder, and a
// script's standard error holds the program's own messages only.
QtMessageHandler qtHandler = nullptr;
void withoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    qtHandler = qInstallMessageHandler(withoutRuntimeFolderNote);
    // The PDF writer lists its fonts in hash order; a fixed seed makes the same sheets the same
    // file. The program hashes nothing that comes from outside.
    QHashSeed::setDeterministicGlobalSeed();
    QCoreApplication::setApplicationVersion(QStringLiteral(WORKBENCH_VERSION));
    if (isBatchRun(argc, argv)) {
        // Work without a window needs no display, only fonts for the PDF.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        identifyApplication();
        prepareApplication();
        return runBatch(QGuiApplication::arguments());
    }
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("de.adfgvxwerkbank.Encoder"));
    identifyApplication();
    prepareApplication();
    TForm1 Form1;
    Form1.show();
    // A file named on the command line, as the desktop passes one: a workbench file or a text.
    const QStringList files = QApplication::arguments().mid(1);
    if (!files.isEmpty())
        Form1.openFile(files.constFirst());
    return app.exec();
}
