/*
 * Drives the rental loan window the way a user would and checks both its loan table and the
 * Movie_Rental.csv file it keeps. init runs before every test: it starts a fresh harness over a
 * photo/photo1 data folder and builds a new window against the shell, so no test sees another's
 * rows. Controls are reached by object name, and the installed message log records confirmations
 * and errors as "kind:text" strings that the tests compare.
 */
#include "gui/collections/rental/rental_window.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_view.h"
#include "support/page_harness.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTest>

using namespace norvane;

class RentalWindowTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    gui::RentalWindow* m_window = nullptr;

    // Read back raw by loanBytes, so the tests see what was actually written rather than what the
    // table holds.
    QString loanFile() const { return path("photo\\photo1\\Movie_Rental.csv"); }
    QByteArray loanBytes() const { return test::fileBytes(loanFile()); }
    // Clicks column 0 of StringGrid9; row 0 is the header row, so row 1 is the first loan.
    void clickRow(int row) { clickRecord("StringGrid9", m_window->loans().table(), 0, row); }

private Q_SLOTS:
    void initTestCase() { test::MessageLog::install(); }

    void init() {
        startHarness({"photo/photo1"});
        m_main->resize(1000, 700);
        // The cast relies on createRentalWindow handing back a RentalWindow.
        m_window = static_cast<gui::RentalWindow*>(gui::createRentalWindow(*m_shell, m_main.get()));
    }
    void cleanup() { stopHarness(); }

    void windowAndTable() {
        QCOMPARE(m_window->objectName(), QString("TRental1"));
        QCOMPARE(m_window->windowTitle(), QString("Movie Rental"));
        // The window is built hidden; only openWith shows it.
        QVERIFY(!m_window->isVisible());
        const auto& table = m_window->loans().table();
        QCOMPARE(table.rowCells(0), (QStringList{"Name", "Movie Title", "Date Loaned", "Cover"}));
        // The Cover column holds the picture path but is kept at zero width.
        QCOMPARE(table.columnWidth(3), 0);
        QCOMPARE(m_window->findChild<QPushButton*>("AdvGlowButton1")->toolTip(),
                 QString("Close Rental Loan Manager"));
    }

    void openingWithNoMovieLeavesTitleAndCoverEmpty() {
        m_window->openWith({}, {});
        QVERIFY(m_window->isVisible());
        QCOMPARE(edit("Payee_Description")->text(), QString());
        QCOMPARE(edit("Image1_Load")->text(), QString());
        QVERIFY(m_window->findChild<gui::PictureBox*>("Image1")->isShowingPlaceholder());
        // With nothing passed in, the loan date starts at today.
        QCOMPARE(m_window->findChild<QDateEdit*>("DateTimePicker5")->date(), QDate::currentDate());
        m_window->close();
    }

    void datePickerWritesTheLoanDate() {
        m_window->findChild<QDateEdit*>("DateTimePicker5")->setDate(QDate(2024, 3, 7));
        // The date is written as month name, day and year: 2024-03-07 gives "March-07-2024".
        QCOMPARE(edit("Payee_Due")->text(), QString("March-07-2024"));
    }

    void addUpdateDeleteAndCloseWriteTheFile() {
        m_window->openWith("Heat", "/nowhere/heat.jpg");
        edit("Edit1")->setText("Ann");
        click("New5");
        QVERIFY(loanBytes().contains("Ann,Heat,"));
        // Two loans of the same movie are two rows.
        edit("Edit1")->setText("Bob");
        click("New5");
        // The header row plus the loans of Ann and Bob.
        QCOMPARE(m_window->loans().table().rowCount(), 3);
        clickRow(1);
        QCOMPARE(edit("Edit1")->text(), QString("Ann"));
        QCOMPARE(edit("Image1_Load")->text(), QString("/nowhere/heat.jpg"));
        edit("Edit1")->setText("Ann B");
        click("Payee_Add1");
        QVERIFY(loanBytes().contains("Ann B,Heat,"));
        clickRow(2);
        // Cleared so that only the delete's confirmation is compared.
        messages().clear();
        click("Payee_Delete1");
        QCOMPARE(messages(), QStringList{"confirmation:Delete Entry"});
        QVERIFY(!loanBytes().contains("Bob"));
        // With the file gone, the bytes checked after closing can only come from the close writing
        // it again.
        QFile::remove(loanFile());
        click("AdvGlowButton1");
        QVERIFY(!m_window->isVisible());
        QVERIFY(loanBytes().contains("Ann B"));
        QVERIFY(messages().filter("error:").isEmpty());
    }

    void loansReappearOnTheNextShow() {
        m_window->openWith("Heat", {});
        edit("Edit1")->setText("Ann");
        click("New5");
        m_window->close();
        // A fresh window (the next program start) reads the file when shown.
        auto* again =
            static_cast<gui::RentalWindow*>(gui::createRentalWindow(*m_shell, m_main.get()));
        // Before it is shown, the new window has only the header row; openWith reads the file, so
        // Ann's loan becomes row 1.
        QCOMPARE(again->loans().table().rowCount(), 1);
        again->openWith({}, {});
        QCOMPARE(again->loans().table().rowCount(), 2);
        QCOMPARE(again->loans().table().cell(0, 1), QString("Ann"));
        again->close();
    }
};

QTEST_MAIN(RentalWindowTest)
#include "rental_window_test.moc"
