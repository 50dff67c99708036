/*
 * Implements the import-windows group. It reads a source folder and options into
 * WindowsImportOptions aimed at the chosen data folder, runs importWindowsFolder, prints the
 * report text, and turns the report into an exit status. A usage error returns 2. An unreadable
 * password file or a fatal report returns 1. Anything kept aside or not brought in returns 3, and
 * a clean import returns 0.
 */
#include "cli/cli_command.h"
#include "cli/json_output.h"
#include "migration/windows_import.h"
#include "storage/file_text.h"

#include <cstdio>

namespace norvane::cli {

namespace {

// Prints to standard error and returns the usage exit code 2, so callers can return usage()
// directly.
int usage() {
    std::fprintf(stderr,
                 "usage: organizer-cli [--data-dir DIR] import-windows WINDOWS_DIR "
                 "[--password-file FILE] [--replace]\n"
                 "  Brings the records of a data folder copied from the Windows program into the "
                 "data folder\n  (close Norvane OrganiZer first). The first line of FILE seals "
                 "the password and card files.\n  --replace: the Windows version replaces a file "
                 "you changed (yours is kept in Backups);\n  without it both are kept. Exit "
                 "status 3 when something was kept aside or left out.\n");
    return 2;
}

bool readPassword(const QString& path, QString& password) {
    QByteArray bytes;
    if (storage::IoResult read = storage::readFileBytes(path, bytes); !read) {
        printError(read.message);
        return false;
    }
    // Only the first line is used, and one trailing carriage return is chopped, so a CRLF file
    // gives the same password as an LF file.
    const QString text = storage::decodeFileText(bytes);
    password = text.section(QLatin1Char('\n'), 0, 0);
    if (password.endsWith(QLatin1Char('\r')))
        password.chop(1);
    return true;
}

} // namespace

int runImportWindowsCommand(const CommandInput& input) {
    QStringList args = input.arguments;
    migration::WindowsImportOptions options;
    options.target = input.dataFolder;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--replace")) {
            options.existing = migration::ExistingFiles::Replace;
        } else if (arg == QLatin1String("--password-file") && !args.isEmpty()) {
            if (!readPassword(args.takeFirst(), options.password))
                return 1;
        } else if (options.source.isEmpty() && !arg.startsWith(QLatin1String("--"))) {
            options.source = arg;
        } else {
            return usage();
        }
    }
    if (options.source.isEmpty())
        return usage();
    const migration::ImportReport report = migration::importWindowsFolder(options);
    std::printf("%s\n", report.text().toUtf8().constData());
    if (!report.fatal.isEmpty())
        return 1;
    // Exit status 3 marks an import that finished but left something aside or out; 0 means
    // everything came in.
    return report.keptAsideCount() + report.notBroughtInCount() > 0 ? 3 : 0;
}

} // namespace norvane::cli
