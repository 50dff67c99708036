// The Jet import in two halves. No program on this machine can write a Jet (.mdb) file, so the
// mapping is tested over rows shaped as mdbtools hands them (column names, every value as text),
// and mdbtools itself is run on files it must refuse.
#include "contacts/cards/card_database.h"
#include "contacts/cards/card_store.h"
#include "contacts/cards/mdb_import.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::contacts;

namespace {

TableRows windowsTable() {
    // The Windows program's table: its key first, the fields in another order and letter case.
    TableRows t;
    t.columns = {"ID",
                 "LastName",
                 "firstname",
                 "Company",
                 "BusinessStreet",
                 "BusinessCity",
                 "BusinessState",
                 "BusinessPostalCode",
                 "BusinessPhone",
                 "BusinessFax",
                 "MobilePhone",
                 "EmailAddress",
                 "WebPage",
                 "Image",
                 "Notes"};
    t.rows = {{"1", "Lee", "Ann", "Lee Ltd", "1 Main", "Town", "ST", "123", "555", "556", "557",
               "ann@lee.example", "lee.example", "C:\\pics\\ann.jpg", "ignored"},
              {"2", "Öberg", "Åsa", "", "", "", "", "", "", "", "", "", "", ""}};
    return t;
}

TEST(CardImport, MapsColumnsByNameAndWritesANewDatabase) {
    QVector<CardRecord> cards;
    ASSERT_TRUE(cardsFromTableRows(windowsTable(), cards));
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0].value(CardField::FirstName), "Ann");
    EXPECT_EQ(cards[0].value(CardField::LastName), "Lee");
    EXPECT_EQ(cards[0].value(CardField::MobilePhone), "557");
    EXPECT_EQ(cards[0].value(CardField::Image), "C:\\pics\\ann.jpg");
    EXPECT_EQ(cards[1].value(CardField::FirstName), "Åsa");
    EXPECT_EQ(cards[1].value(CardField::Image), ""); // a short row reads as empty texts

    QTemporaryDir dir;
    const QString path = dir.filePath("Old.sqlite");
    ASSERT_TRUE(writeCardDatabase(cards, path));
    EXPECT_FALSE(QFile::exists(path + ".part"));
    ContactCardStore store;
    ASSERT_TRUE(store.open(path));
    QVector<CardRecord> back;
    ASSERT_TRUE(store.readAll(back, CardOrder::ascendingBy(CardField::LastName)));
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].values, cards[0].values);
    EXPECT_EQ(back[1].values, cards[1].values);
}

TEST(CardImport, TableWithoutTheFieldsIsRefusedNamingThem) {
    TableRows t = windowsTable();
    t.columns[1] = "Surname";
    t.columns[13] = "Picture";
    QVector<CardRecord> cards;
    const auto result = cardsFromTableRows(t, cards);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Table Contact_2013 has no field LastName, Image.");
}

TEST(CardImport, FileThatIsNoJetDatabaseLeavesEverythingAsItWas) {
    QTemporaryDir dir;
    norvane::storage::DataFolder folder(dir.path());
    const QString mdb = dir.filePath("Cards.mdb");
    QFile f(mdb);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    const auto before = QCryptographicHash::hash(QByteArray(8192, 'x'), QCryptographicHash::Sha1);

    TableRows rows;
    const auto read = readMdbTable(mdb, "Contact_2013", rows);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.message.contains(mdb));

    ContactCardStore store;
    EXPECT_FALSE(openCardDatabase(store, folder, mdb).ok);
    EXPECT_FALSE(QFile::exists(dir.filePath("Cards.sqlite")));
    EXPECT_FALSE(QFile::exists(dir.filePath("Cards.sqlite.part")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1), before);
}

TEST(CardImport, ImportedTwinIsOpenedInsteadOfImportingAgain) {
    QTemporaryDir dir;
    norvane::storage::DataFolder folder(dir.path());
    QVector<CardRecord> cards(1);
    cards[0].value(CardField::FirstName) = "Kept";
    ASSERT_TRUE(writeCardDatabase(cards, dir.filePath("Cards.sqlite")));
    QFile mdb(dir.filePath("Cards.mdb"));
    ASSERT_TRUE(mdb.open(QIODevice::WriteOnly)); // not even a Jet file: it is not read again
    mdb.close();

    ContactCardStore store;
    QString opened;
    ASSERT_TRUE(openCardDatabase(store, folder, "Cards.mdb", &opened));
    EXPECT_EQ(opened, dir.filePath("Cards.sqlite"));
    EXPECT_EQ(store.recordCount(), 1);
}

} // namespace
