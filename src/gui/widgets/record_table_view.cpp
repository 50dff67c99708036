#include "gui/widgets/record_table_view.h"

#include "gui/widgets/frozen_columns_view.h"
#include "gui/widgets/record_table_model.h"
#include "storage/record_table.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <initializer_list>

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
    connect(this, &QTableView::clicked, this, &RecordTableView::cellClicked);
    connect(this, &QTableView::doubleClicked, this, &RecordTableView::cellDoubleClicked);

    m_frozen = new FrozenColumnsView(this);
    viewport()->stackUnder(m_frozen);
    connect(m_frozen, &QTableView::clicked, this, &RecordTableView::cellClicked);
    connect(m_frozen, &QTableView::doubleClicked, this, &RecordTableView::cellDoubleClicked);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        m_syncingScroll = true;
        m_frozen->verticalScrollBar()->setValue(value);
        m_syncingScroll = false;
    });
    // Only a scroll that starts in the shown overlay moves the table: a hidden or not yet laid
    // out overlay clamping its own position must not drag the table along.
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_syncingScroll && !m_frozen->isHidden())
            verticalScrollBar()->setValue(value);
    });
    connect(m_frozen->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        m_syncingScroll = true;
        m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
        m_syncingScroll = false;
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newWidth) { mainSectionResized(column, newWidth); });
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newWidth) { frozenSectionResized(column, newWidth); });
    // Rows given their own height or hidden (a sheet's heading rows, a footer shown apart) line
    // up on both sides.
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int newHeight) { mainRowResized(row, newHeight); });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { keepFixedColumnsInFront(from, to); });
}

RecordTableView::~RecordTableView() {
    // The base classes' destructors still resize and hide the scroll bars and headers; their
    // signals must no longer reach this view, whose own part is gone by then.
    for (QObject* sender : std::initializer_list<QObject*>{
             verticalScrollBar(), horizontalHeader(), verticalHeader(),
             m_frozen->verticalScrollBar(), m_frozen->horizontalHeader(), m_frozen})
        disconnect(sender, nullptr, this, nullptr);
}

QTableView* RecordTableView::frozenColumnsView() const {
    return m_frozen;
}

void RecordTableView::setRecordTable(RecordTable* table) {
    setRecordModel(table ? new RecordTableModel(table, this) : nullptr);
}

void RecordTableView::setRecordModel(RecordTableModel* model) {
    RecordTable* table = model ? model->table() : nullptr;
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    m_table = table;
    RecordTableModel* old = m_model;
    QItemSelectionModel* oldSelection = selectionModel();
    m_model = model;
    if (model)
        model->setParent(this);
    setModel(m_model);
    detachFrozenModel();
    delete oldSelection;
    delete old;
    if (!table) {
        layoutFrozenColumns();
        return;
    }
    // After the model's own reset handling (connected first), so the view lays out fresh rows.
    connect(table, &RecordTable::reset, this, &RecordTableView::applyTableLayout);
    connect(table, &RecordTable::narrowingChanged, this, &RecordTableView::followCurrentCell);
    connect(table, &RecordTable::currentCellChanged, this, &RecordTableView::followCurrentCell);
    connect(table, &QObject::destroyed, this, [this] {
        m_table = nullptr;
        setModel(nullptr);
        detachFrozenModel();
        delete m_model;
        m_model = nullptr;
        layoutFrozenColumns();
    });
    applyTableLayout();
}

int RecordTableView::currentTableRow() const {
    return m_table ? m_table->currentRow() : -1;
}

void RecordTableView::cellClicked(const QModelIndex& index) {
    if (!m_table || !index.isValid())
        return;
    const int row = m_model->tableRow(index.row());
    m_table->setCurrentCell(index.column(), row);
    Q_EMIT recordClicked(index.column(), row);
}

