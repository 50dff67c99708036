#include "storage/grid_file.h"

#include "storage/byte_text.h"
#include "storage/file_text.h"
#include "storage/grid_plain_lines.h"
#include "storage/read_limits.h"
#include "storage/record_table.h"
#include "storage/record_table_loader.h"

namespace norvane::storage {

namespace {

constexpr char16_t kCr = 0x0D;
constexpr char16_t kLf = 0x0A;
constexpr char16_t kTab = 0x09;
constexpr char16_t kBs = 0x08;
constexpr char16_t kNul = 0x00;
constexpr char16_t kSoh = 0x01;
// Marks a cell written in our percent-encoded form (see escapeCell). The Windows program never
// writes a cell that starts with it.
constexpr char16_t kStx = 0x02;

QString classicEscape(QStringView text) {
    QString out = text.toString();
    for (QChar& ch : out) {
        if (ch == kCr)
            ch = kTab;
        else if (ch == kLf)
            ch = kBs;
        else if (ch == kNul)
            ch = kSoh;
    }
    return out;
}

QString classicUnescape(QStringView text) {
    QString out = text.toString();
    if (!text.contains(QChar(kBs)))
        return out;
    for (QChar& ch : out) {
        if (ch == kTab)
            ch = kCr;
        else if (ch == kBs)
            ch = kLf;
        else if (ch == kSoh)
            ch = kNul;
    }
    return out;
}

QString percentEncode(QStringView text) {
    QString out{QChar(kStx)};
    for (QChar ch : text) {
        if (ch.unicode() < 0x20 || ch == QLatin1Char('%'))
            out += QStringLiteral("%%1").arg(ch.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += ch;
    }
    return out;
}

QString percentDecode(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 1; i < text.size(); ++i) {
        bool ok = false;
        if (text[i] == QLatin1Char('%') && i + 2 < text.size()) {
            const int code = text.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool hasControlCharacter(QStringView text) {
    for (QChar ch : text)
        if (ch.unicode() < 0x20)
            return true;
    return false;
}

// The file keeps one cell per line. A cell with a CR is escaped as the Windows program does it
// (CR -> TAB, LF -> BS, NUL -> SOH; the reader undoes it when it sees a BS). That escape also
// covers a lone LF, which would otherwise split the line. Text it cannot bring back exactly (a
// lone CR without any LF, a NUL, a TAB or BS next to line breaks, a BS on its own) is written
// percent-encoded behind STX, so every cell comes back as it was saved.
QString escapeCell(QStringView text) {
    if (!hasControlCharacter(text))
        return text.toString();
    const bool breaks =
        text.contains(QChar(kCr)) || text.contains(QChar(kLf)) || text.contains(QChar(kNul));
    QString classic = breaks ? classicEscape(text) : text.toString();
    if (!classic.startsWith(QChar(kStx)) && classicUnescape(classic) == text)
        return classic;
    return percentEncode(text);
}

QString unescapeCell(QStringView text, bool multiLine) {
    QString out = text.startsWith(QChar(kStx)) ? percentDecode(text) : classicUnescape(text);
    if (!multiLine) {
        const qsizetype cr = out.indexOf(QChar(kCr));
        if (cr >= 0)
            out.truncate(cr);
    }
    return out;
}

void appendNumber(QByteArray& out, qint64 value) {
    char buffer[24];
    int n = 0;
    const bool negative = value < 0;
    quint64 v = negative ? quint64(-value) : quint64(value);
    do {
        buffer[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        out += '-';
    while (n)
        out += buffer[--n];
}

// The next line of the file's bytes from `pos`: it ends at CR LF, lone CR or lone LF; `end` is
// where the text stops (the first NUL). Returns false when no line is left.
bool nextLine(const QByteArray& bytes, qsizetype& pos, qsizetype end, QByteArrayView& line) {
    if (pos >= end)
        return false;
    const char* data = bytes.constData();
    qsizetype i = pos;
    while (i < end && data[i] != '\r' && data[i] != '\n')
        ++i;
    line = QByteArrayView(data + pos, i - pos);
    if (i < end && data[i] == '\r' && i + 1 < end && data[i + 1] == '\n')
        ++i;
    pos = i + 1;
    return true;
}

// A count of the first line; 0 when it is not a number.
qint64 parseCount(QStringView text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

QString escapeGridCell(QStringView text) {
    return escapeCell(text);
}
QString unescapeGridCell(QStringView text, bool multiLine) {
    return unescapeCell(text, multiLine);
}

// Written straight as UTF-8, a cell at a time: no UTF-16 copy of the whole file first.
QByteArray gridFileBytes(const RecordTable& table) {
    QByteArray out;
    qsizetype estimate = 16 + 16 * table.columnCount();
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c) {
            const qsizetype n = table.cellView(c, r).size();
            if (n)
                estimate += n + 16;
        }
    out.reserve(estimate);
    appendNumber(out, table.columnCount());
    out += ',';
    appendNumber(out, table.rowCount());
    out += "\r\n";
    for (int c = 0; c < table.columnCount(); ++c) {
        out += "cw ";
        appendNumber(out, c);
        out += ',';
        appendNumber(out, table.columnWidth(c));
        out += "\r\n";
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const QStringView text = table.cellView(c, r);
            if (text.isEmpty())
                continue;
            appendNumber(out, c);
            out += ',';
            appendNumber(out, r);
            out += ',';
            if (hasControlCharacter(text))
                appendUtf8(out, escapeCell(text));
            else
                appendUtf8(out, text);
            out += "\r\n";
        }
    }
    return out;
}

IoResult WriteGridFile(const RecordTable& table, const QString& path) {
    return saveFileAtomically(path, gridFileBytes(table));
}

IoResult readGridBytes(RecordTable& table, const QByteArray& bytes,
                       const QString& pathForMessages) {
    const qsizetype end = nulPaddedTextEnd(bytes);
    if (end < 0)
        return unreadableFile(pathForMessages, textAfterNulReason());
    qsizetype pos = 0;
    QByteArrayView bytesLine;
    QStringView line;
    // Lines are decoded one at a time into one buffer: no decoded copy of the whole file.
    FileTextDecoder decoder(QByteArrayView(bytes).first(end));
    const auto corrupt = [&] {
        return IoResult::failure(QStringLiteral("File contains no data or corrupt file ") +
                                 pathForMessages);
    };

    // A file that holds bytes but nothing before its first NUL is damaged (a crash can leave a
    // file of zeros); reading it as an empty table would let the next save destroy it.
    if (end == 0 && !bytes.isEmpty())
        return corrupt();
    if (nextLine(bytes, pos, end, bytesLine) && !bytesLine.isEmpty()) {
        line = decoder.decode(bytesLine);
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        const qint64 columns = parseCount(comma < 0 ? line : line.left(comma));
        const qint64 rows = comma < 0 ? 0 : parseCount(line.mid(comma + 1));
        if (columns <= 0 || rows <= 0)
            return corrupt();
        // A size no table reaches is a damaged header; believing it would cost gigabytes.
        if (auto size = checkTableSize(columns, rows, pathForMessages); !size)
            return size;
        table.beginBulkChange();
        table.setSize(int(columns), int(rows));
    } else {
        table.beginBulkChange();
    }
    const bool multiLine = table.isMultiLine();
    const int columns = table.columnCount();
    const int rows = table.rowCount();
    RecordTableLoader loader(table);
    PlainCellLines plain(loader, decoder.isUtf8(), columns, rows);
    while (pos < end) {
        if (plain.read(bytes.constData(), pos, end))
            continue;
        if (!nextLine(bytes, pos, end, bytesLine))
            break;
        line = decoder.decode(bytesLine);
        if (line.startsWith(QLatin1String("cw"))) {
            const qsizetype comma = line.indexOf(QLatin1Char(','));
            if (comma < 3)
                continue;
            bool indexOk = false, widthOk = false;
            const int column = line.mid(3, comma - 3).trimmed().toInt(&indexOk);
            const int width = line.mid(comma + 1).trimmed().toInt(&widthOk);
            if (indexOk && widthOk && column >= 0 && column < columns)
                table.setColumnWidth(column, std::max(width, 0));
            continue;
        }
        const qsizetype first = line.indexOf(QLatin1Char(','));
        const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char(','), first + 1);
        if (second < 0)
            continue;
        bool columnOk = false, rowOk = false;
        const int column = line.left(first).toInt(&columnOk);
        const int row = line.mid(first + 1, second - first - 1).toInt(&rowOk);
        if (!columnOk || !rowOk || column < 0 || row < 0 || column >= columns || row >= rows)
            continue;
        const QStringView cellText = line.mid(second + 1);
        if (hasControlCharacter(cellText))
            loader.setCell(column, row, unescapeCell(cellText, multiLine));
        else
            loader.setCell(column, row, cellText);
    }
    loader.finish();
    table.endBulkChange();
    return IoResult::success();
}

IoResult ReadGridFile(RecordTable& table, const QString& path) {
    QByteArray bytes;
    std::shared_ptr<void> mapping;
    if (auto read = mapFileBytes(path, bytes, mapping); !read)
        return read;
    return readGridBytes(table, bytes, path);
}

} // namespace norvane::storage
