// "Print Contacts" end to end: columns left out in the preview window, the kept print settings,
// and the PDF file read back with poppler's pdfinfo and pdftotext.
#include "contacts/contact_book/contact_fields.h"
#include "gui/contacts/contact_book/contact_book_page.h"
#include "gui/contacts/print_preview/contact_print_preview.h"
#include "gui/widgets/table_printing.h"
#include "support/page_harness.h"
#include "support/pdf_output.h"

#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace norvane;
namespace C = norvane::contacts;

namespace {

using test::PdfInfo;
using test::pdfInfo;

// Whole words of a caption, as pdftotext gives them back when the caption is not broken apart.
bool showsWhole(const QString& text, const QString& caption) {
    // Splits the caption on spaces, skipping empty parts, and requires each word to stand alone:
    // it must be bounded by whitespace or by a line start or end, and the multiline option lets ^
    // and $ match at every line break. Escaping keeps punctuation in a word literal. For example,
    // "Business City" passes only if "Business" and "City" each appear as separate words, so
    // "BusinessCity" fails. A caption with no words leaves the loop empty and returns true.
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpression whole(
            QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(word)),
            QRegularExpression::MultilineOption);
        if (!whole.match(text).hasMatch())
            return false;
    }
    return true;
}

} // namespace

// Each test gets a fresh contact book page and print preview over the harness's main window. The
// settings file is removed in init, so no kept print settings carry from one test into the next.
class ContactPrintTest : public QObject, public test::PageHarness {
    Q_OBJECT
    gui::ContactBookPage* m_page = nullptr;
    gui::ContactPrintPreview* m_preview = nullptr;
    // Lives for the whole test case; initTestCase points XDG_CONFIG_HOME at it, so the
    // organizer.ini that saveTablePrintSettings writes lands here.
    QTemporaryDir m_config;

    // Row 0 of this table holds the column captions, and cell(c, 0) is read as column c's caption.
    // Contacts fill rows 1 and up.
    storage::RecordTable& table() { return m_page->book().table(); }

    // `count` contacts with a value in every field: "Name7", "Company7", ...
    void addContacts(int count) {
        storage::RecordTable& t = table();
        t.beginBulkChange();
        // One more row than contacts because row 0 keeps the captions; for count 150 the table
        // gets 151 rows, with contacts in rows 1 to 150. The bulk-change calls bracket all the row
        // writes.
        t.setRowCount(count + 1);
        for (int r = 1; r <= count; ++r) {
            QStringList cells;
            // Every cell first gets "v<row>x<column>", so row 1, column 3 holds "v1x3"; the checks
            // for left-out columns search for these values.
            for (int c = 0; c < C::ContactColumnCount; ++c)
                cells << QStringLiteral("v%1x%2").arg(r).arg(c);
            cells[C::FirstName] = QStringLiteral("Anna%1").arg(r);
            cells[C::Company] = QStringLiteral("Firm%1").arg(r);
            cells[C::EmailAddress] = QStringLiteral("anna%1@example.org").arg(r);
            t.setRowCells(r, cells);
        }
        t.endBulkChange();
    }
    // Emits activated for each column index not in the list. The checks treat that activation as
    // leaving the column out of the printout.
    void keepOnly(const QVector<int>& columns) {
        for (int c = 0; c < C::ContactColumnCount; ++c)
            if (!columns.contains(c))
                Q_EMIT m_preview->columnList()->activated(c);
    }
    QString print() {
        const QString pdf = m_dir->filePath(QStringLiteral("contacts.pdf"));
        // Removing any earlier file first means the checks can only read the PDF written by this
        // call.
        QFile::remove(pdf);
        test::printToPdf(pdf, [this](QPrinter* printer) { m_preview->printContacts(printer); });
        return pdf;
    }

private Q_SLOTS:
    void initTestCase() {
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        // Applies to the whole test case, so print settings are written into the temporary
        // directory.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        test::MessageLog::install();
    }
    void init() {
        startHarness({"Contacts", "photo/photo1"});
        m_page = new gui::ContactBookPage(*m_shell, m_main.get());
        m_preview = static_cast<gui::ContactPrintPreview*>(
            gui::createContactPrintPreview(*m_shell, m_main.get()));
        // Deletes the file that usesTheKeptSettings writes, so every test prints with no kept
        // settings.
        QFile::remove(m_config.filePath(QStringLiteral("norvane-organizer/organizer.ini")));
    }
    void cleanup() { stopHarness(); }

