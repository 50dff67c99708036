/*
 * Tests ContactBook, the grid-backed contact list that keeps captions in row 0 and contacts from
 * row 1 on, and writes its file after changes. The fixture creates a Contacts folder in a
 * temporary directory and binds a fresh book to Contacts/Contacts.dat inside it. Helpers read one
 * column's data rows or a file's raw bytes. The field tests check the fixed 94-column layout with
 * its captions, controls, pages and country list. The book tests add, edit, delete, sort, search,
 * export, summarise and print, then inspect both the table and the file; a file that cannot be
 * read blocks every later write.
 */
#include "contacts/contact_book/contact_book.h"
#include "contacts/contact_book/contact_fields.h"
#include "contacts/contact_book/contact_print_layout.h"
#include "storage/grid_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane;
using contacts::ContactBook;
using contacts::ContactFields;

namespace {

// The list covers columns 1 to 93, one shorter than the column count, because the book numbers
// column 0 itself; hence each column index minus one.
QStringList contactValues(const QString& first, const QString& last = {},
                          const QString& picture = {}) {
    QStringList v(contacts::ContactColumnCount - 1);
    v[contacts::FirstName - 1] = first;
    v[contacts::LastName - 1] = last;
    v[contacts::ContactImage - 1] = picture;
    return v;
}

// A missing file reads as empty bytes, so "does not contain" checks also pass when no file was
// written.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ContactBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Contacts subfolder must exist before the book can write its file there.
        QDir(dir.path()).mkpath(QStringLiteral("Contacts"));
        book = std::make_unique<ContactBook>(file());
    }
    QString file() const { return dir.filePath(QStringLiteral("Contacts/Contacts.dat")); }
    QStringList column(int c) const {
        QStringList out;
        // Starts at row 1 to skip the caption row.
        for (int r = 1; r < book->table().rowCount(); ++r)
            out.append(book->table().cell(c, r));
        return out;
    }
    void addAll(const QStringList& names) {
        for (const QString& n : names)
            ASSERT_TRUE(book->addContact(contactValues(n)).ok());
    }

    QTemporaryDir dir;
    std::unique_ptr<ContactBook> book;
};

} // namespace

// fields has one entry fewer than there are columns. Page names and country entries are compared
// exactly as stored, including the double space in "Add  2" and the stray spaces around "Bosnia"
// and "Haiti".
TEST(ContactFieldsTest, DescribesTheNinetyFourColumns) {
    const auto& d = ContactFields::description();
    EXPECT_EQ(d.columnCount, 94);
    EXPECT_EQ(d.fields.size(), 93);
    EXPECT_EQ(ContactFields::captions().size(), 94);
    EXPECT_EQ(ContactFields::captions().at(0), "ID:");
    EXPECT_EQ(ContactFields::captions().at(60), "DisplayName");
    EXPECT_EQ(ContactFields::captions().at(93), "Contact Image");
    EXPECT_EQ(d.fieldForColumn(15)->control, "a14");
    EXPECT_EQ(d.fieldForColumn(15)->label(), "Business Country:");
    EXPECT_EQ(d.fieldForColumn(82)->control, "d22");
    EXPECT_EQ(d.fieldForColumn(83)->control, "d21");
    EXPECT_EQ(ContactFields::pageOf(17), "Add  2");
    EXPECT_EQ(ContactFields::pageOf(78), "Add 1");
    EXPECT_EQ(ContactFields::pageOf(92), "Add 6");
    EXPECT_EQ(ContactFields::countries().size(), 196);
    EXPECT_TRUE(ContactFields::countries().contains("Bosnia "));
    EXPECT_TRUE(ContactFields::countries().contains(" Haiti"));
    EXPECT_EQ(ContactFields::countries().last(), "Zimbabwe");
}

// Detail captions are spaced forms of the column captions, and the ID one has no colon;
// previewItems keep the unspaced names.
TEST(ContactFieldsTest, DetailCaptionsAreSpaced) {
    const QStringList& d = ContactFields::detailCaptions();
    ASSERT_EQ(d.size(), 94);
    const std::pair<int, const char*> cases[] = {{0, "ID"},
                                                 {2, "First Name"},
                                                 {3, "Middle Name"},
                                                 {10, "Business Street 2"},
                                                 {40, "ISDN"},
                                                 {47, "TTYTDD Phone"},
                                                 {54, "Business Address PO Box"},
                                                 {59, "Email Type"},
                                                 {60, "Display Name"},
                                                 {61, "Email 2 Address"},
                                                 {68, "Government ID Number"},
                                                 {74, "Language 1"},
                                                 {92, "Web Page"},
                                                 {93, "Contact Image"}};
    for (const auto& [row, caption] : cases)
        EXPECT_EQ(d.at(row), QString::fromUtf8(caption)) << row;
    EXPECT_EQ(ContactFields::previewItems().first(), "ID");
    EXPECT_EQ(ContactFields::previewItems().at(2), "FirstName");
}

