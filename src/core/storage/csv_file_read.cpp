// Reading comma-separated files. Big files are cut into parts read by one thread each: the rows
// are independent, so a 100,000-row file loads in a fraction of the time one thread needs.
#include "storage/csv_file.h"
#include "storage/csv_line_reader.h"
#include "storage/csv_lines.h"
#include "storage/file_text.h"
#include "storage/read_limits.h"
#include "storage/record_table.h"
#include "storage/record_table_loader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace norvane::storage {

namespace {

// A stretch of the file that starts and ends at line boundaries, split and read by one thread.
struct FilePart {
    qsizetype begin = 0, end = 0; // bytes
    std::vector<CsvLine> lines;   // starts counted from the start of the file
    int firstRow = 0;
    TextArena arena;
    bool utf8 = true; // the part's bytes are well-formed UTF-8
    int columns = 0;
    QString problem; // why the file cannot be read, found in this part
};

constexpr qsizetype kBytesPerPart = 2 * 1024 * 1024;
constexpr int kMostParts = 4;

// Where the file can be cut: just after a CR LF, which ends a line whatever the quotes around it.
// A file with no CR LF near a cut (a file of bare line feeds) stays in one piece there.
std::vector<qsizetype> cutPoints(const QByteArray& bytes, qsizetype parts) {
    std::vector<qsizetype> points{0};
    for (qsizetype p = 1; p < parts; ++p) {
        const qsizetype from = std::max(points.back(), bytes.size() / parts * p);
        const void* found =
            memmem(bytes.constData() + from, size_t(bytes.size() - from), "\r\n", 2);
        if (!found)
            break;
        points.push_back(static_cast<const char*>(found) - bytes.constData() + 2);
    }
    points.push_back(bytes.size());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// Runs work(0) … work(count - 1) at once, work(0) on this thread.
template <typename Work> void runParts(size_t count, Work work) {
    std::vector<std::jthread> helpers;
    for (size_t p = 1; p < count; ++p)
        helpers.emplace_back([&work, p] { work(p); });
    work(0);
}

void splitPart(const QByteArray& bytes, FilePart& part) {
    const qsizetype size = part.end - part.begin;
    // Lines judged from the part's first 64 KB, so the list is allocated once.
    const qsizetype sample = std::min<qsizetype>(size, 64 * 1024);
    const char* data = bytes.constData() + part.begin;
    qsizetype breaks = 1;
    for (const char* p = data;
         (p = static_cast<const char*>(std::memchr(p, '\n', size_t(data + sample - p)))); ++p)
        ++breaks;
    part.lines.reserve(size_t(breaks * (size / std::max<qsizetype>(sample, 1)) * 11 / 10 + 16));
    const qsizetype textEnd = splitCsvLines(QByteArrayView(data, size), part.lines);
    for (CsvLine& line : part.lines)
        line.start += part.begin;
    // The parts are cut at line ends, so the file is UTF-8 when every part is. Knowing it before
    // reading lets one pass decode the file either way.
    part.utf8 = isValidUtf8(QByteArrayView(data, textEnd));
}

void readPart(RecordTable& table, const QByteArray& bytes, FilePart& part, bool utf8,
              char delimiter) {
    RecordTableLoader loader(table, part.arena);
    // A byte gives at most one unit of text; each row also keeps its cells' ends, and a row has
    // at most one cell more than delimiters.
    const char* from = bytes.constData() + part.begin;
    const qsizetype cells =
        qsizetype(part.lines.size()) +
        (delimiter ? std::count(from, from + (part.end - part.begin), delimiter) : 0);
    loader.expectText(part.end - part.begin + qsizetype(part.lines.size()) + 2 * cells);
    CsvLineReader reader(loader, utf8, delimiter);
    int row = part.firstRow;
    for (const CsvLine& l : part.lines) {
        const char* line = bytes.constData() + l.start;
        qsizetype size = l.size;
        if (l.start == 0 && utf8 && size >= 3 && std::memcmp(line, "\xEF\xBB\xBF", 3) == 0) {
            line += 3; // a byte order mark opens the file; it is not part of the text
            size -= 3;
        }
        if (!reader.read(line, size, row++, delimiter))
            break;
    }
    loader.finish();
    part.problem = reader.problem();
    part.columns = loader.columnsSeen();
}

} // namespace

IoResult readCsvBytes(RecordTable& table, const QByteArray& bytes, const QString& pathForMessages) {
    const int cores = int(std::max(1U, std::thread::hardware_concurrency()));
    return readCsvBytesInParts(
        table, bytes,
        int(std::clamp<qsizetype>(bytes.size() / kBytesPerPart, 1, std::min(cores, kMostParts))),
        pathForMessages);
}

IoResult readCsvBytesInParts(RecordTable& table, const QByteArray& file, int partCount,
                             const QString& pathForMessages) {
    // The text ends at the first NUL; anything but NUL padding after it makes the file damaged.
    const qsizetype textEnd = nulPaddedTextEnd(file);
    if (textEnd < 0)
        return unreadableFile(pathForMessages, textAfterNulReason());
    const QByteArray bytes = QByteArray::fromRawData(file.constData(), textEnd);
    if (bytes.isEmpty())
        return IoResult::failure(QStringLiteral("File is empty"));
    const std::vector<qsizetype> points = cutPoints(bytes, std::max(partCount, 1));
    std::vector<FilePart> parts(points.size() - 1);
    for (size_t p = 0; p < parts.size(); ++p) {
        parts[p].begin = points[p];
        parts[p].end = points[p + 1];
    }
    runParts(parts.size(), [&](size_t p) { splitPart(bytes, parts[p]); });
    qint64 rows = 0;
    bool utf8 = true;
    for (FilePart& part : parts) {
        part.firstRow = int(std::min<qint64>(rows, kMostTableRows));
        rows += qint64(part.lines.size());
        utf8 = utf8 && part.utf8;
    }
    if (rows == 0)
        return IoResult::failure(QStringLiteral("File is empty"));
    if (auto size = checkTableSize(1, rows, pathForMessages); !size)
        return size;

    // The delimiter and quotes are ASCII, so the first two lines' bytes as Latin-1 are enough to
    // find the delimiter, whatever the file's encoding.
    std::vector<CsvLine> firstTwo;
    for (const FilePart& part : parts)
        for (size_t k = 0; k < part.lines.size() && firstTwo.size() < 2; ++k)
            firstTwo.push_back(part.lines[k]);
    const auto latin1 = [&bytes](const CsvLine& line) {
        return QString::fromLatin1(bytes.constData() + line.start, line.size);
    };
    const QChar delimiter = detectCsvDelimiter(
        latin1(firstTwo[0]), firstTwo.size() > 1 ? latin1(firstTwo[1]) : QString());
    const char d = char(delimiter.unicode());

    table.beginBulkChange();
    table.setRowCount(int(rows));
    RecordTableLoader::releaseUnusedText(table);
    // Files are read as UTF-8 when they are well-formed UTF-8; any other file comes from the
    // Windows program and is read as Windows-1252.
    runParts(parts.size(), [&](size_t p) { readPart(table, bytes, parts[p], utf8, d); });
    QString problem;
    int widest = table.columnCount();
    for (FilePart& part : parts) {
        RecordTableLoader::adoptText(table, part.arena);
        if (problem.isEmpty())
            problem = part.problem;
        widest = std::max(widest, part.columns);
    }
    table.setColumnCount(widest);
    table.endBulkChange();
    if (!problem.isEmpty())
        return unreadableFile(pathForMessages, problem);
    return checkTableSize(widest, rows, pathForMessages);
}

IoResult ReadCsvFile(RecordTable& table, const QString& path) {
    QByteArray bytes;
    std::shared_ptr<void> mapping;
    if (auto read = mapFileBytes(path, bytes, mapping); !read)
        return read;
    return readCsvBytes(table, bytes, path);
}

} // namespace norvane::storage
