#pragma once

#include <QTableView>

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

class FrozenColumnsView;
class RecordTableModel;

// The one table view every module page uses over its RecordTable: width-0 columns hidden, the
// caption row as the header, the fixed columns kept at the left while the others scroll, the
// table's current cell kept as the view's current cell (both ways), uniform row heights so
// 100,000 rows scroll smoothly; multi-line tables get rows tall enough to show several lines.
class RecordTableView : public QTableView {
    Q_OBJECT
public:
    explicit RecordTableView(QWidget* parent = nullptr);
    ~RecordTableView() override;

    void setRecordTable(storage::RecordTable* table);
    // The same over a model the page made (a RecordTableModel with colours or checks of its
    // own); the view takes it over.
    void setRecordModel(RecordTableModel* model);
    storage::RecordTable* recordTable() const { return m_table; }
    RecordTableModel* recordModel() const { return m_model; }
    // The table rows of the selected cells, ascending, each once.
    QVector<int> selectedTableRows() const;

    // Table row of the current record, or -1.
    int currentTableRow() const;

    // Lines of text a row shows in a multi-line table.
    static constexpr int kMultiLineRows = 3;

    // The part laid over the left edge that shows the table's fixed columns; hidden while the
    // table has none.
    QTableView* frozenColumnsView() const;
    // Columns kept at the left for a table whose file has no fixed column but whose first
    // columns label the rows; -1 (the default) follows the table's fixed columns.
    void setFrozenColumnCount(int count);

    // Scrolls a cell of the scrolling columns out from under the fixed ones; a fixed cell only
    // scrolls vertically.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    // A row was clicked: the table's current cell is already set.
    void recordClicked(int column, int tableRow);
    void recordDoubleClicked(int column, int tableRow);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void applyTableLayout();
    void followCurrentCell();
    void cellClicked(const QModelIndex& index);
    void cellDoubleClicked(const QModelIndex& index);

    // Fixed columns that stay put: 0 without a table or when every column is fixed.
    int frozenColumnCount() const;
    void attachFrozenModel();
    void detachFrozenModel();
    void layoutFrozenColumns();
    void placeFrozenColumns();
    void mainSectionResized(int column, int newWidth);
    void frozenSectionResized(int column, int newWidth);
    void keepFixedColumnsInFront(int fromVisual, int toVisual);
    void mainRowResized(int row, int newHeight);

    storage::RecordTable* m_table = nullptr;
    RecordTableModel* m_model = nullptr;
    bool m_following = false;

    FrozenColumnsView* m_frozen = nullptr;
    int m_frozenColumnsWanted = -1;
    int m_frozenWidth = 0;
    bool m_syncingColumns = false;
    bool m_syncingScroll = false;
    bool m_pixelScrollForFrozen = false;
    ScrollMode m_horizontalModeBeforeFreeze = ScrollPerItem;
};

} // namespace norvane::gui
