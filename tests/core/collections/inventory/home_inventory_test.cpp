/*
 * Tests the home inventory collection. It checks the choice lists each column offers and the
 * caption row and column widths of a new table. It also checks that adding, editing, deleting and
 * sorting records write the file at once, while clearAll does not. Row 0 holds the captions and
 * records start at row 1, and HomeInventory reads and writes the grid file named when it is built.
 */
#include "collections/inventory/home_inventory.h"
#include "storage/grid_file.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Makes failing QString comparisons print the quoted text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane;
using collections::HomeInventory;

namespace {

// A column and the choices it must offer, in the exact order given.
struct ChoiceCase {
    const char* name;
    HomeInventory::Column column;
    QStringList items;
};

// Names the case in gtest's output.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

// Lists are compared in order, and duplicates count: the purchase method list ends with two equal
// entries, and the expected list repeats them. ItemName offers no choices.
const ChoiceCase kChoices[] = {
    {"Category",
     HomeInventory::Category,
     {"Antique",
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
      "Workbench"}},
    {"Location",
     HomeInventory::Location,
     {"Attic", "Basement", "Bathrooms", "Bedroom #2", "Bedroom #3", "Bedroom #4", "Bedroom #5",
      "Den", "Dining Room", "Family Room", "Garage", "Halls", "Kitchen", "Laundry Room",
      "Living Room", "Master Bedroom", "Office"}},
    {"PurchaseMethod",
     HomeInventory::PurchaseMethod,
     {"AMEX", "Bank", "Cash", "Check", "Debit", "Diners Club", "DiscoverCard", "MasterCard",
      "Paypal", "VISA", "VISA"}},
    {"PurchasedFrom",
     HomeInventory::PurchasedFrom,
     {"Antique Depot", "Best Buy", "Cosco", "Furniture Outlet", "FutureShop", "Home Depot", "Lows",
      "Mall", "Rona", "Saples", "Sears", "Target", "Wal-Mart"}},
    {"Condition",
     HomeInventory::Condition,
     {"Brand New", "Dented", "Excellent", "Fair", "Good", "Rusty", "Very Good"}},
    {"Quantity",
     HomeInventory::Quantity,
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}},
    {"Insured", HomeInventory::Insured, {"No", "Yes"}},
    {"PersonalUse", HomeInventory::PersonalUse, {"No", "Yes"}},
    {"Warranty",
     HomeInventory::Warranty,
     {"1 Month", "3 Months", "6 Months", "12 Months", "18 Months", "24 Months", "48 Months"}},
    {"ItemNameHasNone", HomeInventory::ItemName, {}},
};

class InventoryChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(InventoryChoices, ListTheItemsInOrderAndAcceptTypedText) {
    // Where a column has choices, its field must stay editable, so typed text outside the list is
    // also accepted.
    EXPECT_EQ(HomeInventory::choices(GetParam().column), GetParam().items);
    const auto* f = HomeInventory::fields().fieldForColumn(GetParam().column);
    ASSERT_NE(f, nullptr);
    if (!GetParam().items.isEmpty()) {
        EXPECT_TRUE(f->editable);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, InventoryChoices, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

QStringList item(const QString& name, const QString& owner = {}) {
    // A full row of ColumnCount cells, empty except for the name, the owner, a zero cost and a
    // photo path made from the name.
    QStringList v(HomeInventory::ColumnCount);
    v[HomeInventory::ItemName] = name;
    v[HomeInventory::Owner] = owner;
    v[HomeInventory::ReplacementCost] = "0.00";
    v[HomeInventory::PhotoPath] = "/photos/" + name + ".jpg";
    return v;
}

QStringList names(const storage::RecordTable& t) {
    QStringList out;
    // Starts at row 1 to skip the caption row.
    for (int r = 1; r < t.rowCount(); ++r)
        out.append(t.cell(HomeInventory::ItemName, r));
    return out;
}

class HomeInventoryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members are initialized in declaration order, so the directory exists before the file path
    // is taken from it, and the inventory is built with that path.
    QString file = dir.filePath("Home_Inventory.dat");
    HomeInventory inventory{file};
};

// Column 17, the photo path, is the only one hidden by a width of 0; the other seventeen columns
// get 125.
TEST_F(HomeInventoryTest, ANewTableHasItsCaptionsAndHidesOnlyThePhotoPath) {
    const auto& t = inventory.table();
    EXPECT_EQ(t.columnCount(), 18);
    EXPECT_EQ(t.fixedColumns(), 0);
    EXPECT_EQ(t.cell(1, 0), "Model #: :");
    EXPECT_EQ(t.cell(8, 0), "Purchased From:");
    EXPECT_EQ(t.cell(9, 0), "Condition:");
    EXPECT_EQ(t.cell(10, 0), "Quantity:");
    EXPECT_EQ(t.cell(17, 0), "Image:");
    for (int c = 0; c < 17; ++c)
        EXPECT_EQ(t.columnWidth(c), 125) << c;
    EXPECT_EQ(t.columnWidth(17), 0);
}

TEST_F(HomeInventoryTest, ItemsKeepTheirOrderAndEveryChangeIsSavedAtOnce) {
    for (const char* n : {"Piano", "Desk", "Lamp"})
        EXPECT_TRUE(inventory.addRecord(item(n, "Ann\r\nBob")).ok());
    EXPECT_EQ(names(inventory.table()), (QStringList{"Piano", "Desk", "Lamp"}));
    EXPECT_TRUE(inventory.addRecord({}).confirmation.isEmpty()); // no message

    // A second inventory reading the same file sees what the first one wrote after each add, with
    // no separate save call.
    HomeInventory reread(file);
    ASSERT_TRUE(reread.loadFile(file).ok);
    EXPECT_EQ(reread.table().rowCells(1), inventory.table().rowCells(1));
    EXPECT_EQ(reread.table().cell(HomeInventory::Owner, 2), "Ann\r\nBob");

    // This width must survive the edit and the delete that follow, both of which rewrite the file.
    inventory.table().setColumnWidth(3, 300); // the user widened a column
    // Row 2 holds Desk, and deleting row 1 then removes Piano.
    EXPECT_TRUE(inventory.editRecord(2, item("Oak desk")).ok());
    EXPECT_TRUE(inventory.deleteRecord(1, collections::CommandForm::Toolbar).ok());
    EXPECT_EQ(names(inventory.table()), (QStringList{"Oak desk", "Lamp", ""}));
    EXPECT_EQ(inventory.table().columnWidth(3), 300);
    EXPECT_EQ(inventory.table().columnWidth(17), 0);
    HomeInventory restarted(file);
    ASSERT_TRUE(restarted.loadFile(file).ok);
    EXPECT_EQ(names(restarted.table()), names(inventory.table()));
}

TEST_F(HomeInventoryTest, CaptionsHeldInTheFileStand) {
    // A grid file written directly, with its own caption in cell (0,0), one record, and a width of
    // 80 for the photo column.
    storage::RecordTable stored(18, 2);
    stored.setCell(0, 0, "Thing:");
    stored.setCell(0, 1, "Chair");
    stored.setColumnWidth(17, 80);
    ASSERT_TRUE(storage::WriteGridFile(stored, file).ok);
    ASSERT_TRUE(inventory.loadFile(file).ok);
    EXPECT_EQ(inventory.table().cell(0, 0), "Thing:");
    // The caption from the file is kept, while the photo column's width is set back to 0.
    EXPECT_EQ(inventory.table().columnWidth(17), 0);
    EXPECT_TRUE(inventory.addRecord(item("Rug")).ok());
    EXPECT_EQ(inventory.table().cell(0, 0), "Thing:");
}

TEST_F(HomeInventoryTest, SortingOnAColumnOrdersAscendingAndSaves) {
    for (const char* n : {"b", "c", "a"}) {
        QStringList v = item(n);
        // Locations run opposite to the names: b gets Room y, c gets Room x and a gets Room z, so
        // sorting on Location gives c, b, a.
        v[HomeInventory::Location] = QString("Room ") + char('z' - (n[0] - 'a'));
        inventory.addRecord(v);
    }
    EXPECT_TRUE(inventory.sortOnColumn(HomeInventory::ItemName).ok());
    EXPECT_EQ(names(inventory.table()), (QStringList{"a", "b", "c"}));
    inventory.sortOnColumn(HomeInventory::Location);
    EXPECT_EQ(names(inventory.table()), (QStringList{"c", "b", "a"}));
    // The sort was written to the file, so a fresh inventory reads the same order.
    HomeInventory reread(file);
    reread.loadFile(file);
    EXPECT_EQ(names(reread.table()), (QStringList{"c", "b", "a"}));
}

TEST_F(HomeInventoryTest, ClearAllKeepsTheRowsAndLeavesTheFileUntilTheNextSave) {
    inventory.addRecord(item("Piano"));
    inventory.addRecord(item("Desk"));
    const QByteArray before = norvane::test::fileBytes(file);
    // clearAll empties every record cell but keeps the rows and the caption row, and it leaves the
    // file as it was.
    inventory.clearAll();
    EXPECT_EQ(inventory.table().rowCount(), 3);
    EXPECT_EQ(names(inventory.table()), (QStringList{"", ""}));
    EXPECT_EQ(inventory.table().cell(0, 0), "Item Name:");
    EXPECT_EQ(norvane::test::fileBytes(file), before);
}

} // namespace
