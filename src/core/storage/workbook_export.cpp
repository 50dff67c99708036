#include "storage/workbook_export.h"

#include "storage/file_text.h"
#include "storage/record_table.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <xlsxwriter.h>

namespace norvane::storage {

namespace {

// Plain decimal numbers go into the sheet as numbers so they can be summed; anything else
// (leading zeros, dates, codes) stays text exactly as in the table.
bool plainNumber(const QString& text, double* value) {
    static const QRegularExpression pattern(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.[0-9]+)?$"));
    if (!pattern.match(text).hasMatch())
        return false;
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok;
}

} // namespace

IoResult ExportWorkbook(const RecordTable& table, const QString& path) {
    // libxlsxwriter writes the file when the workbook is closed; it writes a sibling file that is
    // renamed over the target, so a failure never leaves half a workbook at `path`.
    const QString partial = path + QStringLiteral(".part");
    const QByteArray partialName = QFile::encodeName(partial);
    lxw_workbook* workbook = workbook_new(partialName.constData());
    if (!workbook)
        return IoResult::failure(cannotCreateMessage(path, QStringLiteral("Out of memory.")));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* captionFormat = workbook_add_format(workbook);
    format_set_bold(captionFormat);
    lxw_format* wrapFormat = workbook_add_format(workbook);
    format_set_text_wrap(wrapFormat);

    for (int c = 0; c < table.columnCount(); ++c) {
        const int width = table.columnWidth(c);
        lxw_row_col_options hidden = {1, 0, 0};
        worksheet_set_column_opt(sheet, lxw_col_t(c), lxw_col_t(c), width > 0 ? width / 7.0 : 8.43,
                                 nullptr, width > 0 ? nullptr : &hidden);
    }
    const int captionRows = std::min(std::max(table.fixedRows(), 1), table.rowCount());
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            QString text = table.cell(c, r);
            if (text.isEmpty())
                continue;
            lxw_format* format = r < captionRows ? captionFormat : nullptr;
            double number = 0;
            if (r >= captionRows && plainNumber(text, &number)) {
                worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), number, format);
                continue;
            }
            if (text.contains(QLatin1Char('\r'))) {
                text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
                format = format ? format : wrapFormat;
            }
            const QByteArray utf8 = text.toUtf8();
            worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), utf8.constData(), format);
        }
    }
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        QFile::remove(partial);
        return IoResult::failure(cannotCreateMessage(path, QString::fromUtf8(lxw_strerror(error))));
    }
    if (std::rename(partialName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        return IoResult::failure(
            cannotCreateMessage(path, QString::fromLocal8Bit(strerror(errno))));
    }
    return IoResult::success();
}

} // namespace norvane::storage
