#pragma once

#include <QString>
#include <QStringList>

namespace norvane::app {

struct CommandLine {
    QString dataDir; // empty: the default data folder
    QString error;   // set when the arguments could not be understood
};

// organizer [--data-dir DIR]
CommandLine parseCommandLine(const QStringList& arguments);

} // namespace norvane::app
