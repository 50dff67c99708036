#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// "mp3 tag FILE", "mp3 settag FILE [--title T] [--artist A] [--album B] [--year Y] [--comment C]
// [--track N] [--genre N]", "mp3 info FILE", "mp3 rename PATTERN FILE...": the MP3 page's tag
// reader and writer, stream panel and pattern rename from the shell.
int runMp3Command(const CommandInput& input);

} // namespace norvane::cli
