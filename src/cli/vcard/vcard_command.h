#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// `organizer-cli vcard read FILE` and `vcard write JSONFILE OUT`.
int runVCardCommand(const CommandInput& input);

} // namespace norvane::cli
