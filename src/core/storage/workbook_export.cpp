#include "storage/workbook_export.h"

#include "storage/file_text.h"
#include "storage/record_table.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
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

IoResult ExportWorkbook(const RecordTable& table, const QString& path, HiddenColumns hidden) {
    // libxlsxwriter writes to a file name when the workbook is closed. It writes a private
    // scratch file of a unique name beside the target (never a file of the user's), whose bytes
    // then go through the one atomic save like every other file.
    QTemporaryFile scratch(QFileInfo(path).absolutePath() + QLatin1Char('/') +
                           QFileInfo(path).fileName() + QStringLiteral(".XXXXXX.part"));
    if (!scratch.open())
        return IoResult::failure(cannotCreateMessage(path, scratch.errorString()));
    const QByteArray scratchName = QFile::encodeName(scratch.fileName());
    lxw_workbook* workbook = workbook_new(scratchName.constData());
    if (!workbook)
        return IoResult::failure(cannotCreateMessage(path, QStringLiteral("Out of memory.")));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* captionFormat = workbook_add_format(workbook);
    format_set_bold(captionFormat);
    lxw_format* wrapFormat = workbook_add_format(workbook);
    format_set_text_wrap(wrapFormat);

    for (int c = 0; c < table.columnCount(); ++c) {
        const int width = table.columnWidth(c);
        const bool hide = width <= 0 && hidden == HiddenColumns::Hide;
        lxw_row_col_options hiddenColumn = {1, 0, 0};
        worksheet_set_column_opt(sheet, lxw_col_t(c), lxw_col_t(c), width > 0 ? width / 7.0 : 8.43,
                                 nullptr, hide ? &hiddenColumn : nullptr);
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
    if (error != LXW_NO_ERROR)
        return IoResult::failure(cannotCreateMessage(path, QString::fromUtf8(lxw_strerror(error))));
    QByteArray bytes;
    if (IoResult read = readFileBytes(scratch.fileName(), bytes); !read)
        return IoResult::failure(cannotCreateMessage(path, read.message));
    return saveFileAtomically(path, bytes);
}

} // namespace norvane::storage