TEST_F(ContactBookTest, FirstAddFillsTheEmptyRow) {
    const auto out = book->addContact(contactValues("Mia", "Ng"));
    // The first add fills the single empty data row instead of appending, so the table holds just
    // the caption row and one contact.
    EXPECT_EQ(out.confirmation, "Confirmation, You have Added your Contact info");
    EXPECT_EQ(book->table().rowCount(), 2);
    EXPECT_EQ(book->fewFieldsCaption(), "Few Contact Fields - Total Contacts  - 1");
    EXPECT_EQ(book->table().cell(0, 1), "1");
    EXPECT_EQ(book->table().cell(0, 0), "ID:");
    EXPECT_EQ(book->table().columnWidth(0), 50);
    EXPECT_EQ(book->table().columnWidth(1), 50);
    // Cells are saved as column, row, text; here FirstName is column 2 on row 1.
    EXPECT_TRUE(fileBytes(file()).contains("2,1,Mia"));
}

// After each add, rows are sorted by first name and renumbered 1 to n from the top. Carl, added
// last, lands on row 2 and becomes current there.
TEST_F(ContactBookTest, AddPutsContactInFirstNameOrderAndNumbersFromTheTop) {
    addAll({"Paul", "Anna", "Zed", "Carl"});
    EXPECT_EQ(column(contacts::FirstName), QStringList({"Anna", "Carl", "Paul", "Zed"}));
    EXPECT_EQ(column(0), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(book->table().currentRow(), 2); // the added contact is current
    // Saved after every add: reading the file back gives the same book.
    ContactBook again(file());
    // A second book reading the same file sees the caption row plus four contacts, so every add
    // was saved.
    ASSERT_TRUE(again.loadFile(file()));
    EXPECT_EQ(again.table().rowCount(), 5);
    EXPECT_EQ(again.table().cell(contacts::FirstName, 2), "Carl");
}

TEST_F(ContactBookTest, AddWithAMissingPictureStillSortsNumbersAndSaves) {
    addAll({"Paul"});
    // A picture path that does not exist does not stop the add: the row is sorted, numbered and
    // saved with the path as text.
    const auto out = book->addContact(contactValues("Anna", {}, dir.filePath("gone.jpg")));
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(column(contacts::FirstName), QStringList({"Anna", "Paul"}));
    EXPECT_TRUE(fileBytes(file()).contains("gone.jpg"));
}

TEST_F(ContactBookTest, EditWritesTheCurrentRowWithoutSorting) {
    addAll({"Anna", "Carl"});
    // Editing does not re-sort: Zora stays on row 1 even though it would sort after Carl.
    const auto out = book->editContact(1, contactValues("Zora"));
    EXPECT_EQ(out.confirmation, "Confirmation, You have changed your Contact info");
    EXPECT_EQ(column(contacts::FirstName), QStringList({"Zora", "Carl"}));
    EXPECT_EQ(column(0), QStringList({"1", "2"}));
    // Without a clicked row the grid's first data row is current, never the caption row.
    book->editContact(0, contactValues("Bea"));
    EXPECT_EQ(book->table().cell(contacts::FirstName, 0), "FirstName");
    EXPECT_EQ(book->table().cell(contacts::FirstName, 1), "Bea");
}

TEST_F(ContactBookTest, MenuDeleteKeepsTheOrderAndRenumbers) {
    addAll({"Anna", "Carl", "Paul"});
    // The ID caption is cleared here to show that a delete writes it back.
    book->table().setCell(0, 0, QString());
    // Deleting Carl keeps the others in order and renumbers them; the menu delete shows no
    // confirmation text.
    const auto out = book->deleteContact(2);
    EXPECT_TRUE(out.ok());
    EXPECT_TRUE(out.confirmation.isEmpty());
    EXPECT_EQ(column(contacts::FirstName), QStringList({"Anna", "Paul"}));
    EXPECT_EQ(column(0), QStringList({"1", "2"}));
    EXPECT_EQ(book->table().cell(0, 0), "ID:");
    EXPECT_FALSE(fileBytes(file()).contains("Carl"));
    // The caption row cannot be deleted.
    EXPECT_FALSE(book->deleteContact(0).ok());
}

TEST_F(ContactBookTest, BlockDeleteRemovesEverySelectedRow) {
    addAll({"A", "B", "C", "D", "E"});
    // Both ends are included: rows 2 to 4 remove B, C and D.
    EXPECT_TRUE(book->deleteRows(2, 4).ok());
    EXPECT_EQ(column(contacts::FirstName), QStringList({"A", "E"}));
    EXPECT_EQ(column(0), QStringList({"1", "2"}));
    EXPECT_EQ(book->fewFieldsCaption(), "Few Contact Fields - Total Contacts  - 2");
}

TEST_F(ContactBookTest, ClearAllAndWipeChangeNoFile) {
    addAll({"A", "B"});
    const QByteArray saved = fileBytes(file());
    // clearAllRows blanks the data cells but keeps the rows and captions; wipe then blanks the
    // captions as well. Neither writes the file.
    book->clearAllRows();
    EXPECT_EQ(book->table().rowCount(), 3);
    EXPECT_EQ(column(contacts::FirstName), QStringList({"", ""}));
    EXPECT_EQ(book->table().cell(contacts::FirstName, 0), "FirstName");
    book->wipe();
    EXPECT_TRUE(book->table().cell(contacts::FirstName, 0).isEmpty());
    EXPECT_EQ(book->table().rowCount(), 3);
    EXPECT_EQ(fileBytes(file()), saved);
}

TEST_F(ContactBookTest, SortMovesWholeRowsWithoutRenumbering) {
    book->addContact(contactValues("Anna", "Zeta"));
    book->addContact(contactValues("Bob", "Alpha"));
    // Whole rows move together with their ID cells, so the IDs read 2, 1 after sorting by last
    // name.
    book->sortOn(contacts::LastName);
    EXPECT_EQ(column(contacts::FirstName), QStringList({"Bob", "Anna"}));
    EXPECT_EQ(column(0), QStringList({"2", "1"}));
    book->sortOn(94); // past the last column: nothing happens
    EXPECT_EQ(column(0), QStringList({"2", "1"}));
}

TEST_F(ContactBookTest, SearchNarrowsOnAnyColumn) {
    book->addContact(contactValues("Anna", "Stone"));
    book->addContact(contactValues("Bob", "Anders"));
    book->addContact(contactValues("Carl", "Berg"));
    // Visible rows are the caption row plus the matches: "An" matches Anna and Anders, "And" only
    // Anders.
    book->search("An");
    EXPECT_EQ(book->table().visibleRows().size(), 1 + 2);
    book->search("And");
    EXPECT_EQ(book->table().visibleRows().size(), 1 + 1);
    // An empty search removes the narrowing.
    book->search("");
    EXPECT_FALSE(book->table().isNarrowed());
}

TEST_F(ContactBookTest, CsvExportStartsWithTheCaptions) {
    book->addContact(contactValues("Smith, John"));
    // The narrowed view from "zzz" still exports the contact, and the export itself removes the
    // narrowing.
    book->search("zzz");
    const QString path = dir.filePath("Contacts/Contacts.CSV");
    const auto out = book->exportCsv(path);
    EXPECT_EQ(out.confirmation, "You Have Saved Your Contact Information!");
    const QByteArray bytes = fileBytes(path);
    // Captions go out unquoted; a value holding a comma is quoted, and the ID may be written with
    // or without quotes.
    EXPECT_TRUE(bytes.startsWith("ID:,Title,FirstName,MiddleName,LastName,"));
    EXPECT_TRUE(bytes.contains("\r\n\"1\",\"\",\"Smith, John\"") ||
                bytes.contains("\r\n1,\"\",\"Smith, John\""));
    EXPECT_FALSE(book->table().isNarrowed());
}

TEST_F(ContactBookTest, SummaryAndCardFollowTheirLayout) {
    QStringList v(93);
    const auto set = [&v](int column, const char* text) { v[column - 1] = text; };
    set(contacts::FirstName, "Ann");
    set(contacts::MiddleName, "May");
    set(contacts::LastName, "Lee");
    set(contacts::Company, "Co");
    set(contacts::JobTitle, "CEO");
    set(contacts::BusinessStreet, "1 Road");
    set(contacts::BusinessStreet2, "Unit 2");
    set(contacts::BusinessCity, "Town");
    set(contacts::BusinessState, "ST");
    set(contacts::BusinessPostalCode, "999");
    set(contacts::BusinessFax, "F");
    set(contacts::BusinessPhone, "P");
    set(contacts::MobilePhone, "M");
    set(contacts::EmailAddress, "a@b");
    set(contacts::WebPage, "w");
    book->addContact(v);
    // Parts are joined by CR; the two streets run together and city, state and postal code are
    // joined by " , ".
    EXPECT_EQ(book->summaryText(1), QStringLiteral("Ann Lee\rCo\rCEO\r1 RoadUnit 2 , Town , ST , "
                                                   "999\rF\rP\rM\ra@b\rw"));
    // First and middle name are joined by two spaces.
    EXPECT_EQ(book->headCaption(1), "Ann  May");
    EXPECT_EQ(book->cardTitle(1), "Ann Lee");
    EXPECT_EQ(book->cardLabels(1).size(), 13);
    EXPECT_EQ(book->cardLabels(1).last(), "a@b");
    EXPECT_EQ(book->rowCells(1).at(0), "1");
}

TEST_F(ContactBookTest, RowClickSaveIsSkippedOnlyWhenNothingChanged) {
    addAll({"Anna"});
    // With the file removed, saveIfChanged writes it again even though the table is unchanged.
    QFile::remove(file());
    EXPECT_TRUE(book->saveIfChanged()); // the file is gone: written again
    EXPECT_TRUE(QFile::exists(file()));
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("marker");
    f.close();
    // With the table unchanged and the file present, the file is left as is, so the marker
    // survives.
    EXPECT_TRUE(book->saveIfChanged()); // unchanged table: file left alone
    EXPECT_EQ(fileBytes(file()), "marker");
    // A column width of zero, i.e. a hidden column, counts as a change and is saved as "cw 5,0".
    book->table().setColumnWidth(5, 0); // a hidden column is a change
    EXPECT_TRUE(book->saveIfChanged());
    EXPECT_TRUE(fileBytes(file()).contains("cw 5,0"));
}

TEST_F(ContactBookTest, UnreadableFileIsNeverOverwritten) {
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0,5\r\n");
    f.close();
    // A file that fails to load marks the book unreadable; from then on adds are refused and the
    // file keeps its bytes.
    const auto r = book->loadFile(file());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith("File contains no data or corrupt file "));
    EXPECT_TRUE(book->contactsFileUnreadable());
    EXPECT_FALSE(book->addContact(contactValues("Anna")).ok());
    EXPECT_EQ(fileBytes(file()), "0,5\r\n");
}