    // The page bounds are ranges because the exact page count depends on fonts and layout. Four
    // columns and 150 contacts fit on 3 to 5 upright pages. Eleven columns and 40 contacts fit on
    // 1 to 3 landscape pages. With every column, even 20 contacts spill onto 4 to 30 pages.
    void printsTheChosenColumns_data() {
        QTest::addColumn<QVector<int>>("columns"); // empty: every column
        QTest::addColumn<int>("contacts");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("minPages");
        QTest::addColumn<int>("maxPages");
        QTest::addRow("a short list on upright pages")
            << QVector<int>{C::FirstName, C::LastName, C::Company, C::EmailAddress} << 150 << false
            << 3 << 5;
        QTest::addRow("a wide list on landscape pages") << QVector<int>{C::Id,
                                                                        C::FirstName,
                                                                        C::LastName,
                                                                        C::Company,
                                                                        C::JobTitle,
                                                                        C::BusinessStreet,
                                                                        C::BusinessCity,
                                                                        C::BusinessState,
                                                                        C::BusinessPostalCode,
                                                                        C::BusinessPhone,
                                                                        C::EmailAddress}
                                                        << 40 << true << 1 << 3;
        QTest::addRow("every column continues on further pages")
            << QVector<int>{} << 20 << true << 4 << 30;
    }
    void printsTheChosenColumns() {
        QFETCH(QVector<int>, columns);
        QFETCH(int, contacts);
        QFETCH(bool, landscape);
        QFETCH(int, minPages);
        QFETCH(int, maxPages);
        addContacts(contacts);
        if (!columns.isEmpty())
            keepOnly(columns);
        const QString pdf = print();
        // Printing is expected to close the preview.
        QVERIFY(m_preview->isHidden());

        const PdfInfo info = pdfInfo(pdf);
        QVERIFY2(info.pages >= minPages && info.pages <= maxPages,
                 qPrintable(QString::number(info.pages)));
        // Landscape is read from the page size: width greater than height.
        QCOMPARE(info.size.width() > info.size.height(), landscape);
        // Compatibility form: the PDF keeps "ffi" in "Suffix" as one ligature glyph.
        const QString text = test::pdfText(pdf).normalized(QString::NormalizationForm_KC);
        QVERIFY(text.contains(QStringLiteral("Contacts")));
        // The footer "Page N of N" uses the real page count, e.g. "Page 4 of 4", which proves the
        // last page was numbered against the total.
        QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(info.pages)));
        // The last contact's name proves no rows were lost at a page break.
        QVERIFY(text.contains(QStringLiteral("Anna%1").arg(contacts))); // the last contact
        for (int c = 0; c < C::ContactColumnCount; ++c) {
            const QString caption = table().cell(c, 0);
            const bool chosen = columns.isEmpty() || columns.contains(c);
            if (chosen)
                QVERIFY2(showsWhole(text, caption), qPrintable(caption));
            else
                QVERIFY2(!text.contains(QStringLiteral("v1x%1 ").arg(c)) &&
                             !text.contains(QStringLiteral("v1x%1\n").arg(c)),
                         qPrintable(caption));
        }
    }

    // What the print settings dialog kept for the contact table is what the next print uses.
    void usesTheKeptSettings() {
        addContacts(30);
        keepOnly({C::FirstName, C::LastName, C::Company});
        storage::TablePrintSettings kept;
        kept.title = QStringLiteral("Club members");
        // Columns are excluded by their caption text, not by index. Last name is excluded here
        // although keepOnly kept it.
        kept.excludedColumns = {table().cell(C::LastName, 0)};
        kept.orientation = storage::TablePrintSettings::Orientation::Landscape;
        kept.showPageNumbers = false;
        // The settings are stored under the key "StringGrid12"; print() is expected to read them
        // back for the contact table.
        gui::saveTablePrintSettings(QStringLiteral("StringGrid12"), kept);

        const QString pdf = print();
        const PdfInfo info = pdfInfo(pdf);
        // Two remaining columns and 30 contacts are expected to fit on one landscape page.
        QCOMPARE(info.pages, 1);
        QVERIFY(info.size.width() > info.size.height());
        const QString text = test::pdfText(pdf).normalized(QString::NormalizationForm_KC);
        QVERIFY(text.contains(QStringLiteral("Club members")));
        // With showPageNumbers off, no "Page 1" footer may appear.
        QVERIFY(!text.contains(QStringLiteral("Page 1")));
        QVERIFY(showsWhole(text, table().cell(C::FirstName, 0)));
        QVERIFY(showsWhole(text, table().cell(C::Company, 0)));
        // The kept exclusion must remove both the caption and the row-1 value of the last-name
        // column.
        QVERIFY(!text.contains(table().cell(C::LastName, 0)));
        QVERIFY(!text.contains(QStringLiteral("v1x%1").arg(C::LastName)));
    }
};

QTEST_MAIN(ContactPrintTest)
#include "contact_print_test.moc"
