#pragma once

#include "storage/record_table.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace norvane::gui {

// Presents a RecordTable to Qt views. The fixed (caption) rows become the horizontal header; the
// model's rows are the table's data rows that the narrowing leaves visible. Every lookup is O(1)
// or O(log n), so a view over 100,000 rows only does work for the rows on screen.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordTableModel(storage::RecordTable* table, QObject* parent = nullptr);

    storage::RecordTable* table() const { return m_table; }
    void setEditable(bool editable) { m_editable = editable; }

    // Model row <-> table row.
    int tableRow(int modelRow) const;
    int modelRow(int tableRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void onCellChanged(int column, int row);
    // Index into visibleRows() of the first data row while narrowed.
    int firstVisibleDataRow() const;

    QPointer<storage::RecordTable> m_table;
    bool m_editable = false;
    bool m_narrowResetOpen = false;
};

} // namespace norvane::gui
