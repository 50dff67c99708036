/*
 * Reports where the data folder and the starting content are, or fills the data folder from the
 * starting content without starting the program. info prints the root, whether it is a directory
 * and the starting-content folder as one JSON object. prepare prints the entries it created as a
 * JSON array, or prints the error and returns 1.
 */
#include "cli/datafolder/datafolder_command.h"

#include "cli/json_output.h"

#include <QFileInfo>
#include <cstdio>

namespace norvane::cli {

int runDataFolderCommand(const CommandInput& input) {
    const QString action = input.arguments.value(0);
    const QString starting = storage::DataFolder::startingContentDir();
    if (action == QLatin1String("info") && input.arguments.size() == 1) {
        printJson(QJsonObject{{"root", input.dataFolder.root()},
                              {"exists", QFileInfo(input.dataFolder.root()).isDir()},
                              {"startingContent", starting}});
        return 0;
    }
    if (action == QLatin1String("prepare") && input.arguments.size() == 1) {
        QStringList created;
        if (const auto prepared = input.dataFolder.prepare(starting, &created); !prepared) {
            printError(prepared.message);
            return 1;
        }
        printJson(QJsonArray::fromStringList(created));
        return 0;
    }
    std::fprintf(stderr, "usage: organizer-cli [--data-dir DIR] datafolder info|prepare\n");
    return 2;
}

} // namespace norvane::cli
