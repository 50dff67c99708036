#pragma once

#include "storage/io_result.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <memory>

namespace norvane::storage {

// Text files are written as UTF-8; a file that is not valid UTF-8 comes from the Windows program
// and is read as Windows-1252.
QString decodeFileText(const QByteArray& bytes);
// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(QByteArrayView bytes);
QByteArray encodeFileText(const QString& text);

// Decodes a file's text piece by piece (line by line) into one reusable buffer, with the same
// choice as decodeFileText: UTF-8 when the whole file is valid UTF-8, else Windows-1252. Big
// tables load without a second, decoded copy of the whole file in memory.
class FileTextDecoder {
public:
    explicit FileTextDecoder(QByteArrayView wholeFile);
    // The decoded text of `piece` (a part of the file); valid until the next call.
    QStringView decode(QByteArrayView piece);
    // Whether the file is read as UTF-8 (else as Windows-1252).
    bool isUtf8() const { return m_utf8; }

private:
    bool m_utf8 = true;
    QStringDecoder m_utf8Decoder;
    QStringDecoder m_ansi;
    QString m_buffer;
};

// Reads a whole file. On failure the message names the path and the system's reason.
IoResult readFileBytes(const QString& path, QByteArray& bytes);

// Reads a whole file for decoding without copying it: the bytes are the file mapped into memory
// where possible (big tables load faster), else read. `keep` owns whatever backs `bytes`.
IoResult mapFileBytes(const QString& path, QByteArray& bytes, std::shared_ptr<void>& keep);

// Every save goes through here: a temporary file in the same folder, flushed to the disc and
// renamed over the old one, so a crash or a full disc never leaves a half-written file.
// `permissions` (QFileDevice flags) is set on the temporary file before any byte is written; 0
// keeps the mode of the file replaced (the default mode for a new one). Bytes equal to what the
// file already holds are not written again (the file keeps its time). Before the first overwrite
// of a data file in a run, the installed FileBackups keeps the version being replaced.
IoResult saveFileAtomically(const QString& path, const QByteArray& bytes, int permissions = 0);

// What saveFileAtomically did on this thread so far, so a caller can tell a save that wrote a
// file from one that found it up to date, or from a save that never reached the disc.
struct SaveCounts {
    quint64 written = 0;
    quint64 unchanged = 0;
};
SaveCounts saveCounts();

// The message for a file that could not be created, naming the path and the reason.
QString cannotCreateMessage(const QString& path, const QString& reason);

} // namespace norvane::storage
