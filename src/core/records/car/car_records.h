#pragma once

#include "collections/kit/record_collection.h"

namespace norvane::records {

// The vehicles of the Car page: one record of 45 text fields per vehicle, kept in a
// comma-separated file in the order they were added. The list shows only "Make/Year"; the rest
// is read on the view pages and in the exports.
class CarRecords : public collections::RecordCollection {
public:
    enum Column {
        MakeYear = 0,
        Remarks = 19,
        PurchaseDate = 20,
        VehicleNumber = 23,
        LabourTime = 33,
        CarPhoto = 43,
        TotalAmount = 44,
        ColumnCount = 45
    };

    // `carFile` is the real path of "Car\\Car5.csv"; every add, edit and delete saves it.
    explicit CarRecords(QString carFile);

    static const storage::RecordDescription& fields();

    // Empties the list and hides its columns again; nothing is saved, so the file keeps the
    // vehicles until the next change or the shutdown.
    void clearAll();
    // A word-processor document of one caption/value table per vehicle.
    storage::RecordOutcome exportDocument(const QString& path) const;
};

} // namespace norvane::records
