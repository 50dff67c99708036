#include "cli/cli_command.h"

namespace norvane::cli {

// Each command group lives in its own folder under src/cli and declares its runner here.

const QVector<CommandGroup>& commandGroups() {
    static const QVector<CommandGroup> groups = {};
    return groups;
}

} // namespace norvane::cli
