#pragma once

#include "storage/io_result.h"

#include <QColor>
#include <QString>

namespace norvane::storage {

class RecordTable;

// What the HTML settings dialog sets for a page export.
struct HtmlSettings {
    QString title;
    QString headerFile; // HTML put before the table, when set
    QString footerFile; // HTML put after the table, when set
    int border = 1;
    int cellPadding = 2;
    QColor headerBackground = QColor(0xE0, 0xE8, 0xF0);
    QColor tableBackground = Qt::white;
    bool includeHiddenColumns = true;
};

// Writes the table as one HTML table, captions first, every cell escaped. Opening the page
// afterwards is the caller's business (it needs the desktop). `permissions` as for
// saveFileAtomically (a page of secrets is private from its first byte).
IoResult ExportHtmlPage(const RecordTable& table, const QString& path,
                        const HtmlSettings& settings = {}, int permissions = 0);

} // namespace norvane::storage
