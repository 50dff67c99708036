#pragma once

#include "contacts/cards/card_store.h"

#include <QAbstractTableModel>

namespace norvane::contacts {

// The cards of the open database as a table: one row per card in the list's order, one column
// per field (headers are the cards' item captions). Edits go straight to the database file.
class CardTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CardTableModel(ContactCardStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const CardOrder& order() const { return m_order; }
    void setOrder(const CardOrder& order);
    const CardRecord& card(int row) const { return m_cards.at(row); }

    // Reads the cards again (after the store opened another file); one reset, no row signals.
    storage::IoResult reload();
    // Adds a card where the order puts it; returns its row (-1 on failure, with `result`).
    int addCard(CardRecord card, storage::IoResult* result);
    storage::IoResult removeCard(int row);

Q_SIGNALS:
    // An edit made on a card could not be stored.
    void storeFailed(const QString& message);

private:
    ContactCardStore& m_store;
    CardOrder m_order = CardOrder::defaultOrder();
    QVector<CardRecord> m_cards;
};

} // namespace norvane::contacts
