#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QString>

// A small data folder with the kinds of files a user's folder holds, and a reader of a folder's
// files for byte-for-byte comparisons.
namespace backup_fixture {

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

inline QByteArray randomBytes(int size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

inline void makeDataFolder(const QString& root) {
    QByteArray everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte.append(static_cast<char>(i));
    writeFile(root + "/Contacts/Contacts.dat", "Name,Phone\r\nAnn,555\r\n");
    writeFile(root + "/Notes/Stra\xc3\x9f"
                     "e und Caf\xc3\xa9.txt",
              "cp1252 \xe9t\xe9\r\n");
    writeFile(root + "/Diary/every byte.bin", everyByte);
    writeFile(root + "/Voice/empty.dat", QByteArray());
    writeFile(root + "/Album/photo.jpg", randomBytes(1 << 20, 7));
    writeFile(root + "/Quick.csv", "a,b\n");
}

// Relative path -> bytes of every file below the folder.
inline QMap<QString, QByteArray> readFolder(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(root).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

} // namespace backup_fixture
