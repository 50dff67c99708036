#include "gui/widgets/record_table_view.h"

#include "gui/widgets/record_table_model.h"
#include "storage/record_table.h"

#include <QHeaderView>

namespace norvane::gui {

using storage::RecordTable;

RecordTableView::RecordTableView(QWidget* parent) : QTableView(parent) {
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!m_table || !index.isValid())
            return;
        const int row = m_model->tableRow(index.row());
        m_table->setCurrentCell(index.column(), row);
        Q_EMIT recordClicked(index.column(), row);
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!m_table || !index.isValid())
            return;
        const int row = m_model->tableRow(index.row());
        m_table->setCurrentCell(index.column(), row);
        Q_EMIT recordDoubleClicked(index.column(), row);
    });
}

void RecordTableView::setRecordTable(RecordTable* table) {
    m_table = table;
    delete m_model;
    m_model = new RecordTableModel(table, this);
    setModel(m_model);
    connect(table, &RecordTable::reset, this, &RecordTableView::applyColumnWidths);
    connect(table, &RecordTable::currentCellChanged, this, &RecordTableView::followCurrentCell);
    applyColumnWidths();
}

int RecordTableView::currentTableRow() const {
    return m_table ? m_table->currentRow() : -1;
}

void RecordTableView::applyColumnWidths() {
    if (!m_table)
        return;
    for (int c = 0; c < m_table->columnCount(); ++c) {
        const int w = m_table->columnWidth(c);
        setColumnHidden(c, w == 0);
        if (w > 0)
            setColumnWidth(c, w);
    }
}

void RecordTableView::followCurrentCell() {
    if (!m_table || !m_model)
        return;
    const int r = m_model->modelRow(m_table->currentRow());
    if (r >= 0)
        setCurrentIndex(m_model->index(r, m_table->currentColumn()));
}

} // namespace norvane::gui