void RecordTableView::cellDoubleClicked(const QModelIndex& index) {
    if (!m_table || !index.isValid())
        return;
    const int row = m_model->tableRow(index.row());
    m_table->setCurrentCell(index.column(), row);
    Q_EMIT recordDoubleClicked(index.column(), row);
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
    layoutFrozenColumns();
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

void RecordTableView::setFrozenColumnCount(int count) {
    m_frozenColumnsWanted = count;
    layoutFrozenColumns();
}

int RecordTableView::frozenColumnCount() const {
    if (!m_table || !m_model)
        return 0;
    const int fixed = m_frozenColumnsWanted >= 0 ? m_frozenColumnsWanted : m_table->fixedColumns();
    return fixed < m_model->columnCount() ? fixed : 0;
}

void RecordTableView::attachFrozenModel() {
    // One selection model for both parts, so the current cell and the selected rows are shared.
    QItemSelectionModel* own = m_frozen->selectionModel();
    m_frozen->setModel(model());
    QItemSelectionModel* created = m_frozen->selectionModel();
    m_frozen->setSelectionModel(selectionModel());
    for (QItemSelectionModel* stray : {own, created})
        if (stray && stray != selectionModel() && stray->parent() == m_frozen)
            delete stray;
    // Rows already given their own height before the overlay had a model.
    const int standard = verticalHeader()->defaultSectionSize();
    for (int r = 0, rows = m_model->rowCount(); r < rows; ++r)
        if (verticalHeader()->sectionSize(r) != standard || isRowHidden(r))
            mainRowResized(r, isRowHidden(r) ? 0 : rowHeight(r));
}

void RecordTableView::detachFrozenModel() {
    // A table without fixed columns costs the overlay nothing: it holds no model at all.
    if (m_frozen->model())
        m_frozen->setModel(nullptr);
}

void RecordTableView::layoutFrozenColumns() {
    const int fixed = frozenColumnCount();
    if (fixed == 0)
        detachFrozenModel();
    else if (m_frozen->model() != model())
        attachFrozenModel();
    if (fixed > 0) {
        m_syncingColumns = true;
        const int columns = m_model->columnCount();
        for (int c = 0; c < columns; ++c) {
            const bool shown = c < fixed && !isColumnHidden(c);
            m_frozen->setColumnHidden(c, !shown);
            if (shown)
                m_frozen->setColumnWidth(c, columnWidth(c));
        }
        m_syncingColumns = false;
    }
    // Scrolling by whole columns would slide a scrolling column under the fixed ones in one jump;
    // by pixels it passes beneath them smoothly.
    if (fixed > 0 && !m_pixelScrollForFrozen) {
        m_horizontalModeBeforeFreeze = horizontalScrollMode();
        m_pixelScrollForFrozen = true;
        setHorizontalScrollMode(ScrollPerPixel);
    } else if (fixed == 0 && m_pixelScrollForFrozen) {
        m_pixelScrollForFrozen = false;
        setHorizontalScrollMode(m_horizontalModeBeforeFreeze);
    }
    placeFrozenColumns();
}

void RecordTableView::placeFrozenColumns() {
    const int fixed = frozenColumnCount();
    int width = 0;
    for (int c = 0; c < fixed; ++c)
        width += isColumnHidden(c) ? 0 : columnWidth(c);
    const QRect area = viewport()->geometry();
    width = std::min(width, area.width());
    if (width <= 0) {
        m_frozenWidth = 0;
        m_frozen->hide();
        return;
    }
    m_frozenWidth = width;
    // Header and rows line up with the main view's, so at the left edge the overlay is seamless.
    const int header = viewportMargins().top();
    m_frozen->horizontalHeader()->setVisible(header > 0);
    if (header > 0)
        m_frozen->horizontalHeader()->setFixedHeight(header);
    m_frozen->followMainSettings();
    m_frozen->setGeometry(area.x(), area.y() - header, width, area.height() + header);
    m_frozen->show();
    m_syncingScroll = true;
    m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_syncingScroll = false;
}

void RecordTableView::updateGeometries() {
    QTableView::updateGeometries();
    // Also called while the base class is being set up, before the overlay exists.
    if (m_frozen)
        placeFrozenColumns();
}

void RecordTableView::mainSectionResized(int column, int newWidth) {
    if (m_syncingColumns || column >= frozenColumnCount())
        return;
    m_syncingColumns = true;
    m_frozen->setColumnHidden(column, newWidth == 0);
    if (newWidth > 0)
        m_frozen->setColumnWidth(column, newWidth);
    m_syncingColumns = false;
    placeFrozenColumns();
}

void RecordTableView::frozenSectionResized(int column, int newWidth) {
    // The user drags a fixed column's edge in the overlay's header.
    if (m_syncingColumns || newWidth == 0 || column >= frozenColumnCount())
        return;
    m_syncingColumns = true;
    setColumnWidth(column, newWidth);
    m_syncingColumns = false;
    placeFrozenColumns();
}

void RecordTableView::keepFixedColumnsInFront(int fromVisual, int toVisual) {
    // The overlay shows the first columns; a column dragged into or out of them is put back.
    const int fixed = frozenColumnCount();
    if (m_syncingColumns || fixed == 0 || (fromVisual >= fixed && toVisual >= fixed))
        return;
    m_syncingColumns = true;
    horizontalHeader()->moveSection(toVisual, fromVisual);
    m_syncingColumns = false;
}

void RecordTableView::mainRowResized(int row, int newHeight) {
    if (!m_frozen->model())
        return;
    m_frozen->setRowHidden(row, newHeight == 0);
    if (newHeight > 0)
        m_frozen->setRowHeight(row, newHeight);
}

QModelIndex RecordTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    // Home goes back to the start of the row, scrolling columns included, as in a spreadsheet
    // with frozen panes; other moves into a fixed column leave the scrolled columns in place.
    if (action == MoveHome && m_frozenWidth > 0 && next.isValid() &&
        next.column() < frozenColumnCount())
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    return next;
}

void RecordTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (m_frozenWidth == 0 || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // The base class brings the row into view; the sideways part is ours, since the leftmost
    // pixels of the viewport belong to the fixed columns.
    QScrollBar* bar = horizontalScrollBar();
    const int before = bar->value();
    {
        const QSignalBlocker blocker(bar);
        QTableView::scrollTo(index, hint);
        bar->setValue(before);
    }
    const int column = index.column();
    if (column < frozenColumnCount() || isColumnHidden(column))
        return;
    const int x = columnViewportPosition(column);
    const int w = columnWidth(column);
    const int right = viewport()->width();
    if (x < m_frozenWidth || w > right - m_frozenWidth)
        bar->setValue(before + x - m_frozenWidth);
    else if (x + w > right)
        bar->setValue(before + x + w - right);
}

QVector<int> RecordTableView::selectedTableRows() const {
    QVector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows << m_model->tableRow(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace norvane::gui
