// Checks fuzzed bytes as a backup archive; one that passes the check is restored into a fresh
// folder, which must then hold exactly the files of its manifest and nothing outside it.
#include "backup/backup_reader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace norvane::backup;

namespace {

int countFiles(const QString& root) {
    int count = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("input.tar.zst"));
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    if (!verifyBackup(archive).ok)
        return 0;
    const QString target = work.filePath(QStringLiteral("restored"));
    const CheckResult restored = restoreBackup(archive, target);
    if (!restored.ok)
        std::abort();
    for (const ManifestEntry& entry : restored.files) {
        QFile back(target + u'/' + entry.path);
        if (!back.open(QIODevice::ReadOnly) ||
            QCryptographicHash::hash(back.readAll(), QCryptographicHash::Sha256) != entry.sha256)
            std::abort();
    }
    // The input, the restored files, nothing else anywhere in the work folder.
    if (countFiles(work.path()) != 1 + restored.files.size())
        std::abort();
    return 0;
}
