/*
 * Runs commatext split, which prints the items read from one comma text as a JSON array, and join,
 * which prints the given items as one comma text line. Join with no items still prints a line.
 * Anything else prints the usage and returns 2.
 */
#include "cli/commatext/commatext_command.h"

#include "cli/json_output.h"
#include "storage/comma_text.h"

#include <cstdio>

namespace norvane::cli {

int runCommaTextCommand(const CommandInput& input) {
    const QString action = input.arguments.value(0);
    if (action == QLatin1String("split") && input.arguments.size() == 2) {
        printJson(QJsonArray::fromStringList(storage::commaTextSplit(input.arguments.at(1))));
        return 0;
    }
    if (action == QLatin1String("join")) {
        const QByteArray text = storage::commaTextJoin(input.arguments.mid(1)).toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fputc('\n', stdout);
        return 0;
    }
    std::fprintf(stderr, "usage: organizer-cli commatext split TEXT\n"
                         "       organizer-cli commatext join ITEM...\n");
    return 2;
}

} // namespace norvane::cli
