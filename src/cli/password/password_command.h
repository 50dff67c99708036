#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// "password generate --mode random1|random2|generate --length L --pieces N [--numeric] [--char]
// [--alfa]": prints the generated passwords one a line, as the vault page's buttons make them.
int runPasswordCommand(const CommandInput& input);

} // namespace norvane::cli
