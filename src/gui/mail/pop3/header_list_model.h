#pragma once

#include "mail/pop3/mail_message.h"

#include <QAbstractTableModel>
#include <QIcon>

namespace norvane::gui {

// The rows of the message list `lvHeaders`: subject, sender, date, size, UIDL, one per message in
// server order, with the listed (5) or marked-for-deletion (3) icon.
class HeaderListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int IconIndexRole = Qt::UserRole + 1;
    static constexpr int ListedIcon = 5;
    static constexpr int MarkedIcon = 3;

    explicit HeaderListModel(QObject* parent = nullptr);

    void clear();
    void append(const mail::MessageHeader& header);
    void setMarked(int number, bool marked);
    void clearMarks();

    const mail::MessageHeader* header(int row) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVector<mail::MessageHeader> m_headers;
    QIcon m_listed;
    QIcon m_marked;
};

} // namespace norvane::gui
