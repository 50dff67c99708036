#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// `organizer-cli [--data-dir DIR] datafolder info|prepare`: where the data folder and the shipped
// starting content are, and filling a new data folder without starting the program.
int runDataFolderCommand(const CommandInput& input);

} // namespace norvane::cli
