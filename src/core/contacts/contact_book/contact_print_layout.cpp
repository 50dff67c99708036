/*
 * Keeps the columns that the print preview hides restorable, and renders a contact table as HTML.
 * A column is hidden by setting its width to 0 in the table, and the width it had is remembered by
 * column index. restoreColumns later puts every zero-width column back and forgets those widths.
 * visibleColumnsHtml is static and reads only column widths and row visibility, so it works on any
 * table given to it.
 */
#include "contacts/contact_book/contact_print_layout.h"

#include "storage/record_table.h"

namespace norvane::contacts {

namespace {

// Fallback width for a zero-width column with no remembered width: 50 for columns 0 and 1, and 200
// for every other column.
int usualWidth(int column) {
    return column <= 1 ? 50 : 200;
}

} // namespace

ContactPrintLayout::ContactPrintLayout(storage::RecordTable* table) : m_table(table) {}

void ContactPrintLayout::setTable(storage::RecordTable* table) {
    // Remembered widths are column indexes of the old table, so they are dropped only when a
    // different table is set.
    if (table != m_table)
        m_widthsBeforeHiding.clear();
    m_table = table;
}

void ContactPrintLayout::hideColumn(int column) {
    if (!m_table || column < 0 || column >= m_table->columnCount())
        return;
    const int width = m_table->columnWidth(column);
    // Hiding a column that is already at width 0 keeps its earlier remembered width instead of
    // overwriting it with 0.
    if (width > 0)
        m_widthsBeforeHiding.insert(column, width);
    m_table->setColumnWidth(column, 0);
}

void ContactPrintLayout::restoreColumns() {
    if (!m_table)
        return;
    m_table->beginBulkChange();
    for (int c = 0; c < m_table->columnCount(); ++c)
        if (m_table->columnWidth(c) == 0)
            m_table->setColumnWidth(c, m_widthsBeforeHiding.value(c, usualWidth(c)));
    m_table->endBulkChange();
    // After a restore no width is remembered, so a column later set to 0 other than through
    // hideColumn comes back at usualWidth.
    m_widthsBeforeHiding.clear();
}

int ContactPrintLayout::hiddenCount() const {
    // Counts every zero-width column in the table, including those hidden before this object saw
    // them, so the count can exceed the number of remembered widths.
    if (!m_table)
        return 0;
    int n = 0;
    for (int c = 0; c < m_table->columnCount(); ++c)
        n += m_table->columnWidth(c) == 0 ? 1 : 0;
    return n;
}

QString ContactPrintLayout::visibleColumnsHtml(const storage::RecordTable& table,
                                               const QString& title) {
    QVector<int> columns;
    for (int c = 0; c < table.columnCount(); ++c)
        if (table.columnWidth(c) > 0)
            columns.append(c);
    QString html;
    // Estimates 16 characters per visible cell to cut reallocations while the HTML grows.
    html.reserve(table.rowCount() * columns.size() * 16);
    html += QStringLiteral("<html><body><h3>") + title.toHtmlEscaped() +
            QStringLiteral("</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    const auto addRow = [&](int row, const char* cellTag) {
        html += QStringLiteral("<tr>");
        for (int c : columns) {
            html += QLatin1Char('<') + QLatin1String(cellTag) + QLatin1Char('>');
            // Escaping happens first and leaves CR LF untouched, so the inserted <br> stays markup
            // instead of being escaped.
            html += table.cell(c, row).toHtmlEscaped().replace(QStringLiteral("\r\n"),
                                                               QStringLiteral("<br>"));
            html += QLatin1String("</") + QLatin1String(cellTag) + QLatin1Char('>');
        }
        html += QStringLiteral("</tr>");
    };
    addRow(0, "th");
    const QVector<int>& rows = table.visibleRows();
    // Row 0 was already written above as the caption row. In both branches, rows below fixedRows()
    // are left out, and a narrowed table contributes only the rows listed in visibleRows().
    if (table.isNarrowed()) {
        for (int r : rows)
            if (r >= table.fixedRows())
                addRow(r, "td");
    } else {
        for (int r = table.fixedRows(); r < table.rowCount(); ++r)
            addRow(r, "td");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

} // namespace norvane::contacts
