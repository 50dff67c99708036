/*
 * The program entry point: strips an optional leading --data-dir DIR, then runs the command group
 * whose name matches the next word, passing it the remaining arguments and the data folder.
 */
#include "cli/cli_command.h"
#include "cli/json_output.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void printUsage() {
    std::printf("usage: organizer-cli [--data-dir DIR] GROUP ARGS...\n\ngroups:\n");
    for (const auto& group : norvane::cli::commandGroups())
        std::printf("  %-12s %s\n", group.name, group.summary);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString dataDir = norvane::storage::DataFolder::defaultRoot();
    // --data-dir is recognised only as the very first argument; in any later position it is passed
    // on to the group.
    if (args.size() >= 2 && args.first() == QLatin1String("--data-dir")) {
        dataDir = args.at(1);
        args = args.mid(2);
    }
    if (args.isEmpty() || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("-h")) {
        printUsage();
        // Bare usage, with no arguments, exits 2; an explicit --help or -h exits 0.
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const auto& group : norvane::cli::commandGroups()) {
        if (name == QLatin1String(group.name))
            return group.run({args, norvane::storage::DataFolder(dataDir)});
    }
    // An unmatched group name prints the error and the usage, then exits 2.
    norvane::cli::printError(QStringLiteral("unknown command group: ") + name);
    printUsage();
    return 2;
}
