/*
 * Describes the 45 fields of a vehicle record and the rules of its collection, and adds the two
 * Car-page actions on top of RecordCollection. The constructor hands the shared description, the
 * file path and the rules to the base class, which does the adding, editing, deleting and saving.
 * clearAll and exportDocument work on the base class's table. Only column 0 stays visible in the
 * list, so the other 44 fields reach the user through the entry panel and the exports.
 */
#include "records/car/car_records.h"

#include "storage/record_document_export.h"

namespace norvane::records {

using storage::RecordOutcome;

// Built once on the first call and shared by every CarRecords; the third value is 0, the
// fixed-column count. Each field's index must equal its position and the Column enum values
// (Remarks 19, TotalAmount 44), or the named columns would point at other fields.
const storage::RecordDescription& CarRecords::fields() {
    using F = storage::RecordField;
    // The entry panel has two columns of edits, r1-r16 and r17-r32, whose fields alternate in
    // the record; r33-r45 follow in order.
    // clang-format off
    static const storage::RecordDescription d{
        QStringLiteral("Info_Add"),
        ColumnCount,
        0,
        {
            F(0, "Make/Year", "r1"),
            F(1, "Model", "r17"),
            F(2, "Color", "r2"),
            F(3, "Type", "r18"),
            F(4, "Wheels", "r3"),
            F(5, "Tires", "r19"),
            F(6, "Tire Pressure", "r4"),
            F(7, "Fuel Type", "r20"),
            F(8, "Purchased From", "r5"),
            F(9, "Owner", "r21"),
            F(10, "Warranty Expire", "r6"),
            F(11, "Current Insurer", "r22"),
            F(12, "Insurance Policy", "r7"),
            F(13, "Engine #", "r23"),
            F(14, "Chassis #", "r8"),
            F(15, "Engine", "r24"),
            F(16, "Transmission", "r9"),
            F(17, "Start Odometer", "r25").label("Odometer Reading"),
            F(18, "MFG Date", "r10").label("Manufacture Date"),
            F(19, "Remarks", "r26"),
            F(20, "Purchase Date", "r11").on(2),
            F(21, "Purchase Price", "r27").money("$").on(2),
            F(22, "VIN #", "r12").on(2),
            F(23, "Vehicle #", "r28").on(2),
            F(24, "Type of Service", "r13").on(2),
            F(25, "Serviced By", "r29").on(2),
            F(26, "Contact Name", "r14").on(2),
            F(27, "Phone #", "r30").on(2),
            F(28, "Warranty Parts", "r15").on(2),
            F(29, "Warranty Labour", "r31").on(2),
            F(30, "Booking Date/Time", "r16").on(2),
            F(31, "Date of Service", "r32").on(2),
            F(32, "Next Service Due", "r33").on(2),
            F(33, "Labour Time", "r34").on(3),
            F(34, "Labour Rate", "r35").on(3),
            F(35, "Customer #", "r36").on(3),
            F(36, "Receipt #", "r37").on(3),
            F(37, "Part #", "r38").on(3),
            F(38, "Parts/Material", "r39").on(3),
            F(39, "Parts Cost", "r40").money("$").on(3),
            F(40, "Labour Cost", "r41").money("$").on(3),
            F(41, "Price Quotation", "r42").on(3),
            F(42, "Total Cost", "r43").money("$").on(3),
            F(43, "Car Photo", "r44").on(3),
            F(44, "Total Amount", "r45").on(3),
        }};
    // clang-format on
    return d;
}

namespace {

collections::CollectionRules carRules() {
    collections::CollectionRules r;
    r.sortColumn = -1; // a new vehicle goes to the bottom
    r.numbered = false;
    r.captionColumn = -1;
    // Starts at 1 so only Make/Year stays shown: with ColumnCount 45 this hides columns 1 through
    // 44.
    for (int c = 1; c < CarRecords::ColumnCount; ++c)
        r.hiddenColumns.append(c);
    r.format = storage::StoredTable::Format::Csv;
    r.unreadableWhat = QStringLiteral("the vehicle list");
    r.messages.csvSaved = QStringLiteral("You Have Saved Your Cars Information!");
    // The HTML export reuses the CSV confirmation text.
    r.messages.htmlSaved = r.messages.csvSaved;
    r.messages.noRecord = QStringLiteral("Choose a vehicle in the list first.");
    return r;
}

} // namespace

CarRecords::CarRecords(QString carFile)
    : RecordCollection(fields(), std::move(carFile), carRules()) {}

// The bulk-change bracket wraps both the clearing and the layout reset; the file is not touched.
void CarRecords::clearAll() {
    table().beginBulkChange();
    table().ClearDataRows();
    applyLayout({});
    table().endBulkChange();
}

// Only a failed write is reported, with the storage layer's message; otherwise a
// default-constructed outcome comes back with no text of its own.
RecordOutcome CarRecords::exportDocument(const QString& path) const {
    if (const storage::IoResult r =
            storage::ExportRecordDocument(table(), path, QStringLiteral("Cars Information"));
        !r)
        return RecordOutcome::failed(r.message);
    return {};
}

} // namespace norvane::records
