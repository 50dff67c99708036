/*
 * Checks the credit card book against a temporary folder. Before each test the fixture creates a
 * book, loads its password file and sets a password. A second book opened on the same folder and
 * unlocked with that password stands for the next start. The tests cover the caption row and the
 * card type list, adding, editing and deleting through the current cell, a sealed file that never
 * holds a card's plain text, and an HTML export that is owner-only from the start.
 */
#include "records/credit_cards/credit_card_book.h"
#include "support/folder_events.h"
#include "support/test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvane::records::CreditCardBook;
using norvane::records::KdfLimits;
using norvane::storage::DataFolder;

namespace {

// Builds the 15 cells of one card row, one for each of the 15 captions. Fourteen are "name-index"
// values, so card("c") gives "c-0" to "c-13", and the last is a comment with a CRLF line break, so
// a round trip also shows that multi-line text survives.
QStringList card(const QString& name) {
    QStringList v;
    for (int i = 0; i < 14; ++i)
        v << QStringLiteral("%1-%2").arg(name).arg(i);
    v << "first\r\nsecond";
    return v;
}

class CardFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_book = std::make_unique<CreditCardBook>(DataFolder(m_dir.path()), KdfLimits::minimum());
        // The password file must be loaded before a password can be set. The same password unlocks
        // the book when the tests reopen it.
        ASSERT_TRUE(m_book->store().loadPasswordFile());
        ASSERT_TRUE(m_book->store().setPassword("cards", "cards").ok());
    }
    QTemporaryDir m_dir;
    std::unique_ptr<CreditCardBook> m_book;
};

} // namespace

TEST_F(CardFixture, TableHasFifteenCaptions) {
    const QStringList captions = m_book->table().rowCells(0);
    ASSERT_EQ(captions.size(), 15);
    EXPECT_EQ(captions[3], "State/Provice:");
    EXPECT_EQ(captions[9], " Name On Card");
    EXPECT_EQ(captions[12], "CW2 #:");
    EXPECT_EQ(CreditCardBook::cardTypes().size(), 7);
    EXPECT_EQ(CreditCardBook::cardTypes()[2], "Emerican Express");
}

TEST_F(CardFixture, AddEditDeleteRoundTripWithMultiLineComments) {
    EXPECT_EQ(m_book->addCard(card("a")).confirmation,
              "Confirmation, You have added a new credit card to your list.");
    m_book->addCard(card("b"));
    // Cells are addressed as column, row, and row 0 holds the captions. This selects card "a" for
    // the edit, and the call below selects row 2, card "b", for deletion.
    m_book->table().setCurrentCell(0, 1);
    EXPECT_EQ(m_book->editCurrentCard(card("c")).confirmation,
              "Confirmation, You have changed your credit card info");
    m_book->table().setCurrentCell(0, 2);
    EXPECT_TRUE(m_book->deleteCurrentCard().ok());

    CreditCardBook again(DataFolder(m_dir.path()), KdfLimits::minimum());
    ASSERT_TRUE(again.store().loadPasswordFile());
    ASSERT_TRUE(again.store().unlock("cards").ok());
    // The caption row plus the one remaining card, "c": "a" was replaced by it and "b" was
    // deleted.
    EXPECT_EQ(again.table().rowCount(), 2);
    EXPECT_EQ(again.table().rowCells(1), card("c"));
    // Column 14 is the comment cell. Row 3 lies past the last card, so that click gives no card.
    const auto clicked = again.cardAtClick(14, 1);
    ASSERT_TRUE(clicked.has_value());
    EXPECT_EQ(clicked->at(14), "first\r\nsecond");
    EXPECT_FALSE(again.cardAtClick(0, 3).has_value());

    QFile sealed(m_dir.filePath("CreditCard.dat"));
    ASSERT_TRUE(sealed.open(QIODevice::ReadOnly));
    // A value of a saved card is absent from the bytes on disk, so the file does not hold the card
    // as plain text.
    EXPECT_FALSE(sealed.readAll().contains("c-10"));
}

TEST_F(CardFixture, HtmlPageIsPrivateFromItsFirstByte) {
    m_book->addCard(card("a"));
    const QString page = m_dir.filePath(CreditCardBook::kHtmlFile);
    // A page left by an older version, readable by everyone: replacing it must not keep that.
    ASSERT_TRUE(norvane::test::writeFile(page, "old"));
    ASSERT_TRUE(QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    norvane::test::FolderEvents events(m_dir.path());
    ASSERT_TRUE(events.isValid());
    QString written;
    ASSERT_TRUE(m_book->exportHtml({}, &written).ok());
    EXPECT_EQ(written, page);
    // The mask 0x7077 keeps the owner, group and other permission bits and drops Qt's separate
    // user bits. Only read and write for the owner may remain.
    EXPECT_EQ(QFile::permissions(page) & QFile::Permissions(0x7077),
              QFile::ReadOwner | QFile::WriteOwner);
    // Renamed into place already private: no mode change (nor any write) after it is there.
    const QStringList seen = events.take();
    EXPECT_TRUE(norvane::test::FolderEvents::appearedWhole(seen, CreditCardBook::kHtmlFile))
        << seen.join(", ").toStdString();
    EXPECT_TRUE(norvane::test::fileBytes(page).contains("a-10"));
}
