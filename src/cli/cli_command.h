#pragma once

#include "storage/data_folder.h"

#include <QStringList>

namespace norvane::cli {

// What a command group gets: its arguments after the group name, and the data folder chosen with
// --data-dir (or the default). It prints to stdout/stderr and returns the exit status.
struct CommandInput {
    QStringList arguments;
    storage::DataFolder dataFolder;
};

using CommandRunner = int (*)(const CommandInput& input);

struct CommandGroup {
    const char* name;    // "table"
    const char* summary; // one line for --help
    CommandRunner run;
};

// Every command group, one line each (command_registry.cpp).
const QVector<CommandGroup>& commandGroups();

} // namespace norvane::cli
