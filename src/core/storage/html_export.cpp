/*
 * Turns a table into a standalone HTML page and saves it as UTF-8 through saveFileAtomically. The
 * optional header and footer files are read first, so a failed read stops the export before
 * anything is built. The chosen columns are all columns when hidden ones are included, otherwise
 * those with a width above zero. The first rows become `<th>` caption rows on the header
 * background, and the rest become `<td>` rows.
 */
#include "storage/html_export.h"

#include "storage/file_text.h"
#include "storage/record_table.h"

namespace norvane::storage {

namespace {

// Cell text as page text: markup characters escaped so a title like <b>x</b> shows as written,
// line breaks kept as <br>, and file paths with "/" so the browser can follow them.
QString pageText(QStringView text) {
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        switch (ch.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'\'':
            out += QLatin1String("&#39;");
            break;
        case u'\\':
            out += QLatin1Char('/');
            break;
        case u'\r':
            // A CR LF pair gives a single `<br>`, and a lone CR gives one too; "a\r\nb" becomes
            // "a<br>b".
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += QLatin1String("<br>");
            break;
        case u'\n':
            out += QLatin1String("<br>");
            break;
        default:
            out += ch;
        }
    }
    return out;
}

IoResult readPiece(const QString& path, QString& text) {
    // An empty path means no piece: `text` is left as it was, so the caller's empty header or
    // footer adds nothing to the page.
    if (path.isEmpty())
        return IoResult::success();
    QByteArray bytes;
    if (auto read = readFileBytes(path, bytes); !read)
        return read;
    text = decodeFileText(bytes);
    // Header and footer are inserted as raw markup, not through pageText, so backslashes are the
    // only change made to them.
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return IoResult::success();
}

} // namespace

IoResult ExportHtmlPage(const RecordTable& table, const QString& path, const HtmlSettings& settings,
                        int permissions) {
    QString header, footer;
    if (auto read = readPiece(settings.headerFile, header); !read)
        return read;
    if (auto read = readPiece(settings.footerFile, footer); !read)
        return read;

    QVector<int> columns;
    for (int c = 0; c < table.columnCount(); ++c)
        if (settings.includeHiddenColumns || table.columnWidth(c) > 0)
            columns.append(c);

    QString out;
    out += QLatin1String("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    out += pageText(settings.title);
    out += QLatin1String("</title>\n</head>\n<body>\n");
    if (!header.isEmpty())
        out += header + QLatin1Char('\n');
    out += QStringLiteral("<table border=\"%1\" cellpadding=\"%2\" bgcolor=\"%3\">\n")
               .arg(settings.border)
               .arg(settings.cellPadding)
               .arg(settings.tableBackground.name());
    // At least one caption row, but never more than the table has: fixedRows 0 with 5 rows gives
    // min(max(0,1),5) = 1, and an empty table gives 0.
    const int captionRows = std::min(std::max(table.fixedRows(), 1), table.rowCount());
    for (int r = 0; r < table.rowCount(); ++r) {
        const bool caption = r < captionRows;
        out += caption ? QStringLiteral("<tr bgcolor=\"%1\">").arg(settings.headerBackground.name())
                       : QStringLiteral("<tr>");
        for (int c : columns) {
            out += QLatin1String(caption ? "<th>" : "<td>");
            out += pageText(table.cellView(c, r));
            out += QLatin1String(caption ? "</th>" : "</td>");
        }
        out += QLatin1String("</tr>\n");
    }
    out += QLatin1String("</table>\n");
    if (!footer.isEmpty())
        out += footer + QLatin1Char('\n');
    out += QLatin1String("</body>\n</html>\n");

    // On failure the save's own reason is replaced by a message naming only the path.
    if (!saveFileAtomically(path, encodeFileText(out), permissions))
        return IoResult::failure(QStringLiteral("Cannot Create file ") + path);
    return IoResult::success();
}

} // namespace norvane::storage
