#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// "mail list" and "mail get N": read a POP3 mailbox from the shell.
int runMailCommand(const CommandInput& input);

} // namespace norvane::cli
