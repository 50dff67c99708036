/*
 * Shows the open store's cards as a Qt table, one row per card and one column per field number.
 * m_cards is an in-memory copy kept in m_order. reload refills it through readAll, and setOrder
 * re-sorts it. addCard, removeCard and setData write to the store first and change the copy only
 * when that succeeds, so the view never shows a change the file lacks.
 */
#include "contacts/cards/card_table_model.h"

namespace norvane::contacts {

using storage::IoResult;

CardTableModel::CardTableModel(ContactCardStore& store, QObject* parent)
    : QAbstractTableModel(parent), m_store(store) {}

int CardTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_cards.size());
}

int CardTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : CardFieldCount;
}

QVariant CardTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_cards.at(index.row()).values[std::size_t(index.column())];
}

QVariant CardTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= CardFieldCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(cardFields()[std::size_t(section)].itemCaption);
}

Qt::ItemFlags CardTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool CardTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole)
        return false;
    CardRecord& card = m_cards[index.row()];
    const QString text = value.toString();
    // An unchanged text counts as done without writing to the file.
    if (card.values[std::size_t(index.column())] == text)
        return true;
    // Column numbers are field numbers, so column c edits CardField(c). On failure the cell keeps
    // its old text and storeFailed carries the message.
    const IoResult result = m_store.update(card.id, CardField(index.column()), text);
    if (!result) {
        Q_EMIT storeFailed(result.message);
        return false;
    }
    card.values[std::size_t(index.column())] = text;
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void CardTableModel::setOrder(const CardOrder& order) {
    m_order = order;
    beginResetModel();
    sortCards(m_cards, m_order);
    endResetModel();
}

IoResult CardTableModel::reload() {
    beginResetModel();
    // readAll empties m_cards before reading, so a failed read leaves the model with no rows.
    const IoResult result = m_store.readAll(m_cards, m_order);
    endResetModel();
    return result;
}

int CardTableModel::addCard(CardRecord card, IoResult* result) {
    *result = m_store.append(card);
    if (!*result)
        return -1;
    // This scans for the first row the new card sorts before. The store hands out ids in rising
    // order, so the new card lands after cards with equal keys. For example, rows "Ann" and "Bob"
    // with a new "Ben" give row 1.
    int row = 0;
    while (row < m_cards.size() && !cardLess(card, m_cards.at(row), m_order))
        ++row;
    beginInsertRows({}, row, row);
    m_cards.insert(row, card);
    endInsertRows();
    return row;
}

IoResult CardTableModel::removeCard(int row) {
    // A row outside the list is ignored and reported as success.
    if (row < 0 || row >= m_cards.size())
        return IoResult::success();
    const IoResult result = m_store.remove(m_cards.at(row).id);
    if (!result)
        return result;
    beginRemoveRows({}, row, row);
    m_cards.removeAt(row);
    endRemoveRows();
    return result;
}

} // namespace norvane::contacts
