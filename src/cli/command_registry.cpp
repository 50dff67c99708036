#include "cli/cli_command.h"
#include "cli/password/password_command.h"

namespace norvane::cli {

// Each command group lives in its own folder under src/cli and declares its runner here.

const QVector<CommandGroup>& commandGroups() {
    static const QVector<CommandGroup> groups = {
        {"password", "generate passwords as the password vault does", runPasswordCommand},
    };
    return groups;
}

} // namespace norvane::cli
