/*
 * Turns the arguments of `thumbs make` into media::ThumbnailSettings and a file list, runs a
 * media::ThumbnailBatch over the files, and prints the JSON array of written paths. Options are
 * read as name/value pairs, and any other argument is taken as a file. A bad or missing option
 * returns 2 after the message and usage. A failed batch still prints the paths it wrote, then its
 * error, and returns 1.
 */
#include "cli/thumbs/thumbs_command.h"

#include "cli/json_output.h"
#include "media/thumbs/thumbnail_batch.h"

#include <QJsonArray>
#include <cstdio>
#include <unistd.h>

namespace norvane::cli {

namespace {

constexpr char kUsage[] = "usage: organizer-cli thumbs make --width W --height H "
                          "[--fill #RRGGBB] [--prefix P] [--out DIR] FILE...";

int usageError(const QString& message) {
    printError(message);
    printError(QString::fromLatin1(kUsage));
    return 2;
}

// `value` is assigned even when the check fails. Text that is not an integer, such as "12px",
// fails, as do "0" and "40000", which fall outside 1 to 32767.
bool readSize(const QString& text, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= 1 && value <= 32767;
}

} // namespace

int runThumbsCommand(const CommandInput& input) {
    QStringList args = input.arguments;
    if (args.isEmpty() || args.takeFirst() != QLatin1String("make"))
        return usageError(QStringLiteral("thumbs: the only command is \"make\""));
    media::ThumbnailSettings settings;
    bool hasWidth = false, hasHeight = false;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // An option name given as the last argument has no value, so it skips its branch and ends
        // in the "unknown or incomplete" error. For example, a trailing "--out" ends there.
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--width") && hasValue) {
            // The assignment inside the test records that the option was seen. If `--width` is
            // repeated, the last value wins.
            if (!(hasWidth = readSize(args[++i], settings.width)))
                return usageError(QStringLiteral("thumbs make: --width must be 1 to 32767"));
        } else if (arg == QLatin1String("--height") && hasValue) {
            if (!(hasHeight = readSize(args[++i], settings.height)))
                return usageError(QStringLiteral("thumbs make: --height must be 1 to 32767"));
        } else if (arg == QLatin1String("--fill") && hasValue) {
            const QString text = args[++i];
            settings.fill = QColor::fromString(text);
            // QColor::fromString also accepts named colours and other hex lengths, so the prefix
            // and length tests narrow the input to #RRGGBB. "#fff" is a valid colour but is
            // rejected because its size is 4. "#GGGGGG" has the right length but is not a valid
            // colour.
            if (!text.startsWith(QLatin1Char('#')) || text.size() != 7 || !settings.fill.isValid())
                return usageError(QStringLiteral("thumbs make: --fill must be #RRGGBB"));
        } else if (arg == QLatin1String("--prefix") && hasValue) {
            settings.prefix = args[++i];
        } else if (arg == QLatin1String("--out") && hasValue) {
            settings.outputFolder = args[++i];
        } else if (arg.startsWith(QLatin1String("--"))) {
            return usageError(QStringLiteral("thumbs make: unknown or incomplete option: ") + arg);
        } else {
            files.append(arg);
        }
    }
    if (!hasWidth || !hasHeight || files.isEmpty())
        return usageError(QStringLiteral("thumbs make: --width, --height and a FILE are needed"));

    // A count on a terminal only: scripts read stderr for the error.
    const bool terminal = ::isatty(STDERR_FILENO);
    const media::ThumbnailBatchResult result =
        media::ThumbnailBatch(files, settings).run([terminal](int done, int total) {
            if (terminal)
                std::fprintf(stderr, "\r%d/%d", done, total);
        });
    // Ends the progress line so that the error text below starts on its own line.
    if (terminal)
        std::fputc('\n', stderr);
    printJson(QJsonArray::fromStringList(result.written));
    if (!result.ok()) {
        printError(result.error);
        return 1;
    }
    return 0;
}

} // namespace norvane::cli
