/*
 * Sets up the header list over the given model as a flat, read-only tree that selects whole rows,
 * with fixed widths for the first two columns, and turns the Delete key into markRequested.
 */
#include "gui/mail/pop3/message_list_view.h"

#include "gui/mail/pop3/header_list_model.h"

#include <QHeaderView>
#include <QShortcut>

namespace norvane::gui {

MessageListView::MessageListView(HeaderListModel* headers, QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("lvHeaders"));
    setModel(headers);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->resizeSection(0, 280);
    header()->resizeSection(1, 220);
    auto* markKey = new QShortcut(QKeySequence(QKeySequence::Delete), this);
    // With WidgetShortcut, Delete fires only while the list itself has focus, so pressing Delete
    // in another field marks nothing.
    markKey->setContext(Qt::WidgetShortcut);
    connect(markKey, &QShortcut::activated, this, &MessageListView::markRequested);
}

} // namespace norvane::gui
