/*
 * Checks RentalLoans, a four-column list of loans kept in a CSV file, where row 0 holds captions
 * and each later row is one loan. The tests cover the date text, a missing file loading as an
 * empty list, and adds and updates surviving a fresh instance. They also check the delete message,
 * the refusal of row 0, and that a failed load blocks writing over the file.
 */
#include "collections/rental/rental_loans.h"
#include "storage/file_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane::collections;

namespace {

class RentalLoansTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath("Movie_Rental.csv");
    RentalLoans loans{file};
};

} // namespace

TEST(RentalDate, MonthNameDayAndYearWithTheProcessSeparator) {
    // The date is the full month name, a two-digit day and a four-digit year joined by hyphens. An
    // invalid date gives empty text.
    EXPECT_EQ(RentalLoans::loanDateText(QDate(2024, 3, 7)), "March-07-2024");
    EXPECT_EQ(RentalLoans::loanDateText(QDate(1999, 12, 31)), "December-31-1999");
    EXPECT_EQ(RentalLoans::loanDateText(QDate()), "");
}

TEST_F(RentalLoansTest, MissingFileIsAnEmptyList) {
    // A missing file still loads as ok, with only the caption row. The cover column is hidden at
    // width 0.
    ASSERT_TRUE(loans.load().ok);
    EXPECT_EQ(loans.table().rowCount(), 1);
    EXPECT_EQ(loans.table().rowCells(0),
              (QStringList{"Name", "Movie Title", "Date Loaned", "Cover"}));
    EXPECT_EQ(loans.table().columnWidth(3), 0);
}

TEST_F(RentalLoansTest, LoansSurviveARestart) {
    ASSERT_TRUE(loans.addLoan({"Ann", "Heat", "March-07-2024", "/c.jpg"}).ok);
    // Two loans of the same movie are two rows.
    ASSERT_TRUE(loans.addLoan({"Bob", "Heat", "March-08-2024", ""}).ok);
    // The first loan is row 1 and the second is row 2, so this replaces the second. Rows stay in
    // insertion order and are not sorted.
    ASSERT_TRUE(loans.updateLoan(2, {"Bob B", "Heat", "March-09-2024", ""}).ok);
    RentalLoans again(file);
    ASSERT_TRUE(again.load().ok);
    ASSERT_EQ(again.table().rowCount(), 3);
    EXPECT_EQ(again.table().rowCells(1), (QStringList{"Ann", "Heat", "March-07-2024", "/c.jpg"}));
    EXPECT_EQ(again.table().rowCells(2), (QStringList{"Bob B", "Heat", "March-09-2024", ""}));
    EXPECT_EQ(again.table().rowCells(0).first(), "Name");
}

TEST_F(RentalLoansTest, DeleteRemovesTheRowAndSays) {
    loans.addLoan({"Ann", "Heat", "", ""});
    loans.addLoan({"Bob", "Alien", "", ""});
    // Deleting row 1 leaves the caption row and the second loan, which moves up to row 1.
    const auto out = loans.deleteLoan(1);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.message, "Delete Entry");
    EXPECT_EQ(loans.table().rowCount(), 2);
    EXPECT_EQ(loans.table().cell(0, 1), "Bob");
}

TEST_F(RentalLoansTest, TheCaptionRowIsNeverALoan) {
    loans.addLoan({"Ann", "Heat", "", ""});
    // Row 0 is refused by both delete and update.
    EXPECT_FALSE(loans.deleteLoan(0).ok);
    EXPECT_FALSE(loans.updateLoan(0, {"x"}).ok);
    EXPECT_EQ(loans.table().cell(0, 0), "Name");
}

TEST_F(RentalLoansTest, AnUnreadableFileIsNeverOverwritten) {
    // An empty file fails to load, so the add fails too and the file stays empty.
    ASSERT_TRUE(norvane::storage::saveFileAtomically(file, "").ok); // "File is empty"
    EXPECT_FALSE(loans.load().ok);
    EXPECT_FALSE(loans.addLoan({"Ann"}).ok);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().isEmpty());
}
