/*
 * Reads and writes text list files. Reading loads the bytes, makes sure nothing but NUL padding
 * follows the first NUL, decodes the text before it and splits that text into lines. Writing ends
 * every line with CR LF and saves the encoded text in one atomic step.
 */
#include "storage/text_list.h"

#include "storage/file_text.h"
#include "storage/read_limits.h"

namespace norvane::storage {

QStringList splitFileLines(const QString& text) {
    QStringList lines;
    // Decoded text is cut at its own first NUL as well, so callers that decode text elsewhere get
    // the same end.
    const qsizetype nul = text.indexOf(QChar(0));
    const qsizetype end = nul < 0 ? text.size() : nul;
    qsizetype start = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar ch = text[i];
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // A CR directly followed by LF is one break. For "a\r\nb" the loop appends "a" at i=1,
        // steps i to 2, and starts the next line at 3.
        if (ch == QLatin1Char('\r') && i + 1 < end && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Only a non-empty remainder becomes a line, so "a\r\n" gives one line and empty text gives
    // none.
    if (start < end)
        lines.append(text.mid(start, end - start));
    return lines;
}

IoResult ReadTextList(QStringList& lines, const QString& path) {
    QByteArray bytes;
    if (auto read = readFileBytes(path, bytes); !read)
        return read;
    return readTextListBytes(lines, bytes, path);
}

IoResult readTextListBytes(QStringList& lines, const QByteArray& bytes, const QString& path) {
    // The list ends at the first NUL; a file with more text after it is damaged, and reading it
    // short would let the next save drop that text.
    const qsizetype end = nulPaddedTextEnd(bytes);
    if (end < 0)
        return unreadableFile(path, textAfterNulReason());
    lines = splitFileLines(decodeFileText(bytes.left(end)));
    return IoResult::success();
}

IoResult WriteTextList(const QStringList& lines, const QString& path, int permissions) {
    QString out;
    for (const QString& line : lines)
        out += line + QStringLiteral("\r\n");
    return saveFileAtomically(path, encodeFileText(out), permissions);
}

} // namespace norvane::storage
