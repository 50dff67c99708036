/*
 * Implements the backup command: create, verify and restore, chosen by the first argument with an
 * exact argument count. Each success prints a JSON summary of file count and total bytes plus
 * action-specific keys. Exit codes are 0 on success, 1 when the backup call fails (its message
 * printed as an error) and 2 for usage.
 */
#include "backup/backup_reader.h"
#include "cli/cli_command.h"
#include "cli/json_output.h"

#include <cstdio>

namespace norvane::cli {

namespace {

QJsonObject summary(const QVector<backup::ManifestEntry>& files) {
    // Summed as 64-bit so large archives do not overflow the byte total.
    qint64 bytes = 0;
    for (const backup::ManifestEntry& file : files)
        bytes += file.size;
    return {{"files", static_cast<int>(files.size())}, {"bytes", bytes}};
}

int create(const CommandInput& input, const QString& archive) {
    // Only create reads the data folder. verify and restore work from the archive path alone.
    const backup::BackupResult result = backup::createBackup(input.dataFolder.root(), archive);
    if (!result.ok) {
        printError(result.message);
        return 1;
    }
    QJsonObject out = summary(result.files);
    out.insert("archive", archive);
    out.insert("leftOut", QJsonArray::fromStringList(result.leftOut));
    printJson(out);
    return 0;
}

int report(const backup::CheckResult& result, QJsonObject extra) {
    if (!result.ok) {
        printError(result.message);
        return 1;
    }
    QJsonObject out = summary(result.files);
    // Extra keys go in after the summary, and "ok" goes in last, so extra cannot replace "ok".
    for (auto it = extra.begin(); it != extra.end(); ++it)
        out.insert(it.key(), it.value());
    out.insert("ok", true);
    printJson(out);
    return 0;
}

} // namespace

int runBackupCommand(const CommandInput& input) {
    const QStringList& args = input.arguments;
    const QString action = args.value(0);
    if (action == QLatin1String("create") && args.size() == 2)
        return create(input, args[1]);
    if (action == QLatin1String("verify") && args.size() == 2)
        return report(backup::verifyBackup(args[1]), {});
    if (action == QLatin1String("restore") && args.size() == 3)
        return report(backup::restoreBackup(args[1], args[2]), {{"folder", args[2]}});
    // Any other action or argument count, such as "backup create" with no file, prints usage and
    // exits with 2.
    std::fprintf(stderr, "usage: organizer-cli [--data-dir DIR] backup create FILE\n"
                         "       organizer-cli backup verify FILE\n"
                         "       organizer-cli backup restore FILE DIR\n");
    return 2;
}

} // namespace norvane::cli
