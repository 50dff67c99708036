/*
 * Dispatches the mp3 subcommands to the ID3v1 tag reader and writer, the MPEG stream analyzer and
 * the pattern renamer, printing results as JSON or text. Each subcommand checks its own arguments
 * and returns 2 through usageError, which prints the complaint followed by the whole usage text.
 * An IO failure prints its message and returns 1. settag starts from the file's existing tag, so
 * options change only the fields they name. After writing, it reads the file again and prints what
 * was stored.
 */
#include "cli/mp3/mp3_command.h"

#include "cli/json_output.h"
#include "media/mp3/id3v1_file.h"
#include "media/mp3/mp3_pattern_rename.h"
#include "media/mp3/mpeg_stream_analyzer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>

namespace norvane::cli {

namespace {

using media::Id3v1File;
using media::Id3v1Tag;

constexpr char kUsage[] =
    "usage: organizer-cli mp3 tag FILE\n"
    "       organizer-cli mp3 settag FILE [--title T] [--artist A] [--album B] [--year Y] "
    "[--comment C] [--track N] [--genre N]\n"
    "       organizer-cli mp3 info FILE\n"
    "       organizer-cli mp3 rename PATTERN FILE...";

int usageError(const QString& message) {
    printError(message);
    printError(QString::fromLatin1(kUsage));
    return 2;
}

// When no tag exists, "version" is an empty string, and the other fields come from whatever tag is
// passed in.
QJsonObject tagObject(bool exists, const Id3v1Tag& tag) {
    return QJsonObject{
        {"exists", exists},       {"version", exists ? tag.versionText() : QString()},
        {"title", tag.title},     {"artist", tag.artist},
        {"album", tag.album},     {"year", tag.year},
        {"comment", tag.comment}, {"track", tag.track},
        {"genre", tag.genre},     {"genreName", tag.genreName()},
    };
}

int showTag(const QStringList& args) {
    if (args.size() != 1)
        return usageError(QStringLiteral("mp3 tag: give one FILE"));
    const Id3v1File::ReadResult read = Id3v1File::read(args[0]);
    if (!read.io) {
        printError(read.io.message);
        return 1;
    }
    // A file without a tag is shown with the fields of a default-constructed tag and "exists"
    // false.
    printJson(tagObject(read.hasTag, read.hasTag ? read.tag : Id3v1Tag{}));
    return 0;
}

// A whole number in [low, high], or false.
bool readNumber(const QString& text, int low, int high, int& value) {
    // value is set even when the check fails; for example, "300" with a limit of 255 stores 300
    // and returns false, so callers must rely on the return value.
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

int setTag(const QStringList& args) {
    if (args.isEmpty())
        return usageError(QStringLiteral("mp3 settag: give a FILE"));
    const QString path = args[0];
    const Id3v1File::ReadResult read = Id3v1File::read(path);
    if (!read.io) {
        // A read failure reports this fixed message with the path instead of the IO message.
        printError(QStringLiteral("Can not save tag to the file: ") + path);
        return 1;
    }
    // Fields not named by an option keep their current value from the file, or the default when
    // the file has no tag.
    Id3v1Tag tag = read.hasTag ? read.tag : Id3v1Tag{};
    const QHash<QString, QString*> texts = {
        {"--title", &tag.title}, {"--artist", &tag.artist},   {"--album", &tag.album},
        {"--year", &tag.year},   {"--comment", &tag.comment},
    };
    // Options are read in pairs. Any option, known or not, that is the last argument is reported
    // as needing a value rather than as unknown.
    for (int i = 1; i < args.size(); ++i) {
        const QString& option = args[i];
        if (i + 1 >= args.size())
            return usageError(QStringLiteral("mp3 settag: %1 needs a value").arg(option));
        const QString& value = args[++i];
        // QHash::value returns nullptr for a missing key, so --track, --genre and unknown options
        // fall through to the branches below.
        if (QString* field = texts.value(option)) {
            *field = value;
        } else if (option == QLatin1String("--track")) {
            if (!readNumber(value, 0, 255, tag.track))
                return usageError(QStringLiteral("mp3 settag: --track must be 0 to 255"));
        } else if (option == QLatin1String("--genre")) {
            if (!readNumber(value, 0, 255, tag.genre))
                return usageError(QStringLiteral("mp3 settag: --genre must be 0 to 255"));
        } else {
            return usageError(QStringLiteral("mp3 settag: unknown option: ") + option);
        }
    }
    if (const storage::IoResult written = Id3v1File::write(path, tag); !written) {
        printError(written.message);
        return 1;
    }
    // The tag is read back from disk so that the printed JSON shows what the file now holds rather
    // than what was requested.
    const Id3v1File::ReadResult again = Id3v1File::read(path);
    printJson(tagObject(again.hasTag, again.tag));
    return 0;
}

int showInfo(const QStringList& args) {
    if (args.size() != 1)
        return usageError(QStringLiteral("mp3 info: give one FILE"));
    const media::MpegStreamAnalyzer::Result result =
        media::MpegStreamAnalyzer::analyzeFile(args[0]);
    if (!result.io) {
        printError(result.io.message);
        return 1;
    }
    QJsonObject object;
    // Keys come from each field's caption; if two fields share a caption, the later text replaces
    // the earlier one.
    for (const media::MpegInfoField& field : media::mpegInfoFields(result.info))
        object.insert(QLatin1String(field.caption), field.text);
    printJson(object);
    return 0;
}

int renameFiles(const QStringList& args) {
    if (args.size() < 2)
        return usageError(QStringLiteral("mp3 rename: give a PATTERN and at least one FILE"));
    // The pattern is the first argument, and every argument after it is a file to rename.
    const auto result = media::Mp3PatternRename::apply(args.mid(1), args[0]);
    std::fputs((result.message + QLatin1Char('\n')).toUtf8().constData(), stdout);
    // The message is printed in every case, and any failed file makes the exit status 1.
    return result.failed == 0 ? 0 : 1;
}

} // namespace

int runMp3Command(const CommandInput& input) {
    QStringList args = input.arguments;
    // A missing subcommand becomes an empty string and ends in the "unknown command" usage error.
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("tag"))
        return showTag(args);
    if (command == QLatin1String("settag"))
        return setTag(args);
    if (command == QLatin1String("info"))
        return showInfo(args);
    if (command == QLatin1String("rename"))
        return renameFiles(args);
    return usageError(QStringLiteral("mp3: unknown command: ") + command);
}

} // namespace norvane::cli
