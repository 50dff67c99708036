#include "cli/cli_command.h"
#include "cli/mail/mail_command.h"

namespace norvane::cli {

// Each command group lives in its own folder under src/cli and declares its runner here.

const QVector<CommandGroup>& commandGroups() {
    static const QVector<CommandGroup> groups = {
        {"mail", "list and fetch messages of a POP3 mailbox", runMailCommand},
    };
    return groups;
}

} // namespace norvane::cli
