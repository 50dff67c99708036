#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// "burn drives", "burn write" and "burn blank": the disc burner from the shell.
int runBurnCommand(const CommandInput& input);

} // namespace norvane::cli
