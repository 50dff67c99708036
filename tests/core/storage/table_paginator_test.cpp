/*
 * Tests the paginator that lays a RecordTable out on A4 paper: orientation, scale, column bands,
 * splitting rows into pages, choosing columns and rows, and word wrapping. It also tests saving
 * and loading TablePrintSettings in an INI file. FixedMeasure makes every text width and line
 * height an exact number, so expected layouts can be worked out by hand. fill builds tables of
 * 64-wide columns with "BusinessFieldN" captions. Each test builds a TablePaginator from a table,
 * settings and measure, calls paginate, and inspects the TablePageLayout it returns.
 */
#include "storage/record_table.h"
#include "storage/table_paginator.h"
#include "storage/table_print_settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::storage;

namespace {

// Every character 2 units wide, every line 4 units high: layouts are exact numbers.
class FixedMeasure : public TextMeasure {
public:
    // The role is ignored. For example, "BusinessField0" measures 14 × 2 = 28 units and
    // "BusinessField10" measures 30.
    double width(QStringView text, Role) const override { return 2.0 * text.size(); }
    double lineHeight(Role) const override { return 4.0; }
};

// Portrait A4 in millimetres, the same unit as the settings' margins and padding.
const QSizeF kA4(210, 297);

struct Shape {
    const char* name;
    int columns;
    int rows;
    int cellLength; // characters in each data cell
    TablePrintSettings::Orientation orientation;
    // Input: whether the table should be scaled down to fit the page width.
    bool fit;
    // expected
    bool landscape;
    // Expected result: true when the layout shrinks the table.
    bool scaled; // scale below 1
    // Expected number of column groups the table is split into; each group is checked to fit the
    // printable width on its own.
    int bands;
};

// Captions like the contact book's: long single words.
void fill(RecordTable& table, int columns, int rows, int cellLength) {
    // One extra row for the caption row, which becomes fixed row 0.
    table.setSize(columns, rows + 1);
    table.setFixedRows(1);
    for (int c = 0; c < columns; ++c) {
        // Every column has the same width.
        table.setColumnWidth(c, 64);
        table.setCell(c, 0, QStringLiteral("BusinessField%1").arg(c));
        // The fill letter depends on the row, so neighbouring rows differ. Each data cell is
        // cellLength characters long, which is 2 × cellLength units wide.
        for (int r = 1; r <= rows; ++r)
            table.setCell(c, r, QString(cellLength, QLatin1Char('a' + r % 26)));
    }
}

class PaginatorShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(PaginatorShapes, OrientationScaleAndBands) {
    const Shape& s = GetParam();
    RecordTable table;
    fill(table, s.columns, s.rows, s.cellLength);
    TablePrintSettings settings;
    settings.orientation = s.orientation;
    settings.fitToPageWidth = s.fit;
    FixedMeasure measure;
    const TablePageLayout layout = TablePaginator(table, settings, measure).paginate(kA4, 1.0);

