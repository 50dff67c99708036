/*
 * Checks the car page's entry fields, vehicle list, view pages, photo display and export formats.
 * Each test starts a harness over a fresh folder, copies in a starting Car5.csv that holds the
 * captions and one empty record, and builds the page. Page actions are fired by object name from
 * the kit's menu. restart rebuilds shell and page from disk to show that changes persist. The
 * workbook and document exports are read back with a Python program, and the URLs the page opens
 * are gathered in m_opened.
 */
#include "gui/records/car/car_page.h"
#include "gui/records/car/car_view_pages.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_view.h"
#include "support/page_harness.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace norvane;
using test::fileBytes;

namespace {

// The entry panel's edits and the columns of the record they fill: the panel's two columns of
// edits alternate in the record.
struct FieldColumn {
    const char* control;
    int column;
    const char* caption;
};
// r1 to r16 fill the even columns 0 to 30 and r17 to r32 the odd columns 1 to 31; r33 to r45 then
// fill columns 32 to 44 one after another, which gives 45 columns in all.
const FieldColumn kFieldColumns[] = {
    {"r1", 0, "Make/Year"},
    {"r17", 1, "Model"},
    {"r2", 2, "Color"},
    {"r18", 3, "Type"},
    {"r3", 4, "Wheels"},
    {"r19", 5, "Tires"},
    {"r4", 6, "Tire Pressure"},
    {"r20", 7, "Fuel Type"},
    {"r5", 8, "Purchased From"},
    {"r21", 9, "Owner"},
    {"r6", 10, "Warranty Expire"},
    {"r22", 11, "Current Insurer"},
    {"r7", 12, "Insurance Policy"},
    {"r23", 13, "Engine #"},
    {"r8", 14, "Chassis #"},
    {"r24", 15, "Engine"},
    {"r9", 16, "Transmission"},
    {"r25", 17, "Start Odometer"},
    {"r10", 18, "MFG Date"},
    {"r26", 19, "Remarks"},
    {"r11", 20, "Purchase Date"},
    {"r27", 21, "Purchase Price"},
    {"r12", 22, "VIN #"},
    {"r28", 23, "Vehicle #"},
    {"r13", 24, "Type of Service"},
    {"r29", 25, "Serviced By"},
    {"r14", 26, "Contact Name"},
    {"r30", 27, "Phone #"},
    {"r15", 28, "Warranty Parts"},
    {"r31", 29, "Warranty Labour"},
    {"r16", 30, "Booking Date/Time"},
    {"r32", 31, "Date of Service"},
    {"r33", 32, "Next Service Due"},
    {"r34", 33, "Labour Time"},
    {"r35", 34, "Labour Rate"},
    {"r36", 35, "Customer #"},
    {"r37", 36, "Receipt #"},
    {"r38", 37, "Part #"},
    {"r39", 38, "Parts/Material"},
    {"r40", 39, "Parts Cost"},
    {"r41", 40, "Labour Cost"},
    {"r42", 41, "Price Quotation"},
    {"r43", 42, "Total Cost"},
    {"r44", 43, "Car Photo"},
    {"r45", 44, "Total Amount"},
};

// A value no other field holds, with text a careless export would break.
QString valueFor(const char* control, const QString& vehicle) {
    // For example ("r1", "Civic") gives "Civic <r1> & co". The angle brackets and ampersand must
    // come out escaped in HTML.
    return vehicle + QStringLiteral(" <") + QLatin1String(control) + QStringLiteral("> & co");
}

} // namespace

class CarPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    gui::CarPage* m_page = nullptr;
    // Relative to the data folder, written with a backslash as in the shell's stored-file names.
    const char* kFile = "Car\\Car5.csv";

    storage::RecordTable& table() { return m_page->cars().table(); }
    void buildPage() {
        m_page = new gui::CarPage(*m_shell, m_main.get());
        m_main->resize(1200, 760);
        // Loading must report no problems for the copied file.
        QVERIFY(loadStoredFiles().isEmpty());
    }
    void restart() {
        startShell();
        buildPage();
    }
    // Actions are found by object name in the collection kit's menu and triggered as the menu
    // would.
    void run(const char* actionName) { action(m_page->kit()->menu(), actionName)->trigger(); }
    // Fills every field (the photo path apart) with values naming the vehicle.
    void fillVehicle(const QString& vehicle) {
        // The photo field is skipped because it must name a real picture; tests that need one set
        // r44 themselves.
        for (const FieldColumn& f : kFieldColumns)
            if (f.column != records::CarRecords::CarPhoto)
                edit(f.control)->setText(valueFor(f.control, vehicle));
    }
    QString gridValue(const char* grid, int row, int column = 1) {
        QTableWidgetItem* item = find<QTableWidget>(grid)->item(row, column);
        // An empty grid cell may have no item at all, so null reads as empty text.
        return item ? item->text() : QString();
    }
    // Runs a Python program over `file` and hands back its output, parsed as JSON.
    static QJsonDocument python(const QString& program, const QString& file) {
        QProcess p;
        // The file reaches the program as sys.argv[1]. A timeout or non-zero exit logs stderr, and
        // the output is parsed anyway, so later checks fail on it.
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), program, file});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            qWarning("%s", p.readAllStandardError().constData());
        return QJsonDocument::fromJson(p.readAllStandardOutput());
    }

