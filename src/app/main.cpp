#include "app/command_line.h"
#include "app/main_window.h"
#include "gui/shell/basic_shell_context.h"
#include "storage/data_folder.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Norvane OrganiZer"));
    QApplication::setOrganizationName(QStringLiteral("Norvane Organizer"));

    const auto options = norvane::app::parseCommandLine(QApplication::arguments());
    if (!options.error.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    norvane::storage::DataFolder folder(
        options.dataDir.isEmpty() ? norvane::storage::DataFolder::defaultRoot() : options.dataDir);
    if (auto prepared = folder.prepare(norvane::storage::DataFolder::startingContentDir());
        !prepared) {
        QMessageBox::critical(nullptr, QStringLiteral("Norvane OrganiZer"), prepared.message);
        return 1;
    }
    norvane::gui::BasicShellContext shell(folder);
    norvane::app::MainWindow window(shell);
    window.show();
    return QApplication::exec();
}
