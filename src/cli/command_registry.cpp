#include "cli/cli_command.h"

namespace norvane::cli {

// Each command group lives in its own folder under src/cli and declares its runner here.
int runExpensesCommand(const CommandInput& input);

const QVector<CommandGroup>& commandGroups() {
    static const QVector<CommandGroup> groups = {
        {"expenses", "evaluate an expenses cell or print an expenses file's totals",
         runExpensesCommand},
    };
    return groups;
}

} // namespace norvane::cli
