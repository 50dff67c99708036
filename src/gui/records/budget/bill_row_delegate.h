#pragma once

#include <QStyledItemDelegate>

namespace norvane::records {
class BillTracker;
}

namespace norvane::gui {

class RecordTableView;

// Draws bills whose due date has passed without a date paid on a warning colour, with a tooltip
// saying so.
class BillRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static QColor overdueColour();

    BillRowDelegate(const records::BillTracker& tracker, RecordTableView* view);

    bool isOverdue(const QModelIndex& index) const;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const records::BillTracker& m_tracker;
    RecordTableView* m_view;
};

} // namespace norvane::gui
