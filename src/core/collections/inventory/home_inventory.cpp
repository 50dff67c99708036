/*
 * Describes the eighteen columns of the household inventory table and the rules its collection
 * runs under. Fixed choice lists, each built once as a function-local static, feed the drop-down
 * fields of the description. inventoryRules turns off sorting, numbering and the written caption,
 * and hides the photo column. The description is also a static built on the first call of
 * fields(), so the constructor, choices() and every other caller share one instance. clearAll
 * empties the data cells inside one bulk change and hides the photo column again, without saving.
 */
#include "collections/inventory/home_inventory.h"

namespace norvane::collections {

namespace {

// Builds the decimal strings from `from` to `to` inclusive, so numbers(1, 16) gives the sixteen
// items "1" to "16". A `from` greater than `to` gives an empty list.
QStringList numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out.append(QString::number(n));
    return out;
}

// Function-local static: the list is built on the first call, and every later call returns a
// reference to that same list.
const QStringList& categories() {
    static const QStringList items = {"Antique",
                                      "Auto Equipment",
                                      "Bed",
                                      "Bedding",
                                      "Bikes",
                                      "Bookcases",
                                      "Bowling Equipment",
                                      "Bracelets",
                                      "Bric-a-brac",
                                      "Brooches",
                                      "Buffet",
                                      "Cabinets and Contents",
                                      "Calculators",
                                      "Card Table",
                                      "Chairs",
                                      "Chests and Contents",
                                      "China",
                                      "Closet Contents",
                                      "Collections (Coin, etc.)",
                                      "Computer Accessories",
                                      "Computers",
                                      "Couch",
                                      "Craft Materials",
                                      "Crystal",
                                      "Cutlery",
                                      "Dehumidifier",
                                      "Desk",
                                      "Dining Room Set",
                                      "Dishes",
                                      "Dressers and Contents",
                                      "Dressing Table",
                                      "Dryer",
                                      "Earrings",
                                      "Electronics",
                                      "Fireplace Equipment",
                                      "Freezer",
                                      "Furniture",
                                      "Game Systems",
                                      "Games",
                                      "Garden Tools",
                                      "Glassware",
                                      "Golf Equipment",
                                      "Guns",
                                      "Hand Tools",
                                      "Hardware",
                                      "Heating Unit",
                                      "Jewelry",
                                      "Kitchen Equipment",
                                      "Kitchen Utensils",
                                      "Lamps",
                                      "Lawn Furniture",
                                      "Lawn Games",
                                      "Lawn Mower",
                                      "Linens",
                                      "Luggage",
                                      "Musical Instruments",
                                      "Necklaces",
                                      "Organ",
                                      "Photography",
                                      "Piano",
                                      "Portable Dishwasher",
                                      "Pots and Pans",
                                      "Power Tools",
                                      "Refrigerator",
                                      "Rings",
                                      "Rug",
                                      "Sewing Machine",
                                      "Silverware/Goldware",
                                      "Software",
                                      "Stereo Equipment",
                                      "Storage",
                                      "Stove",
                                      "Swim and Diving Gear",
                                      "Table Linens",
                                      "Tables",
                                      "Televisions",
                                      "Tennis Rackets",
                                      "Toys",
                                      "VCR-DVD Players",
                                      "Video Equipment",
                                      "Wall Shelves",
                                      "Washing Machine",
                                      "Watches",
                                      "Workbench"};
    return items;
}

// Built once on first call like the other lists; the room names are the only choices of the
// Location field.
const QStringList& locations() {
    static const QStringList items = {
        "Attic",      "Basement",     "Bathrooms",   "Bedroom #2",     "Bedroom #3", "Bedroom #4",
        "Bedroom #5", "Den",          "Dining Room", "Family Room",    "Garage",     "Halls",
        "Kitchen",    "Laundry Room", "Living Room", "Master Bedroom", "Office"};
    return items;
}

const QStringList& purchaseMethods() {
    // "VISA" stands twice in the list the users know; it is kept so.
    static const QStringList items = {"AMEX",   "Bank",        "Cash",         "Check",
                                      "Debit",  "Diners Club", "DiscoverCard", "MasterCard",
                                      "Paypal", "VISA",        "VISA"};
    return items;
}

const QStringList& stores() {
    static const QStringList items = {"Antique Depot", "Best Buy",   "Cosco", "Furniture Outlet",
                                      "FutureShop",    "Home Depot", "Lows",  "Mall",
                                      "Rona",          "Saples",     "Sears", "Target",
                                      "Wal-Mart"};
    return items;
}

const QStringList& conditions() {
    static const QStringList items = {"Brand New", "Dented", "Excellent", "Fair",
                                      "Good",      "Rusty",  "Very Good"};
    return items;
}

// Shared by two fields, Insured and Personal Use, so changing it changes both drop-downs.
const QStringList& yesNo() {
    static const QStringList items = {"No", "Yes"};
    return items;
}

// Written in increasing duration rather than alphabetically, so "12 Months" comes after "6
// Months".
const QStringList& warranties() {
    static const QStringList items = {"1 Month",   "3 Months",  "6 Months", "12 Months",
                                      "18 Months", "24 Months", "48 Months"};
    return items;
}

// Starts from the CollectionRules defaults (sort on column 1, numbered, caption column 1) and
// turns each of them off. With sortColumn -1, addRecord appends at the bottom and sortedKnown
// never scans.
CollectionRules inventoryRules() {
    CollectionRules r;
    r.sortColumn = -1; // kept in the order entered until the user sorts
    // The inventory has zero fixed columns, so numbering would write "#" into cell 0,0, which
    // holds the Item Name column's caption.
    r.numbered = false;
    // With -1, writeCaptions writes nothing and the captions read from the file stand. keyColumn
    // then falls back to fixedColumns, 0, so a changed record is shown at ItemName.
    r.captionColumn = -1;
    // The constructor sets all 18 columns 125 wide when the table is built; later width changes
    // stay the user's.
    r.columnWidth = 125;
    // applyLayout sets this column to width 0 after every change, so the photo path is kept in the
    // file but never shown in the grid.
    r.hiddenColumns = {HomeInventory::PhotoPath};
    r.unreadableWhat = QStringLiteral("the inventory");
    r.messages.htmlSaved = QStringLiteral("Confirmation, You have saved your file as HTML");
    r.messages.noRecord = QStringLiteral("Choose an item in the list first.");
    return r;
}

} // namespace

