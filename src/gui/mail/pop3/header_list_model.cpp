/*
 * Keeps message headers in a vector and shows them as a five-column table model. Rows are only
 * appended one at a time or all cleared, each with the matching insert or reset notification;
 * marks are changed by message number and reported as changes to column 0, where the icon sits.
 * header() is the bounds check that data() relies on.
 */
#include "gui/mail/pop3/header_list_model.h"

#include "storage/date_format.h"

#include <QApplication>
#include <QStyle>

namespace norvane::gui {

HeaderListModel::HeaderListModel(QObject* parent) : QAbstractTableModel(parent) {
    // Both icons come from the application style, so a QApplication must exist before the model.
    m_listed = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    m_marked = QApplication::style()->standardIcon(QStyle::SP_TrashIcon);
}

void HeaderListModel::clear() {
    // An empty model skips the reset so views are not told to reload for nothing.
    if (m_headers.isEmpty())
        return;
    beginResetModel();
    m_headers.clear();
    endResetModel();
}

void HeaderListModel::append(const mail::MessageHeader& header) {
    const int row = int(m_headers.size());
    beginInsertRows({}, row, row);
    m_headers.append(header);
    endInsertRows();
}

void HeaderListModel::setMarked(int number, bool marked) {
    // Every row with this number changes, not just the first; only column 0 is reported since only
    // its icon depends on the mark.
    for (int row = 0; row < m_headers.size(); ++row) {
        if (m_headers[row].number != number)
            continue;
        m_headers[row].markedForDeletion = marked;
        Q_EMIT dataChanged(index(row, 0), index(row, 0));
    }
}

void HeaderListModel::clearMarks() {
    for (auto& header : m_headers)
        header.markedForDeletion = false;
    if (!m_headers.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

const mail::MessageHeader* HeaderListModel::header(int row) const {
    // Null outside the rows, so data() returns nothing for an invalid index, whose row is -1.
    return row >= 0 && row < m_headers.size() ? &m_headers[row] : nullptr;
}

int HeaderListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_headers.size());
}

int HeaderListModel::columnCount(const QModelIndex& parent) const {
    // Five columns, matching the five captions in headerData().
    return parent.isValid() ? 0 : 5;
}

QVariant HeaderListModel::data(const QModelIndex& index, int role) const {
    const mail::MessageHeader* h = header(index.row());
    if (!h)
        return {};
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return h->subject;
        case 1:
            return h->from;
        case 2:
            return h->date.isValid() ? storage::shortDateText(h->date.toLocalTime().date())
                                     : QString();
        case 3:
            return QString::number(h->size);
        case 4:
            return h->uidl;
        }
    }
    if (index.column() == 0 && role == Qt::DecorationRole)
        return h->markedForDeletion ? m_marked : m_listed;
    if (index.column() == 0 && role == IconIndexRole)
        return h->markedForDeletion ? MarkedIcon : ListedIcon;
    if (role == Qt::ToolTipRole && index.column() == 2 && h->date.isValid())
        return h->date.toLocalTime().toString(QStringLiteral("dd MMM yyyy hh:mm:ss"));
    return {};
}

QVariant HeaderListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList captions = {QStringLiteral("Subject"), QStringLiteral("From"),
                                         QStringLiteral("Date"), QStringLiteral("Byte(s)"),
                                         QStringLiteral("UIDL")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < captions.size())
        return captions.at(section);
    return {};
}

} // namespace norvane::gui
