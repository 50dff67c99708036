#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// "thumbs make --width W --height H [--fill #RRGGBB] [--prefix P] [--out DIR] FILE...": makes
// the thumbnails as the thumbnail page does and prints the JSON list of written paths.
int runThumbsCommand(const CommandInput& input);

} // namespace norvane::cli
