/*
 * Implements "rename list" and "rename apply". Both read DIR and the options through readOptions
 * and list the folder's entries that match a glob mask with listFolder. list prints the names as a
 * JSON array. apply builds one row per entry, pairing the old name with its find-and-replace
 * result, and passes all rows to BatchRenamer at once. It then prints the renamed pairs and the
 * refused triples, and exits 1 when the outcome is not ok.
 */
#include "cli/rename/rename_command.h"

#include "cli/json_output.h"
#include "media/rename/batch_renamer.h"
#include "media/rename/folder_listing.h"
#include "media/rename/name_replace.h"

#include <QFileInfo>
#include <QJsonArray>

namespace norvane::cli {

namespace {

constexpr char kUsage[] = "usage: organizer-cli rename list DIR [--mask GLOB]\n"
                          "       organizer-cli rename apply DIR --replace A --by B [--case] "
                          "[--mask GLOB]";

int usageError(const QString& message) {
    printError(message);
    printError(QString::fromLatin1(kUsage));
    return 2;
}

// hasReplace and hasBy record that the option appeared, so "--by" with an empty value still counts
// as given. The mask defaults to "*.*".
struct Options {
    QString folder;
    QString mask = QStringLiteral("*.*");
    QString replace;
    QString by;
    bool hasReplace = false;
    bool hasBy = false;
    bool caseSensitive = false;
};

// Reads the options after DIR; an empty string when they are fine, else the complaint.
QString readOptions(const QStringList& args, bool forApply, Options& options) {
    if (args.isEmpty())
        return QStringLiteral("give a DIR");
    options.folder = args[0];
    // The apply-only options are not accepted for list; there they produce the same "unknown or
    // incomplete option" complaint as a typo.
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--mask") && hasValue) {
            options.mask = args[++i];
        } else if (forApply && arg == QLatin1String("--replace") && hasValue) {
            options.replace = args[++i];
            options.hasReplace = true;
        } else if (forApply && arg == QLatin1String("--by") && hasValue) {
            options.by = args[++i];
            options.hasBy = true;
        } else if (forApply && arg == QLatin1String("--case")) {
            options.caseSensitive = true;
        } else {
            return QStringLiteral("unknown or incomplete option: ") + arg;
        }
    }
    // Option errors are reported before the folder is checked, so a missing --by wins over a
    // missing folder.
    if (forApply && (!options.hasReplace || !options.hasBy))
        return QStringLiteral("--replace and --by are needed");
    if (!QFileInfo(options.folder).isDir())
        return QStringLiteral("not a folder: ") + options.folder;
    return QString();
}

int listNames(const Options& options) {
    QJsonArray names;
    for (const media::ListedEntry& entry : media::listFolder(options.folder, options.mask))
        names.append(entry.name);
    printJson(names);
    return 0;
}

int applyRename(const Options& options) {
    QVector<media::RenameRow> rows;
    // Every listed entry becomes a row, including those the replacement leaves unchanged; the
    // renamer receives the full list in one call.
    for (const media::ListedEntry& entry : media::listFolder(options.folder, options.mask))
        rows.append({entry.name, media::replaceInName(entry.name, options.replace, options.by,
                                                      options.caseSensitive)});
    media::BatchRenamer renamer;
    const media::RenameOutcome outcome = renamer.apply(options.folder, rows);
    QJsonArray renamed, refused;
    for (const media::RenameStep& step : outcome.renamed)
        renamed.append(QJsonArray{step.oldName, step.newName});
    for (const media::RenameRefusal& r : outcome.refused)
        refused.append(QJsonArray{r.oldName, r.newName, r.reason});
    // The JSON is printed even when the outcome is not ok, so the steps already taken are reported
    // before the error message.
    printJson(QJsonObject{{"renamed", renamed}, {"refused", refused}});
    if (!outcome.ok())
        printError(outcome.message);
    return outcome.ok() ? 0 : 1;
}

} // namespace

int runRenameCommand(const CommandInput& input) {
    QStringList args = input.arguments;
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    const bool apply = command == QLatin1String("apply");
    if (!apply && command != QLatin1String("list"))
        return usageError(QStringLiteral("rename: unknown command: ") + command);
    Options options;
    // The complaint is prefixed with the subcommand, giving for example "rename apply: --replace
    // and --by are needed".
    if (const QString complaint = readOptions(args, apply, options); !complaint.isEmpty())
        return usageError(QStringLiteral("rename %1: ").arg(command) + complaint);
    return apply ? applyRename(options) : listNames(options);
}

} // namespace norvane::cli
