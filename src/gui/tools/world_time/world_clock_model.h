#pragma once

#include "tools/shell_tools/world_clock.h"

#include <QAbstractTableModel>
#include <functional>

namespace norvane::gui {

// The world clock as a table: city, local time, offset from UTC. refresh() reads the clock
// again; the moment comes from a function so tests can hold time still.
class WorldClockModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { City, LocalTime, Offset, ColumnCount };

    explicit WorldClockModel(tools::WorldClock clock, QObject* parent = nullptr);

    void setNow(std::function<QDateTime()> now);
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    tools::WorldClock m_clock;
    std::function<QDateTime()> m_now;
    QVector<tools::WorldClock::Row> m_rows;
};

} // namespace norvane::gui