// Built once on first call: the table name, 18 columns, zero fixed columns so values map from
// column 0, then one field per column in enum order.
const storage::RecordDescription& HomeInventory::fields() {
    using F = storage::RecordField;
    static const storage::RecordDescription d{
        QStringLiteral("Home_Stringgrid"),
        ColumnCount,
        0,
        {
            F(ItemName, "Item Name:", "h1"),
            F(Model, "Model #: :", "h2").label("Model"),
            F(SerialNumber, "Serial No:", "h3").label("Serial No"),
            F(Category, "Category:", "h4").choice(categories(), true).label("Category"),
            F(Location, "Location:", "h5").choice(locations(), true).label("Location"),
            F(Owner, "Owner:", "h6").memo().label("Owner"),
            F(PurchaseMethod, "Purchase Method:", "h7")
                .choice(purchaseMethods(), true)
                .label("Purchase Method"),
            F(PurchaseDate, "Purchase Date:", "h8").label("Purchase Date"),
            F(PurchasedFrom, "Purchased From:", "h9")
                .choice(stores(), true)
                .label("Purchased From"),
            F(Condition, "Condition:", "h10").choice(conditions(), true).label("Condition"),
            F(Quantity, "Quantity:", "h11").choice(numbers(1, 16), true).label("Quantity"),
            F(ReplacementCost, "Replacement Cost:", "h12").money("0.00").label("Replacement Cost"),
            F(Insured, "Insured:", "h13").choice(yesNo(), true).label("Insured"),
            F(OriginalCost, "Original Cost:", "h14").money("0.00").label("Original Cost"),
            F(PersonalUse, "Personal Use:", "h15").choice(yesNo(), true).label("Personal Use"),
            F(Weight, "Weight:", "h16").label("Weight"),
            F(Warranty, "Warranty:", "h17").choice(warranties(), true).label("Warranty"),
            F(PhotoPath, "Image:", "h36_Home")
                .picture("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)", "inventory",
                         QString())
                .show(storage::InPictureBox),
        }};
    return d;
}

// Looks the column up in the shared static description and returns that field's items. When no
// field is found the null pointer gives an empty list instead of a dereference.
QStringList HomeInventory::choices(Column column) {
    const storage::RecordField* f = fields().fieldForColumn(column);
    return f ? f->items : QStringList();
}

// fields() returns a static, so the const reference RecordCollection keeps in m_description
// outlives every collection. inventoryRules() builds a fresh rules value for each collection.
HomeInventory::HomeInventory(QString inventoryFile)
    : RecordCollection(fields(), std::move(inventoryFile), inventoryRules()) {}

// Wrapped in one bulk change so the table reports the clearing as a single change. Unlike
// clearRecords, the row count is kept and no captions are rewritten.
void HomeInventory::clearAll() {
    storage::RecordTable& t = table();
    t.beginBulkChange();
    t.ClearDataRows();
    // An empty width list skips the compact layout, so this call only sets the hidden photo column
    // back to width 0.
    applyLayout({});
    t.endBulkChange();
}

} // namespace norvane::collections
