#pragma once

#include "collections/kit/record_collection.h"

#include <QStringList>

namespace norvane::collections {

// The household possessions of the Home Inventory page: a record collection of eighteen item
// fields kept in the order entered, the photo path hidden, plus the commands only it has.
class HomeInventory : public RecordCollection {
public:
    enum Column {
        ItemName = 0,
        Model,
        SerialNumber,
        Category,
        Location,
        Owner,
        PurchaseMethod,
        PurchaseDate,
        PurchasedFrom,
        Condition,
        Quantity,
        ReplacementCost,
        Insured,
        OriginalCost,
        PersonalUse,
        Weight,
        Warranty,
        PhotoPath,
        ColumnCount
    };

    // `inventoryFile` is the real path of "inventory\\Home_Inventory.dat".
    explicit HomeInventory(QString inventoryFile);

    static const storage::RecordDescription& fields();
    // The drop-down lists of the item form, by column (empty for a field without one).
    static QStringList choices(Column column);

    // Empties every data cell; the rows stay and nothing is saved.
    void clearAll();
};

} // namespace norvane::collections
