/*
 * Tests the card store, its table model and the helpers that name card database files and format
 * card text, over SQLite files in a temporary folder. Each fixture test opens a database through
 * openCardDatabase, wraps the store in a CardTableModel, and checks two things: the model's rows,
 * and what reached the file as seen through a separate SQLite connection. The model is built on an
 * already opened store, and closing the store under it is how a failed write is provoked. Path
 * resolution and the text helpers are checked as plain functions on fixed inputs.
 */
#include "contacts/cards/card_database.h"
#include "contacts/cards/card_store.h"
#include "contacts/cards/card_table_model.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::contacts;
using norvane::storage::DataFolder;

namespace {

// Sets only the four fields the tests vary; every other field keeps whatever a default CardRecord
// holds, and omitted mobile or company become empty strings.
CardRecord card(const QString& first, const QString& last, const QString& mobile = {},
                const QString& company = {}) {
    CardRecord c;
    c.value(CardField::FirstName) = first;
    c.value(CardField::LastName) = last;
    c.value(CardField::MobilePhone) = mobile;
    c.value(CardField::Company) = company;
    return c;
}

// Reads the file with a connection of its own, as the next run of the program would.
QStringList columnOnDisc(const QString& path, const QString& column) {
    // The inner block lets db and q go out of scope before removeDatabase runs, so Qt sees the
    // named connection as no longer in use when it is removed.
    QStringList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        // Rows come back in ID order, not in the model's sort order, so the expected lists below
        // follow that order.
        EXPECT_TRUE(q.exec(QString("SELECT \"%1\" FROM Contact_2013 ORDER BY ID").arg(column)));
        while (q.next())
            values.append(q.value(0).toString());
    }
    QSqlDatabase::removeDatabase("check");
    return values;
}

// First and last name are joined by one space, so a card with both names empty reads as " ".
QStringList names(const CardTableModel& model) {
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(model.card(row).value(CardField::FirstName) + " " +
                    model.card(row).value(CardField::LastName));
    return list;
}

// dir is declared before folder, so folder is built from a temporary path that already exists;
// store starts closed in every test.
class CardStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    DataFolder folder{dir.path()};
    ContactCardStore store;
};

TEST_F(CardStoreTest, DefaultDatabaseIsMadeOnFirstUseAndOrdersByFirstThenLastDescending) {
    QString opened;
    // Asking for the default .mdb name while no such file exists gives the .sqlite name in the
    // data folder, and that file is created empty.
    ASSERT_TRUE(openCardDatabase(store, folder, "Contact_2013.mdb", &opened));
    EXPECT_EQ(opened, folder.path(u"Contact_2013.sqlite"));
    EXPECT_TRUE(QFile::exists(opened));
    EXPECT_EQ(store.recordCount(), 0);

    CardTableModel model(store);
    // The tester checks every signal the model emits during the adds and reports inconsistencies
    // as warnings rather than failing the test.
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    for (const CardRecord& c : {card("bob", "Adams"), card("Anna", "Zorn"), card("Bob", "Young"),
                                card("", ""), card("Émile", "B"), card("anna", "Berg")}) {
        norvane::storage::IoResult result;
        // addCard returns the row the card took; a negative value would mean it was not stored.
        EXPECT_GE(model.addCard(c, &result), 0);
    }
    // Letters compare without regard to case; last names descend; an empty card sorts first.
    const QStringList expected = {" ",         "Anna Zorn", "anna Berg",
                                  "Bob Young", "bob Adams", "Émile B"};
    // Worked order: the empty card comes first; "Anna Zorn" precedes "anna Berg" because equal
    // first names put Zorn before Berg; "Bob Young" precedes "bob Adams" for the same reason;
    // "Émile" sorts after "bob".
    EXPECT_EQ(names(model), expected);
    // reload reads the rows back from the store, so the same order must come from the file, not
    // only from where addCard put each row.
    ASSERT_TRUE(model.reload());
    EXPECT_EQ(names(model), expected);
    EXPECT_EQ(store.recordCount(), 6);
    EXPECT_EQ(model.headerData(9, Qt::Horizontal).toString(), "Mobile:");
    EXPECT_EQ(CardOrder::defaultOrder().indexFieldList(), "FirstName ASC, LastName DESC");
}

TEST_F(CardStoreTest, EditsAndDeletesReachTheFileAtOnce) {
    // Empty text resolves to Contact_2013.sqlite in the data folder, the same file the path
    // checked below.
    ASSERT_TRUE(openCardDatabase(store, folder, ""));
    CardTableModel model(store);
    norvane::storage::IoResult result;
    model.addCard(card("Ann", "Lee", "555-1"), &result);
    model.addCard(card("Cid", "Moe", "555-3"), &result);
    const QString path = folder.path(u"Contact_2013.sqlite");
    EXPECT_EQ(columnOnDisc(path, "MobilePhone"), (QStringList{"555-1", "555-3"}));

    // An in-place edit on a card is a model edit of one field.
    ASSERT_TRUE(model.setData(model.index(1, int(CardField::MobilePhone)), "555-9"));
    EXPECT_EQ(columnOnDisc(path, "MobilePhone"), (QStringList{"555-1", "555-9"}));
    ASSERT_TRUE(model.setData(model.index(0, int(CardField::Image)), "/pics/ann.jpg"));
    EXPECT_EQ(columnOnDisc(path, "Image"), (QStringList{"/pics/ann.jpg", ""}));

    ASSERT_TRUE(model.removeCard(0));
    EXPECT_EQ(columnOnDisc(path, "FirstName"), QStringList{"Cid"});
    EXPECT_EQ(model.rowCount(), 1);

    // A card whose file went away reports the failure and keeps its text.
    store.close();
    QStringList failures;
    QObject::connect(&model, &CardTableModel::storeFailed,
                     [&](const QString& m) { failures.append(m); });
    EXPECT_FALSE(model.setData(model.index(0, 0), "Changed"));
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(model.card(0).value(CardField::FirstName), "Cid");
}

