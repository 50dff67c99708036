#pragma once

#include "storage/table_print_settings.h"

#include <QSizeF>
#include <QStringList>
#include <QVector>

namespace norvane::storage {

// Measures text in the units pages are laid out in (device pixels when printing, anything in
// tests). The printer side implements it with the fonts of the print settings.
class TextMeasure {
public:
    enum class Role { Cell, Caption, Title, Margin }; // Margin: the date and page number lines
    virtual ~TextMeasure() = default;
    virtual double width(QStringView text, Role role) const = 0;
    virtual double lineHeight(Role role) const = 0;
};

// Where every printed column, row and page of a record table goes. Widths and heights of the table
// are in layout units before `scale`; the title and the date and page number lines are not scaled.
struct TablePageLayout {
    struct Page {
        int band = 0;     // index into bands
        int firstRow = 0; // index into rows
        int rowCount = 0;
        bool captionRow = true;
    };

    bool landscape = false;
    QSizeF paper; // in layout units, in the chosen orientation
    double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    double scale = 1.0;
    QVector<int> columns;         // table columns printed, in order
    QVector<double> columnWidths; // per entry of columns
    QVector<QVector<int>> bands;  // column positions (into columns) sharing a page width
    QVector<int> rows;            // table rows printed, in order
    QVector<double> rowHeights;   // per entry of rows
    double captionHeight = 0;
    double padding = 0;
    double titleHeight = 0;  // the title and the space below it
    double headerHeight = 0; // title and header line, above the table
    double footerHeight = 0;
    QVector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    double tableWidth(int band) const;
};

// Lays a record table out on pages from its print settings: chooses the orientation, gives each
// column the width its text needs (captions are never broken inside a word), narrows wide columns
// so their text wraps, scales the table down to the page width when asked (to a readable limit,
// beyond which the columns continue on further pages) and splits the rows into pages, repeating
// the caption row where asked.
class TablePaginator {
public:
    // The smallest scale "fit to page width" goes to; past it columns go on to further pages.
    static constexpr double kMinScale = 0.65;
    // Rows measured to find the columns' natural widths; longer tables wrap what is wider.
    static constexpr int kMeasuredRows = 2000;

    TablePaginator(const RecordTable& table, const TablePrintSettings& settings,
                   const TextMeasure& measure);

    // `portraitPaperMm` is the paper's size held upright; `unitsPerMm` converts millimetres.
    TablePageLayout paginate(const QSizeF& portraitPaperMm, double unitsPerMm) const;

    // The lines a text takes in `width`: broken at spaces and line breaks, and inside a word only
    // when `breakWords` is set and the word alone is wider than the width.
    static QStringList wrap(const QString& text, double width, TextMeasure::Role role,
                            const TextMeasure& measure, bool breakWords);

private:
    struct ColumnNeeds {
        double natural = 0;
        double minimum = 0;
    };
    ColumnNeeds columnNeeds(int column, double padding, double unitsPerMm) const;
    void fitColumns(TablePageLayout& layout, const QVector<ColumnNeeds>& needs,
                    double available) const;
    void measureRows(TablePageLayout& layout) const;
    void splitPages(TablePageLayout& layout) const;

    const RecordTable& m_table;
    const TablePrintSettings& m_settings;
    const TextMeasure& m_measure;
};

} // namespace norvane::storage
