#include "gui/widgets/record_table_view.h"

#include "gui/widgets/record_table_model.h"
#include "storage/record_table.h"

#include <QHeaderView>

namespace norvane::gui {

using storage::RecordTable;

RecordTableView::RecordTableView(QWidget* parent) : QTableView(parent) {
    // Fixed, uniform row heights: the view never measures rows, whatever their number.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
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
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    m_table = table;
    RecordTableModel* old = m_model;
    QItemSelectionModel* oldSelection = selectionModel();
    m_model = table ? new RecordTableModel(table, this) : nullptr;
    setModel(m_model);
    delete oldSelection;
    delete old;
    if (!table)
        return;
    // After the model's own reset handling (connected first), so the view lays out fresh rows.
    connect(table, &RecordTable::reset, this, &RecordTableView::applyTableLayout);
    connect(table, &RecordTable::narrowingChanged, this, &RecordTableView::followCurrentCell);
    connect(table, &RecordTable::currentCellChanged, this, &RecordTableView::followCurrentCell);
    connect(table, &QObject::destroyed, this, [this] {
        m_table = nullptr;
        setModel(nullptr);
        delete m_model;
        m_model = nullptr;
    });
    applyTableLayout();
}

int RecordTableView::currentTableRow() const {
    return m_table ? m_table->currentRow() : -1;
}

void RecordTableView::applyTableLayout() {
    if (!m_table)
        return;
    horizontalHeader()->setVisible(m_table->fixedRows() > 0);
    const int lines = m_table->isMultiLine() ? kMultiLineRows : 1;
    verticalHeader()->setDefaultSectionSize(std::max(22, fontMetrics().lineSpacing() * lines + 6));
    setWordWrap(m_table->isMultiLine());
    for (int c = 0; c < m_table->columnCount(); ++c) {
        const int w = m_table->columnWidth(c);
        setColumnHidden(c, w == 0);
        if (w > 0)
            setColumnWidth(c, w);
    }
    followCurrentCell();
}

void RecordTableView::followCurrentCell() {
    if (!m_table || !m_model)
        return;
    const int r = m_model->modelRow(m_table->currentRow());
    const QModelIndex target = r >= 0 ? m_model->index(r, m_table->currentColumn()) : QModelIndex();
    if (target == currentIndex())
        return;
    m_following = true;
    if (target.isValid()) {
        setCurrentIndex(target);
        scrollTo(target);
    } else {
        selectionModel()->clearCurrentIndex();
    }
    m_following = false;
}

void RecordTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Keyboard moves make the new row the current record, as clicks do.
    if (m_following || !m_table || !m_model || !current.isValid())
        return;
    const int row = m_model->tableRow(current.row());
    if (row >= 0)
        m_table->setCurrentCell(current.column(), row);
}

} // namespace norvane::gui
