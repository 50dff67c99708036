/*
 * Tests CSV import into a ContactBook. Known Outlook and Google headers are mapped by name into
 * the fixed contact columns, while files with unknown headers or no header row are taken column by
 * column. Fixture files come from the test data folder; other inputs are written into a temporary
 * directory per test. Rows are found by first name because import sorts and renumbers them. The
 * last test checks the header map on its own: how many headers it recognises, and that it becomes
 * usable from two recognised headers on.
 */
#include "contacts/contact_book/contact_book.h"
#include "contacts/contact_book/contact_fields.h"
#include "contacts/contact_book/contact_import.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane;
using contacts::ContactBook;
using contacts::ImportForm;

namespace {

QString fixture(const char* name) {
    // NORVANE_TEST_DATA is joined by literal concatenation, so it must expand to a string literal.
    return QStringLiteral(NORVANE_TEST_DATA "/contacts/") + QLatin1String(name);
}

class ContactImportTest : public ::testing::Test {
protected:
    void SetUp() override { book = std::make_unique<ContactBook>(dir.filePath("Contacts.dat")); }
    QString write(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        // f closes when it goes out of scope at return, so the bytes are flushed before import
        // reads them.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The row whose first name is `first`, or -1.
    int rowOf(const QString& first) const {
        // Starts at row 1 to skip the caption row; the -1 for a missing name is passed straight on
        // to the table by cell.
        for (int r = 1; r < book->table().rowCount(); ++r)
            if (book->table().cell(contacts::FirstName, r) == first)
                return r;
        return -1;
    }
    QString cell(int column, const QString& first) const {
        return book->table().cell(column, rowOf(first));
    }

    QTemporaryDir dir;
    std::unique_ptr<ContactBook> book;
};

} // namespace

TEST_F(ContactImportTest, OutlookExportLandsInItsColumns) {
    const auto out = book->importFile(fixture("outlook_contacts.csv"), {}, ImportForm::SidePanel);
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    EXPECT_EQ(book->table().rowCount(), 3);
    // Import leaves one column more than the 94 contact columns; the plain-file test checks the
    // same growth against the count before import.
    EXPECT_EQ(book->table().columnCount(), 95);
    const std::pair<int, const char*> zoe[] = {{1, "Dr."},
                                               {4, "Quinn"},
                                               {6, "Acme, Inc."},
                                               {8, "Engineer"},
                                               {9, "1 Main St"},
                                               {12, "Springfield"},
                                               {15, "United States S-Z"},
                                               {32, "555-0100"},
                                               {41, "555-0199"},
                                               {58, "zoe@example.com"},
                                               {59, "SMTP"},
                                               {60, "Zoe Quinn (zoe@example.com)"},
                                               {74, "English"},
                                               {76, "Ann"},
                                               {92, "http://example.com/zoe"}};
    for (const auto& [column, text] : zoe)
        EXPECT_EQ(cell(column, "Zoe"), QString::fromUtf8(text)) << column;
    EXPECT_EQ(cell(19, "Adam"), "Oslo");
    EXPECT_EQ(cell(38, "Adam"), "+47 22 00 00 00");
    EXPECT_EQ(cell(61, "Adam"), "adam@example.org");
    EXPECT_EQ(cell(88, "Adam"), "golf");
    // After import, the first 94 cells of the caption row are the fixed captions, not the file's
    // header texts.
    EXPECT_EQ(book->table().rowCells(0).mid(0, 94), contacts::ContactFields::captions());
    EXPECT_EQ(book->table().cell(0, 1), "1");
    EXPECT_EQ(book->table().cell(0, 2), "2");
}

TEST_F(ContactImportTest, GoogleExportLandsInItsColumns) {
    // Phones and addresses land by their type: Maria's work and mobile numbers go to 32 and 41,
    // her home address to 16 and up, and Ben's only phone to 31.
    const auto out = book->importFile(fixture("google_contacts.csv"), {}, ImportForm::Menu);
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    EXPECT_EQ(book->table().rowCount(), 3);
    const std::pair<int, const char*> maria[] = {{1, "Ms."},
                                                 {4, "Lopez"},
                                                 {6, "Estudio ML"},
                                                 {8, "Partner"},
                                                 {16, "Calle Mayor 5"},
                                                 {19, "Madrid"},
                                                 {21, "28013"},
                                                 {22, "Spain"},
                                                 {41, "+34 600 000 000"},
                                                 {32, "+34 910 000 000"},
                                                 {53, "1980-04-02"},
                                                 {58, "maria@work.example"},
                                                 {59, "Work"},
                                                 {61, "maria@home.example"},
                                                 {62, "Home"},
                                                 {84, "Architect"},
                                                 {92, "https://maria.example"}};
    for (const auto& [column, text] : maria)
        EXPECT_EQ(cell(column, "Maria"), QString::fromUtf8(text)) << column;
    EXPECT_EQ(cell(31, "Ben"), "+81 3 0000 0001");
    EXPECT_EQ(cell(9, "Ben"), "2-1 Marunouchi");
    EXPECT_EQ(cell(12, "Ben"), "Tokyo");
    EXPECT_EQ(cell(15, "Ben"), "Japan");
}

TEST_F(ContactImportTest, WithoutKnownHeadersColumnsAreTakenInOrder) {
    // None of these headers are known, so values are taken in file order starting at column 0.
    const QString path = write("plain.csv", "nr,a,b,c\r\n7,Mr,Tom,T\r\n3,Ms,Ida,I\r\n");
    const int before = book->table().columnCount();
    ASSERT_TRUE(book->importFile(path, {}, ImportForm::Menu).ok());
    EXPECT_EQ(book->table().columnCount(), before + 1);
    // The menu form orders by the file's first column before numbering.
    EXPECT_EQ(book->table().cell(contacts::FirstName, 1), "Ida");
    // Sorting by the file's first column, 3 before 7, puts Ida first; IDs are then renumbered from
    // 1, replacing 3 and 7.
    EXPECT_EQ(book->table().cell(contacts::FirstName, 2), "Tom");
    EXPECT_EQ(book->table().cell(0, 1), "1");
    // The caption row and the widths of columns 0 and 1 are set from the fixed layout, not from
    // the file.
    EXPECT_EQ(book->table().cell(contacts::Title, 0), "Title");
    EXPECT_EQ(book->table().cell(0, 0), "ID:");
    EXPECT_EQ(book->table().cell(92, 0), "WebPage");
    EXPECT_EQ(book->table().columnWidth(0), 50);
    EXPECT_EQ(book->table().columnWidth(1), 50);
}

TEST_F(ContactImportTest, NoHeaderRowMakesEveryLineAContact) {
    // Semicolon-separated lines with firstRowHeaders off: both lines become contacts, and row 0
    // keeps its captions.
    const QString path = write("rows.csv", "1;Mr;Tom\r\n2;Ms;Ida\r\n");
    storage::TableImportOptions options;
    options.firstRowHeaders = false;
    ASSERT_TRUE(book->importFile(path, options, ImportForm::SidePanel).ok());
    EXPECT_EQ(book->table().rowCount(), 3);
    EXPECT_EQ(book->table().cell(contacts::FirstName, 1), "Tom");
    EXPECT_EQ(book->table().cell(contacts::FirstName, 0), "FirstName");
}

TEST_F(ContactImportTest, OwnExportComesBackUnchanged) {
    // The Notes value contains a comma, so the round trip also covers quoting.
    QStringList v(93);
    v[contacts::FirstName - 1] = "Anna";
    v[contacts::Notes - 1] = "one, two";
    v[contacts::WebPage - 1] = "w";
    book->addContact(v);
    const QString csv = dir.filePath("Contacts.CSV");
    ASSERT_TRUE(book->exportCsv(csv).ok());
    ContactBook other(dir.filePath("Other.dat"));
    ASSERT_TRUE(other.importFile(csv, {}, ImportForm::SidePanel).ok());
    // All 94 cells of the first contact must match, the ID included.
    for (int c = 0; c < 94; ++c)
        EXPECT_EQ(other.table().cell(c, 1), book->table().cell(c, 1)) << c;
}

TEST_F(ContactImportTest, FailedImportLeavesTheBook) {
    // A two-item list is enough: index 1 is FirstName minus one, so Anna lands in the FirstName
    // column.
    book->addContact(QStringList{QString(), "Anna"});
    // A missing file fails without touching the existing contact or adding the extra column.
    const auto out = book->importFile(dir.filePath("missing.csv"), {}, ImportForm::Menu);
    EXPECT_FALSE(out.ok());
    EXPECT_EQ(book->table().cell(contacts::FirstName, 1), "Anna");
    EXPECT_EQ(book->table().columnCount(), 94);
}

TEST(ContactHeaderMapTest, RecognisesOnlyContactFieldNames) {
    const struct {
        QStringList headers;
        int recognised;
    } cases[] = {
        {{"First Name", "Last Name", "E-mail Address"}, 3},
        {{"Given Name", "Family Name", "Phone 1 - Type", "Phone 1 - Value"}, 4},
        {{"a", "b", "c"}, 0},
        {{"nr", "First Name"}, 1},
    };
    for (const auto& c : cases) {
        const auto map = contacts::ContactHeaderMap::fromHeaders(c.headers);
        EXPECT_EQ(map.recognisedCount(), c.recognised) << c.headers.join('|').toStdString();
        EXPECT_EQ(map.isUsable(), c.recognised >= 2);
    }
}
