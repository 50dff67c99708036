#include "cli/cli_command.h"

namespace norvane::cli {

// Each command group lives in its own folder under src/cli and declares its runner here.
int runTodoCommand(const CommandInput& input);

const QVector<CommandGroup>& commandGroups() {
    static const QVector<CommandGroup> groups = {
        {"todo", "dump FILE: to-do list items as JSON", runTodoCommand},
    };
    return groups;
}

} // namespace norvane::cli
