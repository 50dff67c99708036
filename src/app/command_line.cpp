/*
 * Turns the program's arguments into a CommandLine. The only options known are --data-dir DIR and
 * help. When parsing fails, the parser's error text is returned and dataDir stays empty.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

namespace norvane::app {

// arguments must start with the program name, as QApplication::arguments() does, because the
// parser skips the first entry.
CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Norvane OrganiZer personal organizer"));
    parser.addHelpOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Use DIR as the data folder."),
                                     QStringLiteral("DIR"));
    parser.addOption(dataDir);
    CommandLine result;
    // parse() only records options; it neither prints help nor exits.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    result.dataDir = parser.value(dataDir);
    return result;
}

} // namespace norvane::app
