/*
 * Tests the two exports of a RecordTable: an HTML page and a workbook. The sample table holds
 * markup characters, a Windows path, a CR LF, a code with leading zeros and a negative number, and
 * its column 3 has width 0, which the tests treat as hidden. The workbook is checked by running
 * python3 with openpyxl, and the test skips when openpyxl is missing. A folder watcher confirms
 * that the workbook appears whole.
 */
#include "storage/html_export.h"
#include "storage/record_table.h"
#include "storage/workbook_export.h"
#include "storage_test_util.h"
#include "support/folder_events.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

using namespace norvane::storage;
using norvane::test::FolderEvents;

namespace {

// A function-local static is built once and shared by every test. Each call sets the same cells
// and width again.
RecordTable& sampleTable() {
    static RecordTable table(4, 3);
    table.setRowCells(0, {"Title", "Cover", "Year", "Notes"});
    table.setRowCells(1, {"<b>x</b> & \"y\"", "C:\\photo\\image\\a.jpg", "1999", "one\r\ntwo"});
    table.setRowCells(2, {"Heat", "", "007", "-2.5"});
    table.setColumnWidth(3, 0);
    return table;
}

} // namespace

// Text in cells and in the title is escaped, backslashes become slashes and CR LF becomes <br>.
// Captions are th cells, and the header and footer files go in unescaped, before and after the
// table.
TEST(HtmlExport, EscapesTextAndPutsCaptionsFirst) {
    ScratchFolder dir;
    HtmlSettings settings;
    settings.title = "Movies & more";
    settings.headerFile = dir.write("head.htm", "<h1>My list</h1>");
    settings.footerFile = dir.write("foot.htm", "<p>footer</p>");
    ASSERT_TRUE(ExportHtmlPage(sampleTable(), dir.path("page.html"), settings));
    const QString page = QString::fromUtf8(dir.read("page.html"));
    EXPECT_TRUE(page.contains("<title>Movies &amp; more</title>"));
    EXPECT_TRUE(page.contains("<th>Title</th><th>Cover</th><th>Year</th><th>Notes</th>"));
    EXPECT_TRUE(page.contains("<td>&lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot;</td>"));
    EXPECT_TRUE(page.contains("<td>C:/photo/image/a.jpg</td>"));
    EXPECT_TRUE(page.contains("<td>one<br>two</td>"));
    EXPECT_LT(page.indexOf("<h1>My list</h1>"), page.indexOf("<table"));
    EXPECT_GT(page.indexOf("<p>footer</p>"), page.indexOf("</table>"));
    EXPECT_FALSE(page.contains("<b>x</b>"));
}

// Column 3 has width 0, so with includeHiddenColumns off its caption must not appear.
TEST(HtmlExport, HiddenColumnsLeftOutWhenAsked) {
    ScratchFolder dir;
    HtmlSettings settings;
    settings.includeHiddenColumns = false;
    ASSERT_TRUE(ExportHtmlPage(sampleTable(), dir.path("page.html"), settings));
    EXPECT_FALSE(QString::fromUtf8(dir.read("page.html")).contains("Notes"));
}

TEST(HtmlExport, CannotCreateFile) {
    ScratchFolder dir;
    const QString path = dir.path("missing/page.html");
    const IoResult failed = ExportHtmlPage(sampleTable(), path);
    EXPECT_FALSE(failed.ok);
    // The message is matched in full, including the capital C of "Create".
    EXPECT_EQ(failed.message, "Cannot Create file " + path);
}

TEST(WorkbookExport, OpenpyxlReadsTheCells) {
    ScratchFolder dir;
    const QString path = dir.path("t.xlsx");
    ASSERT_TRUE(ExportWorkbook(sampleTable(), path));

    QProcess python;
    // The script prints one JSON line with the cell values row by row, then one with the hidden
    // flag of column D, the fourth column. Without openpyxl it prints a marker and exits with 0,
    // so the test can skip.
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, json\n"
                  "try:\n import openpyxl\n"
                  "except ImportError:\n print('NO-OPENPYXL'); sys.exit(0)\n"
                  "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                  "print(json.dumps([[c.value for c in row] for row in ws.iter_rows()]))\n"
                  "print(json.dumps([ws.column_dimensions['D'].hidden]))\n",
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    const QList<QByteArray> out = python.readAllStandardOutput().trimmed().split('\n');
    if (out.value(0) == "NO-OPENPYXL")
        GTEST_SKIP() << "python3-openpyxl is not installed";
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(out.value(0)).array();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toArray()[0].toString(), "Title");
    EXPECT_EQ(rows[1].toArray()[0].toString(), "<b>x</b> & \"y\"");
    // 1999 comes back as a number and CR LF comes back as a lone LF.
    EXPECT_EQ(rows[1].toArray()[2].toDouble(), 1999.0);
    EXPECT_EQ(rows[1].toArray()[3].toString(), "one\ntwo");
    EXPECT_EQ(rows[2].toArray()[2].toString(), "007"); // a code, not a number
    EXPECT_EQ(rows[2].toArray()[3].toDouble(), -2.5);
    // An empty cell reads as None in openpyxl, which json writes as null.
    EXPECT_TRUE(rows[2].toArray()[1].isNull());
    EXPECT_TRUE(QJsonDocument::fromJson(out.value(1)).array()[0].toBool());
}

// A file named like the workbook plus ".part" belongs to the user and must stay as it was. The
// watcher must see t.xlsx appear whole, and no other file may be left. A new workbook starts with
// PK, the zip signature.
TEST(WorkbookExport, ReplacesOnlyTheWorkbookByARename) {
    ScratchFolder dir;
    const QString path = dir.write("t.xlsx", "an older workbook");
    dir.write("t.xlsx.part", "a file of the user's");
    FolderEvents events(dir.path(""));
    ASSERT_TRUE(events.isValid());
    ASSERT_TRUE(ExportWorkbook(sampleTable(), path));
    EXPECT_TRUE(dir.read("t.xlsx").startsWith("PK"));
    EXPECT_EQ(dir.read("t.xlsx.part"), "a file of the user's");
    const QStringList seen = events.take();
    EXPECT_TRUE(FolderEvents::appearedWhole(seen, "t.xlsx")) << seen.join(", ").toStdString();
    EXPECT_EQ(QDir(dir.path("")).entryList(QDir::Files), QStringList({"t.xlsx", "t.xlsx.part"}));
}

TEST(WorkbookExport, CannotCreateFile) {
    ScratchFolder dir;
    const IoResult failed = ExportWorkbook(sampleTable(), dir.path("missing/t.xlsx"));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.contains(dir.path("missing/t.xlsx")));
}
