#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// `organizer-cli table dump FILE [--multiline]` and `table convert IN OUT [--multiline]`.
int runTableCommand(const CommandInput& input);

} // namespace norvane::cli
