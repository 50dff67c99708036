/*
 * Derives backup file names from time stamps and reads them back, so the backup folder itself
 * records when backups were taken and which to prune. archivePath and the archiveName pattern
 * agree on one name shape; archives lists the matching files in name order, from whose end
 * lastBackup reads and from whose start archivesToRemove takes.
 */
#include "backup/backup_schedule.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace norvane::backup {

namespace {
constexpr char Stamp[] = "yyyyMMdd-HHmmss";

// Built once on first use; only names of exactly this shape count, so other files in the folder
// are ignored and never pruned.
const QRegularExpression& archiveName() {
    static const QRegularExpression pattern(
        QStringLiteral("^norvane-backup-(\\d{8}-\\d{6})\\.tar\\.zst$"));
    return pattern;
}
} // namespace

bool BackupSchedule::isDue(const QDateTime& lastBackup, const QDateTime& now) const {
    if (period == Period::Off)
        return false;
    if (!lastBackup.isValid())
        return true;
    // Example: daily, last backup at 10:00 on the 1st, is due from 10:00 on the 2nd.
    return lastBackup.addDays(period == Period::Daily ? 1 : 7) <= now;
}

QString BackupSchedule::archivePath(const QDateTime& when) const {
    return QDir(folder).filePath(
        QStringLiteral("norvane-backup-%1.tar.zst").arg(when.toString(QString::fromLatin1(Stamp))));
}

QStringList BackupSchedule::archives() const {
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (archiveName().match(name).hasMatch())
            names.append(QDir(folder).filePath(name));
    return names; // the time stamp sorts like the name
}

QStringList BackupSchedule::archivesToRemove() const {
    const QStringList all = archives();
    // keep below 1 is treated as 1, so the newest archive is never listed. Example: 9 archives
    // with keep 7 give the oldest 2.
    const int extra = static_cast<int>(all.size()) - std::max(keep, 1);
    return extra > 0 ? all.mid(0, extra) : QStringList();
}

QDateTime BackupSchedule::lastBackup() const {
    const QStringList all = archives();
    if (all.isEmpty())
        return {};
    const auto match = archiveName().match(QFileInfo(all.last()).fileName());
    // The stamp carries no time zone and is read back as local time.
    return QDateTime::fromString(match.captured(1), QString::fromLatin1(Stamp));
}

// Off falls through to the final return, which also covers any value outside the enum.
QString BackupSchedule::periodName(Period period) {
    switch (period) {
    case Period::Daily:
        return QStringLiteral("daily");
    case Period::Weekly:
        return QStringLiteral("weekly");
    case Period::Off:
        break;
    }
    return QStringLiteral("off");
}

BackupSchedule::Period BackupSchedule::periodFromName(const QString& name) {
    if (name == QLatin1String("daily"))
        return Period::Daily;
    if (name == QLatin1String("weekly"))
        return Period::Weekly;
    return Period::Off;
}

} // namespace norvane::backup
