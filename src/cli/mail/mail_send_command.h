#pragma once

#include "cli/cli_command.h"

namespace norvane::cli {

// "mail send": hands one message to an SMTP server.
int runMailSend(const QStringList& arguments, const storage::DataFolder& dataFolder);
void printMailSendUsage();

} // namespace norvane::cli
