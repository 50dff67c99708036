/*
 * Runs `vcard read`, which loads a vCard file and prints it as JSON through vCardToJson. Also runs
 * `vcard write`, which parses a JSON file, turns it into a record with vCardFromJson and writes it
 * as a vCard. A read, parse or write failure prints its message and returns 1. An argument list of
 * any other shape prints the usage text and returns 2.
 */
#include "cli/vcard/vcard_command.h"

#include "cli/json_output.h"
#include "cli/vcard/vcard_json.h"
#include "contacts/vcard_creator/vcard_reader.h"
#include "contacts/vcard_creator/vcard_writer.h"
#include "storage/file_text.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cstdio>

namespace norvane::cli {

namespace {

int readCard(const QString& path) {
    contacts::VCardRecord record;
    if (const storage::IoResult result = contacts::ReadVCardFile(path, record); !result) {
        printError(result.message);
        return 1;
    }
    printJson(vCardToJson(record));
    return 0;
}

int writeCard(const QString& jsonPath, const QString& out) {
    QByteArray bytes;
    if (const storage::IoResult result = storage::readFileBytes(jsonPath, bytes); !result) {
        printError(result.message);
        return 1;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // This catches both unparsable bytes and valid JSON whose top level is an array or a scalar.
    // In the second case the parser reports no error, so the text in brackets does not describe
    // the problem.
    if (!document.isObject()) {
        printError(QStringLiteral("%1: not a JSON object (%2)").arg(jsonPath, error.errorString()));
        return 1;
    }
    const storage::IoResult result =
        contacts::WriteVCardFile(vCardFromJson(document.object()), out);
    if (!result) {
        printError(result.message);
        return 1;
    }
    return 0;
}

} // namespace

int runVCardCommand(const CommandInput& input) {
    const QStringList& args = input.arguments;
    // The argument counts must match exactly. "read A B" falls through to the usage text.
    if (args.size() == 2 && args.at(0) == QLatin1String("read"))
        return readCard(args.at(1));
    if (args.size() == 3 && args.at(0) == QLatin1String("write"))
        return writeCard(args.at(1), args.at(2));
    std::fprintf(stderr, "usage: organizer-cli vcard read FILE\n"
                         "       organizer-cli vcard write JSONFILE OUT\n");
    return 2;
}

} // namespace norvane::cli
