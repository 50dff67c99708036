/*
 * Presents tools::WorldClock as a read-only, three-column table built from a snapshot of rows
 * computed for the moment returned by m_now. refresh() recomputes the snapshot. If the row count
 * changes, the model is reset; otherwise only the time and offset columns are reported as changed.
 * setNow swaps the time source and refreshes straight away.
 */
#include "gui/tools/world_time/world_clock_model.h"

namespace norvane::gui {

WorldClockModel::WorldClockModel(tools::WorldClock clock, QObject* parent)
    : QAbstractTableModel(parent), m_clock(std::move(clock)),
      m_now([] { return QDateTime::currentDateTimeUtc(); }) {
    m_rows = m_clock.rowsAt(m_now());
}

void WorldClockModel::setNow(std::function<QDateTime()> now) {
    m_now = std::move(now);
    refresh();
}

void WorldClockModel::refresh() {
    const QVector<tools::WorldClock::Row> rows = m_clock.rowsAt(m_now());
    // dataChanged cannot express added or removed rows, so a change in the row count resets every
    // attached view.
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    m_rows = rows;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, LocalTime), index(rowCount() - 1, Offset), {Qt::DisplayRole});
}

int WorldClockModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int WorldClockModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WorldClockModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const tools::WorldClock::Row& row = m_rows[index.row()];
    // Time and offset cells are right-aligned; this alignment answer is returned before the
    // display-role filter below.
    if (role == Qt::TextAlignmentRole && index.column() != City)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case City:
        return row.city;
    case LocalTime:
        return row.localTime;
    case Offset:
        return row.offset;
    default:
        return {};
    }
}

QVariant WorldClockModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const captions[] = {"City", "Local Time", "Offset from UTC"};
    // A section outside 0..2 gives an empty QVariant rather than a caption.
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section])
                                                 : QVariant();
}

} // namespace norvane::gui
