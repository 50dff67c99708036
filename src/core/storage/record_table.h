#pragma once

#include "storage/text_arena.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::storage {

// A grid of text cells whose row 0 holds the column captions and every later row one record.
// Every record module keeps its data in one; the shared file formats and operations work on it.
// Signals let a view follow changes: bulk changes come as one reset, single cells as cellChanged.
class RecordTable : public QObject {
    Q_OBJECT
public:
    explicit RecordTable(int columns = 1, int rows = 1, QObject* parent = nullptr);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows.size(); }
    void setColumnCount(int columns);
    void setRowCount(int rows);
    void setSize(int columns, int rows);

    int fixedRows() const { return m_fixedRows; }
    int fixedColumns() const { return m_fixedColumns; }
    void setFixedRows(int rows);
    void setFixedColumns(int columns);

    // A width of 0 hides the column.
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    const QVector<int>& columnWidths() const { return m_widths; }

    // When off, a cell holds one line; only tables with memo text turn it on.
    bool isMultiLine() const { return m_multiLine; }
    void setMultiLine(bool on) { m_multiLine = on; }

    // An empty text is the same as an absent cell; cells outside the table read as empty and
    // writes outside it are ignored.
    QString cell(int column, int row) const;
    // The same text without a copy; valid until the table next changes.
    QStringView cellView(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    QStringList rowCells(int row) const;
    void setRowCells(int row, const QStringList& cells);
    bool isRowEmpty(int row, int fromColumn = 0) const;

    int currentColumn() const { return m_currentColumn; }
    int currentRow() const { return m_currentRow; }
    void setCurrentCell(int column, int row);

    void insertRow(int row);
    void removeRow(int row);

    // Shared operations, named as the modules know them.
    void AppendRecord(const QStringList& values);
    void DeleteCurrentRecord();
    void ClearDataRows();
    void SortOnColumn(int column);
    // Shows only rows whose cell in `column` (any cell for -1) contains `text`; empty shows all.
    void NarrowRows(const QString& text, int column);

    // Rows the narrowing leaves visible, in table order; all rows when not narrowed.
    bool isNarrowed() const { return m_narrowed; }
    const QVector<int>& visibleRows() const { return m_visible; }
    bool isRowVisible(int row) const;

    // Groups many changes into one reset for the views (loading a file, sorting, importing).
    void beginBulkChange();
    void endBulkChange();

Q_SIGNALS:
    void aboutToReset();
    void reset();
    void cellChanged(int column, int row);
    void currentCellChanged(int column, int row);
    // Sent before NarrowRows changes the visible rows, so views can start their reset first.
    void narrowingAboutToChange();
    void narrowingChanged();

private:
    friend class RecordTableLoader;

    // One row in one block of text: the number of stored cells, where each cell ends (two
    // QChars per end), then the cells' texts back to back. Trailing empty cells are not stored,
    // so an empty row costs no heap memory. This keeps a 100,000-row table well under four times
    // its file size, and a search over a row touches one block of memory. Rows read from a file
    // point into the table's text arena (raw data the QString does not own); a row that is
    // edited gets an allocation of its own.
    struct Row {
        QString data;

        int storedCells() const { return data.isEmpty() ? 0 : data.at(0).unicode(); }
        quint32 endOf(int column) const {
            // constData(): utf16() would copy a row that lives in the text arena.
            const auto* p = reinterpret_cast<const char16_t*>(data.constData()) + 1 + 2 * column;
            return quint32(p[0]) | (quint32(p[1]) << 16);
        }
        // Every cell's text, back to back.
        QStringView texts() const {
            return data.isEmpty() ? QStringView() : QStringView(data).mid(1 + 2 * storedCells());
        }
        QStringView cellView(int column) const;
        void setCell(int column, QStringView value);
        void truncate(int columns);
        bool isEmptyFrom(int column) const;
        // Builds a row from consecutive texts and their ends (trailing empty cells already gone).
        static QString build(QStringView texts, const quint32* ends, int count);
        // Writes the cell count and the ends, 1 + 2 * count units, at `out`.
        static void writeHeader(char16_t* out, const quint32* ends, int count);
    };

    static bool rowContains(const Row& row, const struct Needle& needle);
    void changedWholeTable();
    // Gives back arena blocks no row points into any more.
    void releaseUnusedText();
    void clearNarrowing();
    void rebuildVisible(const QVector<int>& candidates);

    int m_columns = 1;
    TextArena m_arena; // declared before the rows that point into it
    QVector<Row> m_rows;
    QVector<int> m_widths;
    int m_fixedRows = 1;
    int m_fixedColumns = 0;
    bool m_multiLine = false;
    int m_currentColumn = 0;
    int m_currentRow = 0;
    int m_bulkDepth = 0;

    bool m_narrowed = false;
    int m_narrowColumn = -1;
    QString m_narrowText;
    QVector<QVector<int>> m_narrowSteps; // visible rows after each typed character
    QVector<int> m_visible;
};

// The process-wide date separator used by SortOnColumn's date comparison.
QChar dateSeparator();

// SortOnColumn's comparison of two cells (<0, 0, >0), for callers that keep a table sorted by
// inserting at the right place instead of sorting again.
int compareSortCells(QStringView first, QStringView second);

} // namespace norvane::storage
