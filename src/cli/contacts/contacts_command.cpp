/*
 * Exports the data folder's contact book to a vCard file or imports one into it.
 * runContactsCommand checks the arguments, and openBook builds the book on the data folder's
 * contacts file, loading it when it exists. ContactVCardFile does the transfer, a summary line
 * goes to stdout on success, and finish prints every reported problem to stderr and turns the
 * result into 0 or 1. Usage errors return 2.
 */
#include "cli/cli_command.h"
#include "cli/json_output.h"
#include "contacts/contact_book/contact_book.h"
#include "contacts/contact_book/contact_vcard_file.h"
#include "storage/data_files.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace norvane::cli {

namespace {

void printUsage() {
    std::fprintf(stderr,
                 "usage: organizer-cli contacts export FILE [--version 3.0|4.0]\n"
                 "       organizer-cli contacts import FILE\n"
                 "export writes every contact of the contact book as one vCard file; import adds\n"
                 "the cards of a vCard 2.1, 3.0 or 4.0 file to the contact book and saves it.\n");
}

// The contact book of the data folder; a folder that has none yet has an empty book.
bool openBook(const storage::DataFolder& folder, std::unique_ptr<contacts::ContactBook>& book) {
    const QString file = folder.path(storage::relativePath(storage::DataFile::Contacts));
    book = std::make_unique<contacts::ContactBook>(file);
    // A missing file is no error: the book stays empty, only its folder is created, and the result
    // is mkpath's.
    if (!QFileInfo::exists(file))
        return QDir().mkpath(QFileInfo(file).absolutePath());
    if (const storage::IoResult loaded = book->loadFile(file); !loaded) {
        printError(loaded.message);
        return false;
    }
    return true;
}

QByteArray counted(int n, const char* what) {
    // E.g. counted(1, "contact") gives "1 contact" and counted(0, "picture") gives "0 pictures".
    return QByteArray::number(n) + ' ' + what + (n == 1 ? "" : "s");
}

int finish(const contacts::VCardTransfer& result) {
    // Problems are printed even when the transfer succeeded, so they act as warnings after the
    // summary line.
    for (const QString& problem : result.problems)
        printError(problem);
    if (!result.ok()) {
        printError(result.error);
        return 1;
    }
    return 0;
}

int exportContacts(const CommandInput& input, const QString& path, const QString& version) {
    std::unique_ptr<contacts::ContactBook> book;
    if (!openBook(input.dataFolder, book))
        return 1;
    const contacts::VCardTransfer result =
        contacts::ContactVCardFile::exportFile(*book, path, {}, version);
    if (result.ok())
        std::printf("exported %s (%s) to %s\n", counted(result.contacts, "contact").constData(),
                    counted(result.pictures, "picture").constData(), qPrintable(path));
    return finish(result);
}

int importContacts(const CommandInput& input, const QString& path) {
    std::unique_ptr<contacts::ContactBook> book;
    if (!openBook(input.dataFolder, book))
        return 1;
    const contacts::VCardTransfer result = contacts::ContactVCardFile::importFile(
        *book, path, contacts::ContactVCardFile::pictureFolder(*book));
    if (result.ok())
        std::printf("imported %s (%s), %s left out\n",
                    counted(result.contacts, "contact").constData(),
                    counted(result.pictures, "picture").constData(),
                    counted(result.skipped, "card").constData());
    return finish(result);
}

} // namespace

int runContactsCommand(const CommandInput& input) {
    const QStringList& args = input.arguments;
    if (args.size() == 2 && args.at(0) == QLatin1String("import"))
        return importContacts(input, args.at(1));
    if (args.size() >= 2 && args.at(0) == QLatin1String("export")) {
        // 3.0 is the default; --version is honoured only with exactly four arguments and a value
        // of 3.0 or 4.0, so "export a.vcf --version 2.1" ends in the usage error.
        QString version = QStringLiteral("3.0");
        if (args.size() == 4 && args.at(2) == QLatin1String("--version") &&
            (args.at(3) == QLatin1String("3.0") || args.at(3) == QLatin1String("4.0")))
            version = args.at(3);
        else if (args.size() != 2) {
            printUsage();
            return 2;
        }
        return exportContacts(input, args.at(1), version);
    }
    printUsage();
    return 2;
}

} // namespace norvane::cli
