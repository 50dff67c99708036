#pragma once

#include <QTreeView>

namespace norvane::gui {

class HeaderListModel;

// The message list `lvHeaders`: one read-only row per listed header. The Delete key asks for the
// current message to be marked, as "Delete Email" does.
class MessageListView : public QTreeView {
    Q_OBJECT
public:
    MessageListView(HeaderListModel* headers, QWidget* parent = nullptr);

Q_SIGNALS:
    void markRequested();
};

} // namespace norvane::gui
