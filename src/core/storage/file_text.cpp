#include "storage/file_text.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace norvane::storage {

QString decodeFileText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

QByteArray encodeFileText(const QString& text) {
    return text.toUtf8();
}

IoResult readFileBytes(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IoResult::failure(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return IoResult::failure(
            QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
    return IoResult::success();
}

IoResult mapFileBytes(const QString& path, QByteArray& bytes, std::shared_ptr<void>& keep) {
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return IoResult::failure(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file->errorString()));
    const qint64 size = file->size();
    if (size > 0) {
        if (uchar* mapped = file->map(0, size)) {
            bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size);
            keep = file;
            return IoResult::success();
        }
    }
    bytes = file->readAll();
    if (file->error() != QFileDevice::NoError)
        return IoResult::failure(
            QStringLiteral("Cannot read file \"%1\". %2").arg(path, file->errorString()));
    return IoResult::success();
}

QString cannotCreateMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

IoResult saveFileAtomically(const QString& path, const QByteArray& bytes, int permissions) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return IoResult::failure(cannotCreateMessage(path, file.errorString()));
    if (permissions != 0)
        file.setPermissions(QFileDevice::Permissions(permissions));
    if (file.write(bytes) != bytes.size() || !file.commit())
        return IoResult::failure(cannotCreateMessage(path, file.errorString()));
    return IoResult::success();
}

} // namespace norvane::storage
