/*
 * Implements "password generate". It reads a mode, a length, a piece count and three character
 * flags, passes them to PasswordGenerator, and prints each returned line on its own line of
 * standard output. The defaults are mode "generate", length 10 and 16 pieces. The three flags
 * reach only the generate mode; random1 and random2 receive just the length and the piece count.
 */
#include "cli/password/password_command.h"

#include "cli/json_output.h"
#include "records/passwords/password_generator.h"

#include <cstdio>

namespace norvane::cli {

namespace {

constexpr char kUsage[] =
    "usage: organizer-cli password generate --mode random1|random2|generate --length L "
    "--pieces N [--numeric] [--char] [--alfa]";

int usageError(const QString& message) {
    printError(message);
    printError(QString::fromLatin1(kUsage));
    return 2;
}

// The accepted range is symmetric: with a limit of 20, "-20" passes and "21" fails. A negative
// value is passed to the generator unchanged.
bool readNumber(const QString& text, int limit, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= -limit && value <= limit;
}

} // namespace

int runPasswordCommand(const CommandInput& input) {
    QStringList args = input.arguments;
    if (args.isEmpty() || args.first() != QLatin1String("generate"))
        return usageError(QStringLiteral("password: the only command is \"generate\""));
    args.removeFirst();

    QString mode = QStringLiteral("generate");
    int length = 10;
    int pieces = 16;
    bool numeric = false, chars = false, alfa = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A valued option that is the last argument does not match its branch and reaches the
        // "unknown or incomplete option" error.
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--mode") && hasValue) {
            // The mode text is not checked here; an unknown mode is reported only after all other
            // options have been accepted.
            mode = args[++i];
        } else if (arg == QLatin1String("--length") && hasValue) {
            if (!readNumber(args[++i], records::PasswordGenerator::kMaxLength, length))
                return usageError(QStringLiteral("password: --length must be a whole number "
                                                 "from -%1 to %1")
                                      .arg(records::PasswordGenerator::kMaxLength));
        } else if (arg == QLatin1String("--pieces") && hasValue) {
            if (!readNumber(args[++i], records::PasswordGenerator::kMaxPieces, pieces))
                return usageError(QStringLiteral("password: --pieces must be a whole number "
                                                 "from -%1 to %1")
                                      .arg(records::PasswordGenerator::kMaxPieces));
        } else if (arg == QLatin1String("--numeric")) {
            numeric = true;
        } else if (arg == QLatin1String("--char")) {
            chars = true;
        } else if (arg == QLatin1String("--alfa")) {
            alfa = true;
        } else {
            return usageError(QStringLiteral("password: unknown or incomplete option: ") + arg);
        }
    }

    const records::PasswordGenerator generator;
    QStringList lines;
    // Each mode calls a different generator method, and anything other than these three names is a
    // usage error.
    if (mode == QLatin1String("random1"))
        lines = generator.random1(length, pieces);
    else if (mode == QLatin1String("random2"))
        lines = generator.random2(length, pieces);
    else if (mode == QLatin1String("generate"))
        lines = generator.generate(length, pieces, numeric, chars, alfa);
    else
        return usageError(QStringLiteral("password: unknown mode: ") + mode);

    // Nothing is printed until every option and the mode have been accepted, so a usage error
    // never leaves partial output.
    for (const QString& line : lines)
        std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    return 0;
}

} // namespace norvane::cli