TEST_F(CardStoreTest, SortFieldOrdersAscendingAndNewCardsTakeTheirPlace) {
    ASSERT_TRUE(openCardDatabase(store, folder, ""));
    CardTableModel model(store);
    norvane::storage::IoResult result;
    model.addCard(card("A", "A", "300", "Zeta"), &result);
    model.addCard(card("B", "B", "100", "alpha"), &result);
    model.addCard(card("C", "C", "200", "Beta"), &result);

    // Mobile numbers 100, 200, 300 put B, C, A in that order.
    model.setOrder(CardOrder::ascendingBy(CardField::MobilePhone));
    EXPECT_EQ(model.order().indexFieldList(), "MobilePhone ASC");
    EXPECT_EQ(names(model), (QStringList{"B B", "C C", "A A"}));
    // Company ignores case: alpha, Beta, Zeta gives the same order, and Gamma is inserted between
    // Beta and Zeta, so D lands third.
    model.setOrder(CardOrder::ascendingBy(CardField::Company));
    EXPECT_EQ(names(model), (QStringList{"B B", "C C", "A A"}));
    model.addCard(card("D", "D", "", "Gamma"), &result);
    EXPECT_EQ(names(model), (QStringList{"B B", "C C", "D D", "A A"}));
}

TEST_F(CardStoreTest, FilesThatCannotServeAsTheDatabaseFailWithTheirPath) {
    const QString notDb = dir.filePath("notes.txt");
    QFile f(notDb);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just text, not a database, long enough to fill a header of a hundred bytes .......");
    f.close();
    const QString otherTable = dir.filePath("other.sqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
        db.setDatabaseName(otherTable);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("CREATE TABLE Contacts (FirstName TEXT)");
    }
    QSqlDatabase::removeDatabase("other");

    // Four refusals: a missing .sqlite, a missing .mdb, a text file, and a SQLite file with no
    // Contact_2013 table; each must name its path and leave the store closed.
    for (const QString& path :
         {dir.filePath("missing.sqlite"), dir.filePath("missing.mdb"), notDb, otherTable}) {
        const auto result = openCardDatabase(store, folder, path);
        EXPECT_FALSE(result.ok) << path.toStdString();
        EXPECT_TRUE(result.message.contains(path)) << result.message.toStdString();
        EXPECT_FALSE(store.isOpen());
    }
    // A missing .sqlite named explicitly is not created, unlike the default name.
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.sqlite")));
    EXPECT_FALSE(ContactCardStore::createDatabase(otherTable).ok);
}

TEST(CardDatabasePath, StoredTextNamesAFile) {
    const DataFolder folder("/data");
    // Blank or whitespace-only text gives the default file; a bare name or a drive-letter path
    // keeps only its file name inside the data folder; an absolute Unix path is kept as given.
    const std::pair<const char*, const char*> cases[] = {
        {"", "/data/Contact_2013.sqlite"},
        {"  \r\n", "/data/Contact_2013.sqlite"},
        {"Contact_2013.mdb", "/data/Contact_2013.mdb"},
        {"C:\\Program Files (x86)\\Norvane Organizer\\Contact_2013.mdb", "/data/Contact_2013.mdb"},
        {"D:/old/Cards.mdb", "/data/Cards.mdb"},
        {"/home/ann/cards.sqlite", "/home/ann/cards.sqlite"},
    };
    for (const auto& [text, path] : cases)
        EXPECT_EQ(resolveCardDatabasePath(folder, text), path) << text;
    // The extension is swapped whatever its case, and the Jet test ignores case too.
    EXPECT_EQ(importedDatabasePath("/a/b/Old.MDB"), "/a/b/Old.sqlite");
    EXPECT_TRUE(isJetDatabasePath("x.MdB"));
}

TEST(CardText, InfoPanelAndMapAddress) {
    CardRecord c = card("Ann", "Lee", "555-3", "Lee & Co");
    c.value(CardField::BusinessStreet) = "1 Main St";
    c.value(CardField::BusinessCity) = "Town";
    c.value(CardField::BusinessState) = "ST";
    c.value(CardField::BusinessPostalCode) = "12345";
    c.value(CardField::WebPage) = "lee.example";
    // Lines are joined by CRLF: name, street, "city state", postal code and company, then two
    // empty lines, the mobile number, one empty line and the web page.
    EXPECT_EQ(cardInfoText(c), "Ann Lee\r\n1 Main St\r\nTown ST\r\n12345\r\nLee & Co\r\n\r\n\r\n"
                               "555-3\r\n\r\nlee.example");
    EXPECT_EQ(cardMapQuery("1 Main St", "Town", "ST", "12345"), "1 Main St, Town, ST,12345");
    // The query is percent-encoded as UTF-8, so ü becomes %C3%BC, and &, #, +, = and the commas
    // are escaped as well.
    EXPECT_EQ(cardMapUrl("5th & Elm #2", "Zürich", "A+B", "1=2"),
              "https://www.google.com/maps?q=5th%20%26%20Elm%20%232%2C%20Z%C3%BCrich%2C%20A%2BB"
              "%2C1%3D2");
}

} // namespace
