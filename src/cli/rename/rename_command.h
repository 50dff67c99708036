#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// "rename list DIR [--mask GLOB]" and "rename apply DIR --replace A --by B [--case]
// [--mask GLOB]": the batch renamer's listing and find-and-replace rename from the shell.
int runRenameCommand(const CommandInput& input);

} // namespace norvane::cli