TEST_F(ContactBookTest, LoadKeepsCaptionsTheFileLacks) {
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file holding one data cell still loads, and the built-in captions fill in the rest of row
    // 0.
    f.write("94,2\r\n2,1,Zoe\r\n");
    f.close();
    ASSERT_TRUE(book->loadFile(file()));
    EXPECT_EQ(book->table().cell(0, 0), "ID:");
    EXPECT_EQ(book->table().cell(contacts::FirstName, 0), "FirstName");
    EXPECT_EQ(book->table().cell(contacts::FirstName, 1), "Zoe");
}

TEST_F(ContactBookTest, NotesMemoRoundTrip) {
    const QString path = dir.filePath("memo_Info.txt");
    book->setNotes({"call Bob", "", "buy milk"});
    ASSERT_TRUE(book->saveNotes(path));
    // Each note becomes one CRLF-ended line, the empty one and the last one included.
    EXPECT_EQ(fileBytes(path), "call Bob\r\n\r\nbuy milk\r\n");
    ContactBook other(file());
    ASSERT_TRUE(other.loadNotes(path));
    EXPECT_EQ(other.notes(), QStringList({"call Bob", "", "buy milk"}));
}

TEST_F(ContactBookTest, PrintLayoutHidesAndBringsEveryColumnBack) {
    addAll({"Anna"});
    storage::RecordTable& t = book->table();
    t.setColumnWidth(7, 0); // hidden before the preview, e.g. by an earlier session
    t.setColumnWidth(8, 123);
    // Column 7, already at width zero, counts as hidden together with the two the layout hides,
    // making three.
    contacts::ContactPrintLayout layout(&t);
    layout.hideColumn(0);
    layout.hideColumn(8);
    EXPECT_EQ(t.columnWidth(0), 0);
    EXPECT_EQ(layout.hiddenCount(), 3);
    const QString html = contacts::ContactPrintLayout::visibleColumnsHtml(t, "Contacts");
    EXPECT_FALSE(html.contains("<th>ID:</th>"));
    EXPECT_TRUE(html.contains("<th>FirstName</th>"));
    EXPECT_TRUE(html.contains("<td>Anna</td>"));
    // Restoring gives column 0 its 50, gives column 8 back the 123 it had, and gives column 7,
    // hidden before the layout existed, a width of 200.
    layout.restoreColumns();
    EXPECT_EQ(layout.hiddenCount(), 0);
    EXPECT_EQ(t.columnWidth(0), 50);
    EXPECT_EQ(t.columnWidth(8), 123);
    EXPECT_EQ(t.columnWidth(7), 200);
}
