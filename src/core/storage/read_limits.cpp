/*
 * Holds the refusal rules shared by the table readers: where NUL-padded text ends, whether a
 * table's size or a cell's length passes the fixed limits, and the wording of the message for a
 * refused file. Every check that fails returns either a reason or an IoResult built through
 * unreadableFileMessage, so each refusal names the file the same way and ends with the same note
 * that the file was kept.
 */
#include "storage/read_limits.h"

#include <cstring>

namespace norvane::storage {

qsizetype nulPaddedTextEnd(QByteArrayView bytes) {
    if (bytes.isEmpty()) // an empty file may come without any data pointer
        return 0;
    const char* data = bytes.data();
    const auto* nul = static_cast<const char*>(std::memchr(data, 0, size_t(bytes.size())));
    if (!nul)
        return bytes.size();
    const qsizetype end = nul - data;
    // The padding is checked a word at a time: a file of zeros can be large.
    qsizetype i = end;
    // For 20 bytes with the first NUL at 5, the words cover bytes 5 to 12, and the byte loop below
    // checks 13 to 19.
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 word;
        // memcpy reads the eight bytes at any alignment; a single nonzero bit among them means
        // text follows the NUL.
        std::memcpy(&word, data + i, 8);
        if (word)
            return -1;
    }
    for (; i < bytes.size(); ++i)
        if (data[i])
            return -1;
    // end leaves the NUL out, so it is the length of the text.
    return end;
}

QString unreadableFileMessage(const QString& path, const QString& reason) {
    // An empty path gives a message without a file name.
    const QString subject = path.isEmpty() ? QStringLiteral("Cannot read the file")
                                           : QStringLiteral("Cannot read file \"%1\"").arg(path);
    return QStringLiteral("%1. %2. It was not read and is kept as it is.").arg(subject, reason);
}

IoResult unreadableFile(const QString& path, const QString& reason) {
    return IoResult::failure(unreadableFileMessage(path, reason));
}

QString textAfterNulReason() {
    return QStringLiteral("It holds text after a NUL byte, where its text should end: the file is "
                          "damaged");
}

IoResult checkTableSize(qint64 columns, qint64 rows, const QString& path) {
    if (columns > kMostTableColumns)
        return unreadableFile(path, QStringLiteral("It has %1 columns; a table holds at most %2")
                                        .arg(columns)
                                        .arg(kMostTableColumns));
    if (rows > kMostTableRows)
        return unreadableFile(path, QStringLiteral("It has %1 rows; a table holds at most %2")
                                        .arg(rows)
                                        .arg(kMostTableRows));
    // Each factor is already within its own limit here, so the product fits in qint64; 16384
    // columns by 4097 rows passes both checks above and still exceeds the 2^26 cells.
    if (columns * rows > kMostTableCells)
        return unreadableFile(path,
                              QStringLiteral("It has %1 columns of %2 rows; a table holds at most "
                                             "%3 cells")
                                  .arg(columns)
                                  .arg(rows)
                                  .arg(kMostTableCells));
    return IoResult::success();
}

QString cellTooLongReason(int column, int row) {
    return QStringLiteral("Its cell in column %1 of row %2 is longer than %3 MB, more than any "
                          "table holds")
        .arg(column)
        .arg(row)
        .arg(kMostCellBytes >> 20);
}

} // namespace norvane::storage