    EXPECT_EQ(layout.landscape, s.landscape);
    EXPECT_EQ(layout.scale < 1.0, s.scaled) << layout.scale;
    // Even the 93-column case is expected to stay at or above kMinScale and to continue across 8
    // bands instead.
    EXPECT_GE(layout.scale, TablePaginator::kMinScale);
    EXPECT_EQ(layout.bands.size(), s.bands);
    // Every band fits the page width at the scale.
    const double width = layout.paper.width() - layout.marginLeft - layout.marginRight;
    for (int band = 0; band < layout.bands.size(); ++band)
        EXPECT_LE(layout.tableWidth(band) * layout.scale, width + 1e-6) << "band " << band;
    // No caption is broken: each column holds its caption on one line.
    for (int i = 0; i < layout.columns.size(); ++i) {
        // layout.columns maps each layout position to a table column, while columnWidths is
        // indexed by layout position.
        const QString caption = table.cell(layout.columns[i], 0);
        // The width inside the padding on both sides must hold the whole caption;
        // "BusinessField0", for example, needs 28 units.
        EXPECT_GE(layout.columnWidths[i] - 2 * layout.padding, measure.width(caption, {}))
            << caption.toStdString();
    }
    // One 4-unit caption line plus padding above and below.
    EXPECT_EQ(layout.captionHeight, 4.0 + 2 * layout.padding);
}

// With Automatic orientation, three short columns stay portrait and wider tables go landscape. An
// explicit orientation is kept even for a table that would suit the other one, as in
// "landscape_asked_for". Without fit, the scale stays at 1 and the extra width continues on
// further bands.
INSTANTIATE_TEST_SUITE_P(
    Tables, PaginatorShapes,
    ::testing::Values(Shape{"three_short_columns", 3, 5, 5,
                            TablePrintSettings::Orientation::Automatic, true, false, false, 1},
                      Shape{"wide_goes_landscape_and_fits", 12, 5, 8,
                            TablePrintSettings::Orientation::Automatic, true, true, true, 1},
                      Shape{"contact_width_table_continues_on_bands", 93, 5, 8,
                            TablePrintSettings::Orientation::Automatic, true, true, true, 8},
                      Shape{"no_fit_keeps_full_size_on_bands", 12, 5, 8,
                            TablePrintSettings::Orientation::Automatic, false, true, false, 2},
                      Shape{"portrait_asked_for", 12, 5, 8,
                            TablePrintSettings::Orientation::Portrait, true, false, true, 2},
                      Shape{"landscape_asked_for", 2, 5, 5,
                            TablePrintSettings::Orientation::Landscape, true, true, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// 100 rows of one line each: 8 units with padding; the caption row and the page lines take their
// share of each page.
struct Rows {
    const char* name;
    bool repeatCaption;
    int rows;
    // Pages expected for this many data rows.
    int expectedPages;
};

class PaginatorRows : public ::testing::TestWithParam<Rows> {};

// Pages must follow one another with no gap or overlap. Each page starts where the previous one
// stopped, and only the first page carries the caption unless repeating is on.
TEST_P(PaginatorRows, RowsSplitIntoPages) {
    const Rows& p = GetParam();
    RecordTable table;
    fill(table, 2, p.rows, 4);
    TablePrintSettings settings;
    settings.repeatCaptionRow = p.repeatCaption;
    // A 2 mm padding on both sides makes each one-line row 4 + 2 × 2 = 8 units high.
    settings.cellPaddingMm = 2.0;
    settings.title = QStringLiteral("Rows");
    FixedMeasure measure;
    const TablePageLayout layout = TablePaginator(table, settings, measure).paginate(kA4, 1.0);
    EXPECT_FALSE(layout.landscape);
    EXPECT_EQ(layout.pageCount(), p.expectedPages);
    int printed = 0;
    for (int i = 0; i < layout.pages.size(); ++i) {
        const TablePageLayout::Page& page = layout.pages[i];
        // firstRow counts data rows from 0, not table rows, because table row 0 is the caption.
        EXPECT_EQ(page.firstRow, printed);
        EXPECT_EQ(page.captionRow, i == 0 || p.repeatCaption) << "page " << i;
        printed += page.rowCount;
    }
    // Worked counts: with repeated captions, 100 rows print as 31 + 31 + 31 + 7 on 4 pages, and
    // 125 rows need a fifth page for the last row. With the caption only once, later pages hold 32
    // rows, so 31 + 32 + 32 + 32 = 127 rows fit exactly on 4 pages.
    EXPECT_EQ(printed, p.rows);
}

// Page height 297 - 20 margins - title (4 + 2) - header line (4 + 2) - footer line (4 + 2)
// = 259; rows are 8 high, the caption row too: 31 rows after a caption, 32 without one.
INSTANTIATE_TEST_SUITE_P(Tables, PaginatorRows,
                         ::testing::Values(Rows{"empty_table_one_page", true, 0, 1},
                                           Rows{"one_page_exactly", true, 31, 1},
                                           Rows{"one_more_row", true, 32, 2},
                                           Rows{"captions_repeated", true, 100, 4},
                                           Rows{"captions_once", false, 100, 4},
                                           Rows{"captions_once_longer", false, 127, 4},
                                           Rows{"captions_repeated_longer", true, 125, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TablePaginator, PrintsTheChosenVisibleColumnsAndRowsWithText) {
    RecordTable table;
    fill(table, 5, 3, 3);
    // A width of 0 hides column 1.
    table.setColumnWidth(1, 0);                  // hidden in the table
    // Row 2 now has text only in the hidden column, so it is expected to be left out along with
    // that column.
    table.setRowCells(2, {"", "x", "", "", ""}); // text only in the hidden column
    TablePrintSettings settings;
    // Columns are excluded by their caption text, not by their index.
    settings.excludedColumns = {QStringLiteral("BusinessField3")};
    FixedMeasure measure;
    const TablePageLayout layout = TablePaginator(table, settings, measure).paginate(kA4, 1.0);
    EXPECT_EQ(layout.columns, (QVector<int>{0, 2, 4}));
    // Rows are table indices: row 0 is the caption, and row 2 is dropped.
    EXPECT_EQ(layout.rows, (QVector<int>{1, 3}));
}

TEST(TablePaginator, LongTextWrapsAtSpacesWithinItsColumn) {
    RecordTable table;
    fill(table, 2, 1, 3);
    // A 40-letter word followed by " tail", repeated 8 times, gives 360 characters. The 80-unit
    // word alone is wider than the column, which forces wrapping.
    table.setCell(1, 1, QString(40, QLatin1Char('w')).append(QStringLiteral(" tail")).repeated(8));
    TablePrintSettings settings;
    FixedMeasure measure;
    const TablePageLayout layout = TablePaginator(table, settings, measure).paginate(kA4, 1.0);
    ASSERT_EQ(layout.rows.size(), 1);
    const double inner = layout.columnWidths[1] - 2 * layout.padding;
    const QStringList lines =
        TablePaginator::wrap(table.cell(1, 1), inner, TextMeasure::Role::Cell, measure, true);
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines)
        EXPECT_LE(measure.width(line, {}), inner);
    // The row height follows the wrapped line count: 4 units per line plus padding top and bottom.
    EXPECT_DOUBLE_EQ(layout.rowHeights[0], lines.size() * 4.0 + 2 * layout.padding);
}

struct WrapCase {
    const char* name;
    const char* text;
    // Measured in FixedMeasure units, so a width of 10 holds 5 characters.
    double width;
    bool breakWords;
    QStringList lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, Lines) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(TablePaginator::wrap(QString::fromUtf8(c.text), c.width, TextMeasure::Role::Cell,
                                   FixedMeasure(), c.breakWords),
              c.lines);
}

// A width of 6 holds 3 letters, so "abcdefg" breaks as abc/def/g; with breakWords false the long
// word stays whole on its line. A width narrower than one 2-unit letter still places one letter
// per line. Empty text gives one empty line. A width of 14 − 1e-12 still takes the 14-unit word,
// so a tiny rounding shortfall does not wrap.
INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(
        WrapCase{"fits", "ab cd", 10, true, {"ab cd"}},
        WrapCase{"at_spaces", "ab cd ef", 10, true, {"ab cd", "ef"}},
        WrapCase{"line_breaks_kept", "ab\r\ncd", 100, true, {"ab", "cd"}},
        WrapCase{"long_word_broken", "abcdefg", 6, true, {"abc", "def", "g"}},
        WrapCase{"long_word_whole", "abcdefg hi", 6, false, {"abcdefg", "hi"}},
        WrapCase{"narrower_than_a_letter", "ab", 1, true, {"a", "b"}},
        WrapCase{"empty", "", 10, true, {""}},
        WrapCase{"exact_width_after_rounding", "abcdefg", 14.0 - 1e-12, true, {"abcdefg"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TablePrintSettings, SavedAndLoadedPerTable) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("organizer.ini"));
    TablePrintSettings contacts;
    // A comma inside a caption checks that the excluded-column list is stored without splitting on
    // it.
    contacts.excludedColumns = {QStringLiteral("ID"), QStringLiteral("Title, with comma")};
    contacts.title = QStringLiteral("Contacts");
    contacts.showDateTime = false;
    contacts.pageNumberPlacement = TablePrintSettings::Placement::Header;
    contacts.cellPointSize = 9.5;
    contacts.borders = TablePrintSettings::Borders::Outline;
    contacts.marginsMm = QMarginsF(5, 6, 7, 8);
    contacts.orientation = TablePrintSettings::Orientation::Portrait;
    contacts.fitToPageWidth = false;
    contacts.repeatCaptionRow = false;
    {
        // The inner scope destroys this QSettings, which writes its changes to the file before the
        // second instance reads them back.
        QSettings ini(file, QSettings::IniFormat);
        contacts.save(ini, QStringLiteral("PrintSettings/Contacts"));
    }
    QSettings ini(file, QSettings::IniFormat);
    EXPECT_TRUE(TablePrintSettings::load(ini, QStringLiteral("PrintSettings/Contacts")) ==
                contacts);
    // A group that was never saved loads as the default settings.
    EXPECT_TRUE(TablePrintSettings::load(ini, QStringLiteral("PrintSettings/Movies")) ==
                TablePrintSettings());
}

// Each stored value is unusable in its own way: an out-of-range enum, text for an enum, a zero
// point size, a negative margin and "nan". Each must fall back to its default, so the whole result
// equals the defaults.
TEST(TablePrintSettings, UnreadableValuesKeepTheDefaults) {
    QTemporaryDir dir;
    QSettings ini(dir.filePath(QStringLiteral("organizer.ini")), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("T"));
    ini.setValue(QStringLiteral("Orientation"), 7);
    ini.setValue(QStringLiteral("Borders"), QStringLiteral("thick"));
    ini.setValue(QStringLiteral("CellPointSize"), 0);
    ini.setValue(QStringLiteral("MarginLeftMm"), -3);
    ini.setValue(QStringLiteral("LineSpacing"), QStringLiteral("nan"));
    ini.endGroup();
    EXPECT_TRUE(TablePrintSettings::load(ini, QStringLiteral("T")) == TablePrintSettings());
}

} // namespace
