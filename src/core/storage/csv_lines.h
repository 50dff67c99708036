#pragma once

#include <QStringView>
#include <vector>

namespace norvane::storage {

struct CsvLine {
    qsizetype start, size;
};

// Splits a comma-separated file into its lines. A line ends at CR LF, a lone CR or a lone LF, and
// the text ends at the first NUL. One addition keeps cell text intact: a lone CR or LF inside an
// open quoted field (an odd number of quotes so far on the line) belongs to the field, since our
// writer keeps such line breaks inside quotes. CR LF always ends a line, and a line whose quotes
// never close is split at its first line break after all, so a stray quote cannot swallow the
// file. Works on the file's bytes (every character involved is ASCII) and on decoded text alike.
// Both return where the text ends (at the first NUL, else the size).
qsizetype splitCsvLines(QByteArrayView bytes, std::vector<CsvLine>& lines);
qsizetype splitCsvLines(QStringView text, std::vector<CsvLine>& lines);

} // namespace norvane::storage
