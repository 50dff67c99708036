// Record tables printed through the print settings: real PDF files read back with poppler's
// pdfinfo and pdftotext, and the settings dialog with its live preview.
#include "gui/widgets/print_settings_dialog.h"
#include "gui/widgets/record_table_printer.h"
#include "gui/widgets/table_printing.h"
#include "storage/record_table.h"
#include "support/pdf_output.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace norvane;
using Settings = storage::TablePrintSettings;

namespace {

using test::PdfInfo;
using test::pdfInfo;

// A contact-like table: long one-word captions, short cells, row numbers in the first column.
void fill(storage::RecordTable& table, int columns, int rows) {
    // Makes rows + 1 rows, with row 0 the single fixed caption row. Every column is 64 wide and
    // gets a long one-word caption numbered by column, e.g. BusinessPostalCode3 for column 3.
    table.setSize(columns, rows + 1);
    table.setFixedRows(1);
    for (int c = 0; c < columns; ++c) {
        table.setColumnWidth(c, 64);
        table.setCell(c, 0, QStringLiteral("BusinessPostalCode%1").arg(c));
        for (int r = 1; r <= rows; ++r)
            table.setCell(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    }
}

// Returns the printer's error text, which is empty on success. test::printToPdf supplies a
// QPrinter for path, and the lambda prints the table into it.
QString printToPdf(const QString& path, const storage::RecordTable& table, const Settings& s) {
    QString error;
    test::printToPdf(path, [&](QPrinter* printer) {
        gui::RecordTablePrinter(table, s).print(*printer, &error);
    });
    return error;
}

} // namespace

class TablePrintingTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Points XDG_CONFIG_HOME into the temporary directory, so configuration written during the
        // run lands there.
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
    }

    void printsToPdf_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("excluded");
        QTest::addColumn<int>("orientation"); // Settings::Orientation
        QTest::addColumn<bool>("repeatCaptions");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("minPages");
        QTest::addColumn<int>("maxPages");
        // bands counts the pages that lie side by side to hold one set of rows. With repeated
        // captions, each caption then appears pages / bands times.
        QTest::addColumn<int>("bands"); // pages side by side that hold one set of rows
        const QStringList none;
        const int automatic = int(Settings::Orientation::Automatic);
        QTest::addRow("narrow table, one portrait page")
            << 3 << 10 << none << automatic << true << false << 1 << 1 << 1;
        QTest::addRow("wide table turns landscape and fits")
            << 10 << 10 << none << automatic << true << true << 1 << 1 << 1;
        // Forced to portrait, ten 64-wide columns no longer fit across and split into two bands on
        // two pages.
        QTest::addRow("wide table asked portrait")
            << 10 << 10 << none << int(Settings::Orientation::Portrait) << true << false << 2 << 2
            << 2;
        QTest::addRow("contact-wide table continues on further pages")
            << 40 << 10 << none << automatic << true << true << 4 << 4 << 4;
        QTest::addRow("chosen columns only") << 12 << 10
                                             << QStringList{QStringLiteral("BusinessPostalCode1"),
                                                            QStringLiteral("BusinessPostalCode5")}
                                             << automatic << true << true << 1 << 1 << 1;
        // The page count of the 300-row tables is only checked against a range, 4 to 12.
        QTest::addRow("long table, captions on every page")
            << 4 << 300 << none << automatic << true << false << 4 << 12 << 1;
        QTest::addRow("long table, captions once")
            << 4 << 300 << none << automatic << false << false << 4 << 12 << 1;
    }
    void printsToPdf() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QStringList, excluded);
        QFETCH(int, orientation);
        QFETCH(bool, repeatCaptions);
        QFETCH(bool, landscape);
        QFETCH(int, minPages);
        QFETCH(int, maxPages);
        QFETCH(int, bands);
        storage::RecordTable table;
        fill(table, columns, rows);
        Settings s;
        s.title = QStringLiteral("Test List");
        s.excludedColumns = excluded;
        s.orientation = Settings::Orientation(orientation);
        s.repeatCaptionRow = repeatCaptions;
        // Each data row writes its own PDF, named after the data tag.
        const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        QCOMPARE(printToPdf(pdf, table, s), QString());

        const PdfInfo info = pdfInfo(pdf);
        QVERIFY2(info.pages >= minPages && info.pages <= maxPages,
                 qPrintable(QString::number(info.pages)));
        // Landscape is judged from the page width against the page height that pdfinfo reports.
        QCOMPARE(info.size.width() > info.size.height(), landscape);

        const QString text = test::pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Test List")));
        // The footer must name the real total, so the expected "Page 1 of N" uses the page count
        // read back from the file.
        QVERIFY(text.contains(QStringLiteral("Page 1 of %1").arg(info.pages)));
        QVERIFY(text.contains(QStringLiteral("r%1c0").arg(rows))); // the last row is printed
        for (int c = 0; c < columns; ++c) {
            const QString caption = QStringLiteral("BusinessPostalCode%1").arg(c);
            // Whole captions (never one letter per line), and only those of chosen columns.
            const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(caption));
            // The \b boundaries keep BusinessPostalCode1 from also matching inside
            // BusinessPostalCode10..19 in the wider tables.
            const int count = int(text.count(whole));
            if (excluded.contains(caption)) {
                QCOMPARE(count, 0);
                // The trailing space keeps r1c1 from matching r1c10 or r1c11.
                QVERIFY(!text.contains(QStringLiteral("r1c%1 ").arg(c)));
            } else {
                // For the 40-column table, 4 pages / 4 bands gives each caption once. For the long
                // tables with one band, each caption appears on every page. Without repetition it
                // appears once.
                QCOMPARE(count, repeatCaptions ? info.pages / bands : 1);
            }
        }
    }

    void nothingChosenIsAnError() {
        storage::RecordTable table;
        fill(table, 2, 2);
        Settings s;
        s.excludedColumns = {QStringLiteral("BusinessPostalCode0"),
                             QStringLiteral("BusinessPostalCode1")};
        // Excluding every column makes print report this message as its error.
        QCOMPARE(printToPdf(m_dir.filePath(QStringLiteral("none.pdf")), table, s),
                 QStringLiteral("No column is chosen for printing."));
    }

    // The dialog shows the kept settings, keeps what OK confirms and offers only the columns the
    // table shows.
    void dialogKeepsTheSettingsPerTable() {
        storage::RecordTable table;
        fill(table, 5, 3);
        // Column 2 has width zero, so the dialog lists 4 of the 5 columns.
        table.setColumnWidth(2, 0);
        Settings changed;
        changed.title = QStringLiteral("Friends");
        changed.excludedColumns = {QStringLiteral("BusinessPostalCode4")};
        changed.orientation = Settings::Orientation::Landscape;
        changed.borders = Settings::Borders::Outline;
        changed.marginsMm = QMarginsF(12, 13, 14, 15);
        changed.cellPointSize = 10;
        changed.lineSpacing = 1.5;
        changed.repeatCaptionRow = false;
        changed.showDateTime = false;
        {
            gui::PrintSettingsDialog dialog(table, QStringLiteral("Friends"),
                                            QStringLiteral("Friends"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Settings"));
            auto* columns = dialog.findChild<QListWidget*>(QStringLiteral("PrintColumns"));
            QCOMPARE(columns->count(), 4); // the hidden column is not offered
            QCOMPARE(dialog.settings().title, QStringLiteral("Friends"));
            dialog.setSettings(changed);
            changed.fontFamily = dialog.settings().fontFamily; // what the font list resolved
            QVERIFY(dialog.settings() == changed);
            // accept keeps the dialog's settings, and loading them for "Friends" afterwards gives
            // exactly changed.
            dialog.accept();
        }
        QVERIFY(gui::loadTablePrintSettings(QStringLiteral("Friends"), QString()) == changed);
        // Another table keeps its own.
        QCOMPARE(
            gui::loadTablePrintSettings(QStringLiteral("Others"), QStringLiteral("Others")).title,
            QStringLiteral("Others"));
        {
            gui::PrintSettingsDialog dialog(table, QStringLiteral("Friends"), QString());
            QVERIFY(dialog.settings() == changed);
            dialog.findChild<QCheckBox*>(QStringLiteral("ShowTitle"))->setChecked(false);
            // changed never turned showTitle off, so loading the kept settings turns the unchecked
            // box back on.
            dialog.loadSettings(); // "Load" brings back what was kept
            QVERIFY(dialog.settings().showTitle);
            dialog.reject();
        }
    }

    // The QTRY_ macros poll until the preview and the page-count label have caught up with each
    // control change.
    void previewFollowsTheSettings() {
        storage::RecordTable table;
        fill(table, 4, 150);
        gui::PrintSettingsDialog dialog(table, QStringLiteral("Preview"),
                                        QStringLiteral("Preview"));
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("PrintPageCount"));
        const int pages = dialog.previewPageCount();
        // 150 data rows need at least two pages, and the label shows the same count as the
        // preview.
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        QCOMPARE(label->text(), QStringLiteral("Pages: %1").arg(pages));

        // Double line spacing makes rows taller, so the page count must grow.
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("LineSpacing"))->setValue(2.0);
        QTRY_VERIFY(dialog.previewPageCount() > pages);
        QCOMPARE(label->text(), QStringLiteral("Pages: %1").arg(dialog.previewPageCount()));

        // The combo's index is used as the Orientation enum value.
        dialog.findChild<QComboBox*>(QStringLiteral("Orientation"))
            ->setCurrentIndex(int(Settings::Orientation::Landscape));
        QTRY_COMPARE(dialog.previewPane()->orientation(), QPageLayout::Landscape);

        auto* columns = dialog.findChild<QListWidget*>(QStringLiteral("PrintColumns"));
        // With every column unchecked there is nothing to print, so the label shows the error text
        // instead of a page count.
        for (int i = 0; i < columns->count(); ++i)
            columns->item(i)->setCheckState(Qt::Unchecked);
        QTRY_COMPARE(label->text(), QStringLiteral("No column is chosen for printing."));
    }
};

// QTEST_MAIN creates the application and runs the private slots in order.
QTEST_MAIN(TablePrintingTest)
#include "table_printing_test.moc"
