/*
 * Checks SoftwareCatalogue, a 14-column record table that shows only its title column. Adds, edits
 * and deletes save at once without a confirmation, while explicit saves and exports confirm. It
 * also builds a support mail link from an address. The title helper fills the title, registration
 * keys with a CR LF pair, and a price with a comma and a dollar sign, so the tests can check that
 * such text survives the file.
 */
#include "collections/software/software_catalogue.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane;
using collections::SoftwareCatalogue;

namespace {

QStringList title(const QString& name, const QString& keys = {}) {
    // The record has ColumnCount entries, all empty except the title, keys and price.
    QStringList v(SoftwareCatalogue::ColumnCount);
    v[SoftwareCatalogue::Title] = name;
    v[SoftwareCatalogue::RegistrationKeys] = keys;
    v[SoftwareCatalogue::Price] = "about $20, maybe";
    return v;
}

class SoftwareCatalogueTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath("Software.dat");
    SoftwareCatalogue software{file};
};

TEST_F(SoftwareCatalogueTest, ShowsTitlesOnlyWithTheOneCaption) {
    const auto& t = software.table();
    EXPECT_EQ(t.columnCount(), 14);
    // The caption row holds "Software Title:" followed by thirteen empty captions, hence thirteen
    // separators. Only column 0 has a width.
    EXPECT_EQ(t.rowCells(0).join("|"), "Software Title:|||||||||||||");
    EXPECT_EQ(t.columnWidth(0), 222);
    for (int c = 1; c < 14; ++c)
        EXPECT_EQ(t.columnWidth(c), 0) << c;
    EXPECT_EQ(SoftwareCatalogue::fields().fieldForControl("s11")->label(), "Support Linjk:");
}

TEST_F(SoftwareCatalogueTest, AddEditAndDeleteSaveAtOnceWithoutAMessage) {
    for (const char* n : {"Zip tool", "Editor"}) {
        // Each add saves at once but returns no confirmation. Rows stay in insertion order, so
        // "Zip tool" is row 1 after a reread.
        const auto out = software.addRecord(title(n, "KEY-1\r\nKEY-2"));
        EXPECT_TRUE(out.ok());
        EXPECT_TRUE(out.confirmation.isEmpty());
    }
    EXPECT_TRUE(software.editRecord(2, title("Editor Pro")).ok());
    SoftwareCatalogue reread(file);
    ASSERT_TRUE(reread.loadFile(file).ok);
    EXPECT_EQ(reread.table().cell(0, 1), "Zip tool");
    EXPECT_EQ(reread.table().cell(0, 2), "Editor Pro");
    EXPECT_EQ(reread.table().cell(SoftwareCatalogue::RegistrationKeys, 1), "KEY-1\r\nKEY-2");
    EXPECT_EQ(reread.table().cell(SoftwareCatalogue::Price, 1), "about $20, maybe");

    // Deleting row 1 is saved at once: a restart shows one record, now in row 1.
    EXPECT_TRUE(software.deleteRecord(1, collections::CommandForm::Toolbar).ok());
    SoftwareCatalogue restarted(file);
    ASSERT_TRUE(restarted.loadFile(file).ok);
    EXPECT_EQ(restarted.table().rowCount(), 2);
    EXPECT_EQ(restarted.table().cell(0, 1), "Editor Pro");
    // The caption row is no record: an edit there is refused instead of writing over it.
    EXPECT_FALSE(software.editRecord(0, title("x")).ok());
    EXPECT_EQ(software.table().cell(0, 0), "Software Title:");
}

TEST_F(SoftwareCatalogueTest, SaveAndExportsConfirm) {
    software.addRecord(title("Editor"));
    EXPECT_EQ(software.saveRecords().confirmation, "Confirmation, You have saved your file.");
    const auto csv = software.exportCsv(dir.filePath("Software.csv"));
    EXPECT_EQ(csv.confirmation, "Confirmation, You have saved your file as CSV");
    EXPECT_TRUE(test::fileBytes(dir.filePath("Software.csv")).contains("Editor"));
    const auto xlsx = software.exportWorkbook(dir.filePath("Software.xlsx"));
    EXPECT_EQ(xlsx.confirmation, "Confirmation, You have saved your file as XLS");
    // An xlsx file is a ZIP package, so it starts with the ZIP signature "PK".
    EXPECT_TRUE(test::fileBytes(dir.filePath("Software.xlsx")).startsWith("PK"));
    // An export into a missing folder fails and shows no confirmation.
    const auto failed = software.exportWorkbook(dir.filePath("no/such/folder/Software.xlsx"));
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(failed.confirmation.isEmpty());
}

struct MailCase {
    const char* name;
    const char* address;
    const char* url;
};

// Printing only the name keeps failure output readable, since this suite gives no name generator.
void PrintTo(const MailCase& c, std::ostream* os) {
    *os << c.name;
}

// Surrounding blanks are trimmed, and a "?" inside the address is percent-encoded so it cannot
// start the query. Non-ASCII letters become UTF-8 percent escapes. The subject and body text are
// fixed.
const MailCase kMails[] = {
    {"plain", "support@example.com",
     "mailto:support@example.com?subject=Your%20Subject&Body=Your%20Message%20Text"},
    {"blanks around", "  help@example.org ",
     "mailto:help@example.org?subject=Your%20Subject&Body=Your%20Message%20Text"},
    {"query characters stay in the address", "a?cc=evil@x&b@example.com",
     "mailto:a%3Fcc=evil@x&b@example.com?subject=Your%20Subject&Body=Your%20Message%20Text"},
    {"non-ASCII", "jörg@example.de",
     "mailto:j%C3%B6rg@example.de?subject=Your%20Subject&Body=Your%20Message%20Text"},
};

class SupportMail : public ::testing::TestWithParam<MailCase> {};

TEST_P(SupportMail, IsOneEncodedMailtoAddress) {
    const QUrl url = SoftwareCatalogue::supportMailUrl(QString::fromUtf8(GetParam().address));
    // The encoded bytes are compared exactly.
    EXPECT_EQ(url.toEncoded(), QByteArray(GetParam().url));
}

INSTANTIATE_TEST_SUITE_P(Addresses, SupportMail, ::testing::ValuesIn(kMails));

} // namespace
