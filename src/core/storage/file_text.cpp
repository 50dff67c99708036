#include "storage/file_text.h"

#include "storage/file_backups.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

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

bool isValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // ASCII runs are the common case: check 32, then eight bytes at a time.
        while (end - p >= 32) {
            quint64 w[4];
            std::memcpy(w, p, 32);
            if ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ULL)
                break;
            p += 32;
        }
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p >= end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more;
        char32_t min, value;
        if ((c & 0xE0) == 0xC0) {
            more = 1, min = 0x80, value = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, min = 0x800, value = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, min = 0x10000, value = c & 0x07;
        } else {
            return false;
        }
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (p[i] & 0x3F);
        }
        if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        p += more + 1;
    }
    return true;
}

FileTextDecoder::FileTextDecoder(QByteArrayView wholeFile)
    : m_utf8(isValidUtf8(wholeFile)),
      m_utf8Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless),
      m_ansi("windows-1252", QStringDecoder::Flag::Stateless) {}

QStringView FileTextDecoder::decode(QByteArrayView piece) {
    // UTF-8 and Windows-1252 give at most one UTF-16 unit per byte.
    if (m_buffer.size() < piece.size())
        m_buffer.resize(piece.size() + 64);
    char16_t* out = reinterpret_cast<char16_t*>(m_buffer.data());
    const auto* in = reinterpret_cast<const unsigned char*>(piece.data());
    qsizetype i = 0;
    // Plain ASCII decodes the same in both: widen it directly.
    while (i < piece.size() && in[i] < 0x80) {
        out[i] = in[i];
        ++i;
    }
    if (i == piece.size())
        return QStringView(out, i);
    QStringDecoder& decoder = m_utf8 ? m_utf8Decoder : m_ansi;
    if (!decoder.isValid()) { // no Windows-1252 codec: Latin-1 is its nearest relative
        for (; i < piece.size(); ++i)
            out[i] = in[i];
        return QStringView(out, i);
    }
    QChar* end = decoder.appendToBuffer(reinterpret_cast<QChar*>(out + i), piece.sliced(i));
    return QStringView(out, reinterpret_cast<char16_t*>(end) - out);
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

namespace {

// The whole file mapped at once, its pages entered in one go (MAP_POPULATE) rather than by a
// page fault every few pages while the reader walks through it.
std::shared_ptr<void> mapWholeFile(QFile& file, qint64 size) {
#ifdef __linux__
    if (size <= 0 || file.handle() < 0)
        return {};
    void* mapped =
        mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.handle(), 0);
    if (mapped == MAP_FAILED)
        return {};
    return std::shared_ptr<void>(mapped, [size](void* p) { munmap(p, size_t(size)); });
#else
    Q_UNUSED(file);
    Q_UNUSED(size);
    return {};
#endif
}

} // namespace

IoResult mapFileBytes(const QString& path, QByteArray& bytes, std::shared_ptr<void>& keep) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IoResult::failure(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const qint64 size = file.size();
    if (auto mapped = mapWholeFile(file, size)) {
        bytes = QByteArray::fromRawData(static_cast<const char*>(mapped.get()), size);
        keep = std::move(mapped);
        return IoResult::success();
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return IoResult::failure(
            QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
    return IoResult::success();
}

QString cannotCreateMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

namespace {

thread_local SaveCounts t_counts;

// The owner, group and other bits of a mode (Qt adds "user" bits that repeat the owner's).
QFileDevice::Permissions modeBits(QFileDevice::Permissions mode) {
    return mode & QFileDevice::Permissions(0x7077);
}

// Whether the file at `path` holds exactly `bytes`; read in pieces, and only when the sizes match.
bool holdsSameBytes(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != bytes.size())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kPiece = 1 << 20;
    QByteArray piece;
    for (qint64 at = 0; at < bytes.size(); at += kPiece) {
        piece = file.read(qMin(kPiece, bytes.size() - at));
        if (piece.size() != qMin(kPiece, bytes.size() - at) ||
            std::memcmp(piece.constData(), bytes.constData() + at, size_t(piece.size())) != 0)
            return false;
    }
    return file.read(1).isEmpty();
}

} // namespace

SaveCounts saveCounts() {
    return t_counts;
}

IoResult saveFileAtomically(const QString& path, const QByteArray& bytes, int permissions) {
    const auto mode = QFileDevice::Permissions(permissions);
    if (holdsSameBytes(path, bytes)) {
        // Nothing changed since the file was read or last written: it keeps its time and its
        // backups stay meaningful. Only a mode that is not the one asked for is put right.
        if (permissions != 0 && modeBits(QFile::permissions(path)) != modeBits(mode) &&
            !QFile::setPermissions(path, mode))
            return IoResult::failure(
                cannotCreateMessage(path, QStringLiteral("Cannot set its mode.")));
        ++t_counts.unchanged;
        return IoResult::success();
    }
    if (FileBackups* backups = FileBackups::installed())
        if (IoResult kept = backups->beforeOverwrite(path); !kept)
            return kept;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return IoResult::failure(cannotCreateMessage(path, file.errorString()));
    // The mode goes on the temporary file before its first byte: a private file is never
    // readable by others, not even half-written.
    if (permissions != 0 && !file.setPermissions(mode)) {
        file.cancelWriting();
        return IoResult::failure(cannotCreateMessage(path, file.errorString()));
    }
    if (file.write(bytes) != bytes.size() || !file.commit())
        return IoResult::failure(cannotCreateMessage(path, file.errorString()));
    ++t_counts.written;
    return IoResult::success();
}

} // namespace norvane::storage
