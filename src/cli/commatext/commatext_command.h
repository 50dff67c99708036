#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// `organizer-cli commatext split TEXT` and `commatext join ITEM...`.
int runCommaTextCommand(const CommandInput& input);

} // namespace norvane::cli