private Q_SLOTS:
    void initTestCase() {
        // Set before any page is built.
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        test::MessageLog::install();
        // From here on the URLs the page asks to open are collected in m_opened instead of being
        // opened.
        recordOpenedUrls();
    }

    void init() {
        startHarness({"Car"});
        // The starting content: the captions and one empty record.
        QVERIFY(QFile::copy(QStringLiteral(NORVANE_SOURCE_DIR "/data/Car/Car5.csv"), path(kFile)));
        // Permissions are set explicitly so the page can save over the copy even when the source
        // file is read-only.
        QFile(path(kFile)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        buildPage();
    }

    void cleanup() {
        // Back to the default log, in case a test left questions answered with no.
        test::MessageLog::install();
        gui::setOpenFileHookForTests({});
        stopHarness();
    }

    void startsWithNoViewPageAndOnlyTheMakeColumn() {
        QCOMPARE(find<gui::CarViewPages>("AdvPageControl1_Car")->currentIndex(),
                 int(gui::CarViewPages::NoPage));
        auto* list = find<gui::RecordTableView>("Info_Add");
        QVERIFY(!list->isColumnHidden(0));
        // Of the 45 columns, only Make/Year is shown in the list.
        for (int c = 1; c < 45; ++c)
            QVERIFY2(list->isColumnHidden(c), qPrintable(QString::number(c)));
        // The two price fields start with a dollar sign in them.
        QCOMPARE(edit("r27")->text(), QString("$"));
        QCOMPARE(edit("r43")->text(), QString("$"));
        QCOMPARE(find<QTabWidget>("Car_SlideOut")->count(), 3);
        QStringList captions;
        for (QAction* a : m_page->kit()->menu()->actions())
            captions.append(a->text());
        QCOMPARE(captions,
                 (QStringList{"Add Vehicle Record", "Edit Vehicle Record", "Delete Vehicle Record",
                              "Show Page 1", "Show Page 2", "Save As HTML", "Save As CSV",
                              "Save As XLS", "Save As WORD", "Delete All"}));
        m_shell->triggerAction(gui::actions::ShowCarFirstPage);
        QCOMPARE(find<QWidget>("AdvPageControl1_Car")->property("currentIndex").toInt(), 0);
    }

    void everyEditFillsItsOwnColumn() {
        fillVehicle("Civic");
        const QString photo = writePicture("civic.jpg");
        edit("r44")->setText(photo);
        run("AddVehicle1");
        QVERIFY(messages().isEmpty());
        // Row 0 holds the captions, and Add filled the starting empty record rather than appending
        // a third row.
        QCOMPARE(table().rowCount(), 2); // the empty starting record was filled
        for (const FieldColumn& f : kFieldColumns) {
            QCOMPARE(table().cell(f.column, 0), QString(f.caption));
            const QString expected = f.column == 43 ? photo : valueFor(f.control, "Civic");
            QCOMPARE(table().cell(f.column, 1), expected);
        }
    }

    void addEditAndDeleteSurviveRestarts() {
        fillVehicle("Civic");
        run("AddVehicle1");
        fillVehicle("Golf");
        run("AddVehicle1");
        restart();
        QCOMPARE(dataColumn(table(), 0),
                 (QStringList{valueFor("r1", "Civic"), valueFor("r1", "Golf")}));
        // Column 44 is the Total Amount field, filled from r45.
        QCOMPARE(table().cell(44, 2), valueFor("r45", "Golf"));

        // Clicks column 0 of record 1 in the list, which loads that vehicle into the entry fields.
        clickRecord("Info_Add", table(), 0, 1);
        find<QTabWidget>("Car_SlideOut")->setCurrentIndex(1); // the entry panel opens on it
        QCOMPARE(edit("r45")->text(), valueFor("r45", "Civic"));
        edit("r17")->setText("Civic Type R");
        run("EditVehicleRecord1");
        // After an edit the list again hides every column except the first.
        auto* list = find<gui::RecordTableView>("Info_Add");
        for (int c = 1; c < 45; ++c)
            QVERIFY(list->isColumnHidden(c));
        restart();
        QCOMPARE(table().cell(1, 1), QString("Civic Type R"));
        QCOMPARE(table().cell(1, 2), valueFor("r17", "Golf"));

        clickRecord("Info_Add", table(), 0, 1);
        run("DeleteVehicleRecord1");
        // Delete empties every entry field, r44 included.
        for (const FieldColumn& f : kFieldColumns)
            QVERIFY2(edit(f.control)->text().isEmpty(), f.control);
        restart();
        QCOMPARE(dataColumn(table(), 0), QStringList{valueFor("r1", "Golf")});
        QVERIFY(messages().isEmpty());
    }

    void listClickFillsTheViewPagesAndShowsThePhoto() {
        const QString photo = writePicture("civic.jpg");
        fillVehicle("Civic");
        edit("r44")->setText(photo);
        run("AddVehicle1");
        fillVehicle("Golf");
        edit("r44")->clear();
        run("AddVehicle1");
        // The file is removed so the list click is seen to save it again.
        QFile::remove(path(kFile));

        clickRecord("Info_Add", table(), 0, 1);
        QVERIFY(QFile::exists(path(kFile))); // a list click saves the list
        QCOMPARE(gridValue("AdvStringGrid1", 0, 0), QString("Make"));
        QCOMPARE(gridValue("AdvStringGrid1", 0), valueFor("r1", "Civic"));
        QCOMPARE(gridValue("AdvStringGrid1", 19), valueFor("r26", "Civic"));
        QCOMPARE(find<QPlainTextEdit>("AdvMemo3")->toPlainText(), valueFor("r26", "Civic"));
        QCOMPARE(gridValue("AdvStringGrid2", 0, 1), QString("Purchase Price"));
        QCOMPARE(gridValue("AdvStringGrid2", 1, 1), valueFor("r27", "Civic"));
        QCOMPARE(gridValue("AdvStringGrid3", 0), valueFor("r28", "Civic"));
        QCOMPARE(gridValue("AdvStringGrid3", 9), valueFor("r33", "Civic"));
        QCOMPARE(gridValue("AdvStringGrid4", 10, 0), QString("Car Image"));
        QCOMPARE(gridValue("AdvStringGrid4", 10), photo);
        // The fourth grid has eleven rows, ending with the photo path in row 10.
        QCOMPARE(find<QTableWidget>("AdvStringGrid4")->rowCount(), 11); // no "Total Amount"
        QCOMPARE(find<gui::PictureBox>("Image1Car")->picturePath(), photo);
        QCOMPARE(find<gui::PictureBox>("Image12")->picturePath(), photo);

        // A vehicle without a photo, or a path naming no file, leaves the photo on show.
        clickRecord("Info_Add", table(), 0, 2);
        QCOMPARE(gridValue("AdvStringGrid1", 0), valueFor("r1", "Golf"));
        edit("r44")->setText(m_dir->filePath("gone.jpg"));
        // The missing path is shown on page 1 without replacing the photo on display.
        run("ShowCar12");
        QCOMPARE(find<gui::CarViewPages>("AdvPageControl1_Car")->currentIndex(), 1);
        QCOMPARE(find<gui::PictureBox>("Image1Car")->picturePath(), photo);
        QCOMPARE(find<gui::PictureBox>("Image12")->picturePath(), photo);

        // The photo button: a chosen file that is gone changes nothing, a real one shows.
        const QString other = writePicture("golf.jpg", Qt::red);
        QString answer = m_dir->filePath("missing.jpg");
        gui::setOpenFileHookForTests([&](const QString&, const QString& folder, const QString&) {
            // The hook must return a QString, and QCOMPARE returns void on failure, so the check
            // runs inside its own lambda.
            [&] { QCOMPARE(folder, path("Car")); }();
            return answer;
        });
        click("Car_Image");
        // The chosen file does not exist, so r44 keeps the earlier path.
        QCOMPARE(edit("r44")->text(), m_dir->filePath("gone.jpg"));
        answer = other;
        click("Car_Image");
        QCOMPARE(edit("r44")->text(), other);
        QCOMPARE(find<gui::PictureBox>("Image12")->picturePath(), other);
        QVERIFY(messages().isEmpty());
    }

    void clickOnAnEmptyCellChangesAndSavesNothing() {
        QFile::remove(path(kFile));
        // Row 1 is the empty starting record, so its cell holds nothing.
        clickRecord("Info_Add", table(), 0, 1); // the empty starting record
        QVERIFY(!QFile::exists(path(kFile)));
        QVERIFY(gridValue("AdvStringGrid1", 0).isEmpty());
    }

    void deleteAllEmptiesTheListButSavesNothing() {
        fillVehicle("Civic");
        run("AddVehicle1");
        clickRecord("Info_Add", table(), 0, 1);
        const QByteArray saved = fileBytes(path(kFile));
        run("ClearAll8");
        // One empty record is left, the view grid is cleared, the list columns are hidden again,
        // and the file on disk keeps the saved vehicle.
        QCOMPARE(dataColumn(table(), 0), QStringList{QString()});
        QVERIFY(gridValue("AdvStringGrid3", 0).isEmpty());
        QVERIFY(find<gui::RecordTableView>("Info_Add")->isColumnHidden(44));
        QCOMPARE(fileBytes(path(kFile)), saved);
    }

    void csvAndHtmlExportsHoldEveryColumn() {
        fillVehicle("Civic");
        run("AddVehicle1");
        click("CSV_Save1");
        // The CSV lands in the Car folder, while the HTML is written to the data folder's root.
        const QByteArray csv = fileBytes(path("Car\\Cars_Save.CSV"));
        QVERIFY(csv.startsWith("Make/Year,Model,Color,"));
        QVERIFY(csv.contains(valueFor("r45", "Civic").toUtf8()));
        run("SaveAsHTML1");
        const QByteArray html = fileBytes(path("Cars_Save.html"));
        QVERIFY(html.contains("Civic &lt;r1&gt; &amp; co"));
        QVERIFY(html.contains("Civic &lt;r45&gt; &amp; co"));
        QVERIFY(!html.contains("<r1>"));
        // Each export confirms once and asks for its file to be opened, CSV first.
        QCOMPARE(messages(), QStringList(2, "confirmation:You Have Saved Your Cars Information!"));
        QCOMPARE(m_opened, (QList<QUrl>{QUrl::fromLocalFile(path("Car\\Cars_Save.CSV")),
                                        QUrl::fromLocalFile(path("Cars_Save.html"))}));
    }

    void workbookHoldsCaptionsAndEveryCellVisible() {
        fillVehicle("Civic");
        run("AddVehicle1");
        fillVehicle("Golf");
        run("AddVehicle1");
        click("XLS_Save1");
        const QString file = path("Cars_Save.xlsx");
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(file)});
        const QJsonDocument read =
            python("import sys, json, openpyxl\n"
                   "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                   "hidden = [k for k, d in ws.column_dimensions.items() if d.hidden]\n"
                   "print(json.dumps({'rows': [[c.value for c in r] for r in ws.iter_rows()],"
                   " 'hidden': hidden}))\n",
                   file);
        const QJsonArray rows = read[QStringLiteral("rows")].toArray();
        // A caption row plus one row per vehicle. No column may be hidden, although the list on
        // screen hides all but the first.
        QCOMPARE(rows.size(), 3);
        QVERIFY(read[QStringLiteral("hidden")].toArray().isEmpty());
        for (const FieldColumn& f : kFieldColumns) {
            QCOMPARE(rows[0].toArray()[f.column].toString(), QString(f.caption));
            // The photo column was left empty by fillVehicle, so only its caption is compared.
            if (f.column != records::CarRecords::CarPhoto) {
                QCOMPARE(rows[1].toArray()[f.column].toString(), valueFor(f.control, "Civic"));
                QCOMPARE(rows[2].toArray()[f.column].toString(), valueFor(f.control, "Golf"));
            }
        }
    }

    void documentHoldsEveryValueAndAsksBeforeReplacing() {
        fillVehicle("Civic");
        run("AddVehicle1");
        fillVehicle("Golf");
        run("AddVehicle1");
        run("SaveAsWORD1");
        const QString file = path("Cars_Save.odt");
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(file)});
        const QJsonDocument read = python(
            "import sys, json, zipfile, xml.dom.minidom as m\n"
            "z = zipfile.ZipFile(sys.argv[1])\n"
            "doc = m.parseString(z.read('content.xml'))\n"
            "def text(n):\n"
            " return n.data if n.nodeType == n.TEXT_NODE else "
            "''.join(text(c) for c in n.childNodes)\n"
            "tables = [[[text(c).strip() for c in r.getElementsByTagName('table:table-cell')]"
            " for r in t.getElementsByTagName('table:table-row')]"
            " for t in doc.getElementsByTagName('table:table')]\n"
            "print(json.dumps({'mime': z.read('mimetype').decode(), 'tables': tables}))\n",
            file);
        QCOMPARE(read[QStringLiteral("mime")].toString(),
                 QString("application/vnd.oasis.opendocument.text"));
        const QJsonArray tables = read[QStringLiteral("tables")].toArray();
        // One table per vehicle, each holding one row per column as a caption and value pair.
        QCOMPARE(tables.size(), 2);
        for (int t = 0; t < 2; ++t) {
            const QJsonArray rows = tables[t].toArray();
            QCOMPARE(rows.size(), 45);
            for (const FieldColumn& f : kFieldColumns) {
                const QJsonArray pair = rows[f.column].toArray();
                QCOMPARE(pair[0].toString(), QString(f.caption));
                if (f.column != records::CarRecords::CarPhoto)
                    QCOMPARE(pair[1].toString(), valueFor(f.control, t ? "Golf" : "Civic"));
            }
        }

        QVERIFY(test::writeFile(file, "kept"));
        // With questions answered no, the existing file is kept and the question is logged;
        // answered yes, it is replaced with a new document, which, being a zip archive, starts
        // with "PK".
        test::MessageLog::install(false);
        click("Word_Save1");
        QCOMPARE(fileBytes(file), QByteArray("kept"));
        QCOMPARE(messages().last(), QString("question:File already exists\nOk to overwrite ?"));
        test::MessageLog::install(true);
        click("Word_Save1");
        QVERIFY(fileBytes(file).startsWith("PK"));
    }
};

QTEST_MAIN(CarPageTest)
#include "car_page_test.moc"
