/*
 * Starts the program. It parses the arguments, prepares the data folder, builds the Organizer,
 * connects termination requests and its closed signal, and runs the event loop. Exit status 2
 * means unusable arguments and 1 a data folder that could not be prepared. Otherwise the result is
 * the event loop's status, or the Organizer's exit code when the loop returned 0.
 */
#include "app/command_line.h"
#include "app/file_sequence.h"
#include "app/main_window.h"
#include "app/organizer.h"
#include "app/start_folder.h"
#include "app/unix_signals.h"
#include "storage/data_folder.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The mail page's web view needs shared GL contexts, set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Norvane OrganiZer"));
    QApplication::setOrganizationName(QStringLiteral("Norvane Organizer"));
    // The program ends when the main window closes, even with a launcher still open.
    QApplication::setQuitOnLastWindowClosed(false);

    const auto options = norvane::app::parseCommandLine(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    using norvane::storage::DataFolder;
    // An empty or absent --data-dir falls back to startFolder().
    DataFolder folder(options.dataDir.isEmpty() ? norvane::app::startFolder() : options.dataDir);
    const QString startingContent = DataFolder::startingContentDir();
    // No window exists yet, so the failure goes to a message box without a parent.
    if (auto prepared = folder.prepare(startingContent); !prepared) {
        QMessageBox::critical(nullptr, QStringLiteral("Norvane OrganiZer"), prepared.message);
        return 1;
    }

    norvane::app::Organizer organizer(folder, startingContent);
    norvane::app::UnixSignals signals;
    QObject::connect(&signals, &norvane::app::UnixSignals::terminationRequested, &organizer,
                     &norvane::app::Organizer::terminate);
    // Closing the last window does not quit, so the Organizer's closed signal is what ends the
    // event loop.
    QObject::connect(&organizer, &norvane::app::Organizer::closed, &app, &QApplication::quit);
    const QStringList problems = organizer.start();
    // Lets scripts and the end-to-end tests follow the start and the shutdown.
    const bool announce = qEnvironmentVariableIsSet("NORVANE_ANNOUNCE_START");
    if (announce) {
        std::printf("ready: %s\n", qPrintable(organizer.window()->currentPageName()));
        // Each problem stays one output line; line breaks inside it become spaces.
        for (QString problem : problems)
            std::printf("problem: %s\n", qPrintable(problem.replace(QLatin1Char('\n'), ' ')));
        std::fflush(stdout);
    }
    const int status = QApplication::exec();
    if (announce) {
        // Read only after the event loop has returned.
        for (const QString& file : organizer.files().written())
            std::printf("wrote: %s\n", qPrintable(file));
        for (const QString& file : organizer.files().unchanged())
            std::printf("unchanged: %s\n", qPrintable(file));
    }
    return status != 0 ? status : organizer.exitCode();
}
