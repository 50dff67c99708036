#pragma once

#include <QTableView>

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

class RecordTableModel;

// The one table view every module page uses over its RecordTable: width-0 columns hidden, the
// caption row as the header, the table's current cell kept as the view's current cell (both
// ways), uniform row heights so 100,000 rows scroll smoothly; multi-line tables get rows tall
// enough to show several lines.
class RecordTableView : public QTableView {
    Q_OBJECT
public:
    explicit RecordTableView(QWidget* parent = nullptr);

    void setRecordTable(storage::RecordTable* table);
    storage::RecordTable* recordTable() const { return m_table; }
    RecordTableModel* recordModel() const { return m_model; }

    // Table row of the current record, or -1.
    int currentTableRow() const;

    // Lines of text a row shows in a multi-line table.
    static constexpr int kMultiLineRows = 3;

Q_SIGNALS:
    // A row was clicked: the table's current cell is already set.
    void recordClicked(int column, int tableRow);
    void recordDoubleClicked(int column, int tableRow);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void applyTableLayout();
    void followCurrentCell();

    storage::RecordTable* m_table = nullptr;
    RecordTableModel* m_model = nullptr;
    bool m_following = false;
};

} // namespace norvane::gui
