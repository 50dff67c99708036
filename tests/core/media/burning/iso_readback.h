#pragma once

#include "support/test_files.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>

namespace norvane::test {

// Runs a reader of ISO images (xorriso, isoinfo) with UTF-8 file names; returns its output.
inline QString runIsoTool(const QString& program, const QStringList& args,
                          int* exitCode = nullptr) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(program, args);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// The volume id line of `isoinfo -d`.
inline QString isoVolumeIdOf(const QString& image) {
    const QString info = runIsoTool(QStringLiteral("isoinfo"), {"-d", "-i", image});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Volume id: ")))
            return line.mid(11);
    return QStringLiteral("<no volume id>");
}

// Relative path → "size sha256" of every file below `root`.
inline QMap<QString, QString> treeDigest(const QString& root) {
    QMap<QString, QString> digest;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray bytes = fileBytes(path);
        digest.insert(QDir(root).relativeFilePath(path),
                      QString::number(bytes.size()) + QLatin1Char(' ') +
                          QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }
    return digest;
}

// Extracts the whole Rock Ridge tree of `image` into `target`; true when xorriso succeeded.
inline bool extractImage(const QString& image, const QString& target) {
    int code = -1;
    runIsoTool(QStringLiteral("xorriso"),
               {"-osirrox", "on", "-indev", image, "-extract", "/", target}, &code);
    return code == 0;
}

// Bytes that do not compress and differ per file.
inline QByteArray noiseBytes(int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.generate() & 0xff);
    return bytes;
}

} // namespace norvane::test
