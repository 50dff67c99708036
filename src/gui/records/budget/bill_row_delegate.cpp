#include "gui/records/budget/bill_row_delegate.h"

#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "records/budget/bill_tracker.h"

#include <QDate>
#include <QHelpEvent>
#include <QToolTip>

namespace norvane::gui {

// Light red background for overdue rows.
QColor BillRowDelegate::overdueColour() {
    return QColor(255, 200, 200);
}

BillRowDelegate::BillRowDelegate(const records::BillTracker& tracker, RecordTableView* view)
    : QStyledItemDelegate(view), m_tracker(tracker), m_view(view) {}

bool BillRowDelegate::isOverdue(const QModelIndex& index) const {
    // Colours overdue bill rows and explains them in a tooltip. It asks the BillTracker, with
    // today's date, whether the table row behind a view index is overdue. Painting and tooltips
    // both go through isOverdue, so they always agree for any cell. Without a record model,
    // nothing is overdue.
    if (!index.isValid() || !m_view->recordModel())
        return false;
    // The view's row is translated through the model's tableRow before the tracker is asked. The
    // date is read on each call, so a row turns overdue on the first repaint after its due date
    // passes.
    return m_tracker.isOverdue(m_view->recordModel()->tableRow(index.row()), QDate::currentDate());
}

void BillRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (isOverdue(index))
        option->backgroundBrush = overdueColour();
}

bool BillRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && isOverdue(index)) {
        QToolTip::showText(event->globalPos(),
                           QStringLiteral("Overdue: the due date has passed and no date paid "
                                          "is set"),
                           view);
        // Returning true marks the tooltip as handled.
        return true;
    }
    // Cells that are not overdue, and other help events, get the default behaviour.
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace norvane::gui
