#include "storage/grid_file.h"

#include "storage/file_text.h"
#include "storage/record_table.h"
#include "storage/text_list.h"

namespace norvane::storage {

namespace {

constexpr QChar kCr = QChar(0x0D);
constexpr QChar kLf = QChar(0x0A);
constexpr QChar kTab = QChar(0x09);
constexpr QChar kBs = QChar(0x08);
constexpr QChar kNul = QChar(0x00);
constexpr QChar kSoh = QChar(0x01);

// Line breaks inside a cell become TAB (CR) and BS (LF) so the cell stays on one file line.
// A lone LF is escaped as well: otherwise the reader would split the cell there.
QString escapeCell(const QString& text) {
    if (!text.contains(kCr) && !text.contains(kLf))
        return text;
    QString out = text;
    out.replace(kCr, kTab);
    out.replace(kLf, kBs);
    out.replace(kNul, kSoh);
    return out;
}

QString unescapeCell(QString text, bool multiLine) {
    if (text.contains(kBs)) {
        text.replace(kTab, kCr);
        text.replace(kBs, kLf);
        text.replace(kSoh, kNul);
    }
    if (!multiLine) {
        const qsizetype cr = text.indexOf(kCr);
        if (cr >= 0)
            text.truncate(cr);
    }
    return text;
}

} // namespace

QByteArray gridFileBytes(const RecordTable& table) {
    QString out;
    out += QString::number(table.columnCount()) + QLatin1Char(',') +
           QString::number(table.rowCount()) + QStringLiteral("\r\n");
    for (int c = 0; c < table.columnCount(); ++c)
        out += QStringLiteral("cw ") + QString::number(c) + QLatin1Char(',') +
               QString::number(table.columnWidth(c)) + QStringLiteral("\r\n");
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const QString text = table.cell(c, r);
            if (text.isEmpty())
                continue;
            out += QString::number(c) + QLatin1Char(',') + QString::number(r) + QLatin1Char(',') +
                   escapeCell(text) + QStringLiteral("\r\n");
        }
    }
    return encodeFileText(out);
}

IoResult WriteGridFile(const RecordTable& table, const QString& path) {
    return saveFileAtomically(path, gridFileBytes(table));
}

IoResult readGridBytes(RecordTable& table, const QByteArray& bytes,
                       const QString& pathForMessages) {
    const QStringList lines = splitFileLines(decodeFileText(bytes));
    table.beginBulkChange();
    if (!lines.isEmpty() && !lines.first().isEmpty()) {
        const QString& head = lines.first();
        const qsizetype comma = head.indexOf(QLatin1Char(','));
        const int columns = head.left(comma).trimmed().toInt();
        const int rows = comma < 0 ? 0 : head.mid(comma + 1).trimmed().toInt();
        if (columns <= 0 || rows <= 0) {
            table.endBulkChange();
            return IoResult::failure(QStringLiteral("File contains no data or corrupt file ") +
                                     pathForMessages);
        }
        table.setSize(columns, rows);
    } else if (table.columnCount() == 0 || table.rowCount() == 0) {
        table.endBulkChange();
        return IoResult::failure(QStringLiteral("File contains no data or corrupt file ") +
                                 pathForMessages);
    }
    const bool multiLine = table.isMultiLine();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("cw"))) {
            const qsizetype comma = line.indexOf(QLatin1Char(','));
            bool indexOk = false;
            const int column = line.mid(3, comma < 0 ? -1 : comma - 3).trimmed().toInt(&indexOk);
            if (indexOk && comma >= 0 && column >= 0 && column < table.columnCount())
                table.setColumnWidth(column, line.mid(comma + 1).trimmed().toInt());
            continue;
        }
        const qsizetype first = line.indexOf(QLatin1Char(','));
        const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char(','), first + 1);
        if (second < 0)
            continue;
        bool columnOk = false, rowOk = false;
        const int column = QStringView(line).left(first).toInt(&columnOk);
        const int row = QStringView(line).mid(first + 1, second - first - 1).toInt(&rowOk);
        if (!columnOk || !rowOk || column < 0 || row < 0 || column >= table.columnCount() ||
            row >= table.rowCount())
            continue;
        table.setCell(column, row, unescapeCell(line.mid(second + 1), multiLine));
    }
    table.endBulkChange();
    return IoResult::success();
}

IoResult ReadGridFile(RecordTable& table, const QString& path) {
    QByteArray bytes;
    if (auto read = readFileBytes(path, bytes); !read)
        return read;
    return readGridBytes(table, bytes, path);
}

} // namespace norvane::storage
