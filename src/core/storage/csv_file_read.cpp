// Reading comma-separated files. Big files are cut into parts read by one thread each: the rows
// are independent, so a 100,000-row file loads in a fraction of the time one thread needs.
#include "storage/csv_file.h"
#include "storage/csv_line_reader.h"
#include "storage/csv_lines.h"
#include "storage/file_text.h"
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
    bool endsText = false;        // a NUL inside it ends the file's text
    int firstRow = 0;
    TextArena arena;
    bool malformed = false; // not UTF-8 after all
    int columns = 0;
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
    part.endsText = textEnd < size;
    for (CsvLine& line : part.lines)
        line.start += part.begin;
}

void readPart(RecordTable& table, const QByteArray& bytes, FilePart& part, bool utf8,
              char delimiter, int columns) {
    RecordTableLoader loader(table, part.arena);
    // A byte gives at most one unit of text; each row also keeps its cells' ends.
    loader.expectText(part.end - part.begin +
                      qsizetype(part.lines.size()) * (1 + 2 * qsizetype(columns)));
    CsvLineReader reader(loader, utf8, delimiter);
    int row = part.firstRow;
    for (const CsvLine& l : part.lines) {
        if (reader.malformed())
            break;
        const char* line = bytes.constData() + l.start;
        qsizetype size = l.size;
        if (l.start == 0 && utf8 && size >= 3 && std::memcmp(line, "\xEF\xBB\xBF", 3) == 0) {
            line += 3; // a byte order mark opens the file; it is not part of the text
            size -= 3;
        }
        reader.read(line, size, row++, delimiter);
    }
    loader.finish();
    part.malformed = reader.malformed();
    part.columns = loader.columnsSeen();
}

} // namespace

IoResult readCsvBytes(RecordTable& table, const QByteArray& bytes) {
    const int cores = int(std::max(1U, std::thread::hardware_concurrency()));
    return readCsvBytesInParts(
        table, bytes,
        int(std::clamp<qsizetype>(bytes.size() / kBytesPerPart, 1, std::min(cores, kMostParts))));
}

IoResult readCsvBytesInParts(RecordTable& table, const QByteArray& bytes, int partCount) {
    if (bytes.isEmpty())
        return IoResult::failure(QStringLiteral("File is empty"));
    const std::vector<qsizetype> points = cutPoints(bytes, std::max(partCount, 1));
    std::vector<FilePart> parts(points.size() - 1);
    for (size_t p = 0; p < parts.size(); ++p) {
        parts[p].begin = points[p];
        parts[p].end = points[p + 1];
    }
    runParts(parts.size(), [&](size_t p) { splitPart(bytes, parts[p]); });
    // The text ends at the first NUL: nothing after the part holding it counts.
    for (size_t p = 0; p < parts.size(); ++p)
        if (parts[p].endsText) {
            parts.resize(p + 1);
            break;
        }
    int rows = 0;
    for (FilePart& part : parts) {
        part.firstRow = rows;
        rows += int(part.lines.size());
    }
    if (rows == 0)
        return IoResult::failure(QStringLiteral("File is empty"));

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
    // Rows are about as wide as the first line.
    const QByteArrayView line1(bytes.constData() + firstTwo[0].start, firstTwo[0].size);
    const int columns = std::max(table.columnCount(), int(line1.count(d)) + 1);

    table.beginBulkChange();
    table.setRowCount(rows);
    RecordTableLoader::releaseUnusedText(table);
    // Files are read as UTF-8, checked on the way; a file that turns out not to be UTF-8 comes
    // from the Windows program and is read again as Windows-1252. Cells the first pass wrote are
    // all named by the file, so the second pass writes every one of them again.
    for (const bool utf8 : {true, false}) {
        runParts(parts.size(),
                 [&](size_t p) { readPart(table, bytes, parts[p], utf8, d, columns); });
        bool malformed = false;
        int widest = table.columnCount();
        for (FilePart& part : parts) {
            RecordTableLoader::adoptText(table, part.arena);
            malformed = malformed || part.malformed;
            widest = std::max(widest, part.columns);
        }
        table.setColumnCount(widest);
        if (!malformed)
            break;
    }
    table.endBulkChange();
    return IoResult::success();
}

IoResult ReadCsvFile(RecordTable& table, const QString& path) {
    QByteArray bytes;
    std::shared_ptr<void> mapping;
    if (auto read = mapFileBytes(path, bytes, mapping); !read)
        return read;
    return readCsvBytes(table, bytes);
}

} // namespace norvane::storage
