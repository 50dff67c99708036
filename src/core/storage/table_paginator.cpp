/*
 * Computes a TablePageLayout for printing a record table. paginate measures each printed column's
 * natural and minimum width, picks the orientation and reserves the header and footer heights. It
 * then calls fitColumns, measureRows and splitPages in that order, each filling layout fields the
 * next one reads: column widths, scale and bands, then rows and row heights, then pages. Widths
 * are measured through TextMeasure in layout units, and the millimetre constants are converted
 * with unitsPerMm. wrap is static and public, and measureRows uses it to count each cell's lines.
 */
#include "storage/table_paginator.h"

#include "storage/record_table.h"

#include <algorithm>
#include <numeric>

namespace norvane::storage {

namespace {

using Role = TextMeasure::Role;

// A cell's own words never wrap narrower than this; longer words (addresses, links) are broken.
constexpr double kLongestUnbrokenWordMm = 25.0;
// No column is narrower than this, so a one-letter column still reads as a column.
constexpr double kNarrowestColumnMm = 6.0;
// A column with long text is at most this wide before it wraps.
constexpr double kWidestNaturalColumnMm = 70.0;
// Space between the title, the header line and the table.
constexpr double kBlockGapMm = 2.0;

// Empty text gives one empty paragraph, and consecutive line breaks give empty paragraphs between
// them.
QStringList paragraphs(const QString& text) {
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    flat.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return flat.split(QLatin1Char('\n'));
}

// The width the text takes with no wrapping: its widest paragraph.
double longestLine(const QString& text, Role role, const TextMeasure& measure) {
    double widest = 0;
    for (const QString& line : paragraphs(text))
        widest = std::max(widest, measure.width(line, role));
    return widest;
}

// Runs of spaces are skipped, so only real words are measured.
double longestWord(const QString& text, Role role, const TextMeasure& measure) {
    double widest = 0;
    for (const QString& line : paragraphs(text))
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, measure.width(word, role));
    return widest;
}

// Splits a word wider than `width` into pieces that fit, at least one character each.
void breakWord(const QString& word, double width, Role role, const TextMeasure& measure,
               QStringList& lines) {
    // Greedy: characters are added until the next one would overflow. The first character of a
    // piece always goes in, even when it alone is wider than the width, so every piece is
    // non-empty and the loop ends.
    QString piece;
    for (const QChar ch : word) {
        if (!piece.isEmpty() && measure.width(piece + ch, role) > width) {
            lines.append(piece);
            piece.clear();
        }
        piece += ch;
    }
    if (!piece.isEmpty())
        lines.append(piece);
}

} // namespace

// The sum is in unscaled units. A band index out of range gives 0, because value() returns an
// empty vector.
double TablePageLayout::tableWidth(int band) const {
    double sum = 0;
    for (int position : bands.value(band))
        sum += columnWidths.value(position);
    return sum;
}

TablePaginator::TablePaginator(const RecordTable& table, const TablePrintSettings& settings,
                               const TextMeasure& measure)
    : m_table(table), m_settings(settings), m_measure(measure) {}

QStringList TablePaginator::wrap(const QString& text, double width, Role role,
                                 const TextMeasure& measure, bool breakWords) {
    // Widths come back from sums of measured widths: a text measured to exactly the width must
    // still fit after rounding.
    width += 1e-6 * std::max(1.0, width);
    QStringList lines;
    for (const QString& paragraph : paragraphs(text)) {
        // A paragraph that fits whole is kept unchanged, including any runs of spaces in it.
        if (measure.width(paragraph, role) <= width) {
            lines.append(paragraph);
            continue;
        }
        QString line;
        // Words are added greedily. When a paragraph has to wrap, runs of spaces between its words
        // collapse to one.
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (measure.width(candidate, role) <= width) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines.append(line);
            line.clear();
            // The last piece of a broken word is taken back as the current line, so the words
            // after it can still join that line.
            if (breakWords && measure.width(word, role) > width) {
                breakWord(word, width, role, measure, lines);
                line = lines.takeLast();
            } else {
                line = word;
            }
        }
        // The line is appended even when it is empty, so an empty paragraph still takes one line.
        lines.append(line);
    }
    return lines;
}

TablePaginator::ColumnNeeds TablePaginator::columnNeeds(int column, double padding,
                                                        double unitsPerMm) const {
    const QString caption = m_table.cell(column, 0);
    double natural = longestLine(caption, Role::Caption, m_measure);
    double captionWord = longestWord(caption, Role::Caption, m_measure);
    double cellWord = 0;
    // Only the first kMeasuredRows data rows are measured; wider text in later rows wraps.
    const int last = std::min(m_table.rowCount(), m_table.fixedRows() + kMeasuredRows);
    for (int r = m_table.fixedRows(); r < last; ++r) {
        const QString text = m_table.cell(column, r);
        if (text.isEmpty())
            continue;
        natural = std::max(natural, longestLine(text, Role::Cell, m_measure));
        cellWord = std::max(cellWord, longestWord(text, Role::Cell, m_measure));
    }
    const double widestNatural = std::max(captionWord, kWidestNaturalColumnMm * unitsPerMm);
    const double minimum =
        std::max({captionWord, std::min(cellWord, kLongestUnbrokenWordMm * unitsPerMm),
                  kNarrowestColumnMm * unitsPerMm - 2 * padding});
    return {std::max(std::min(natural, widestNatural), minimum) + 2 * padding,
            minimum + 2 * padding};
}

// There are three cases. When all natural widths fit, they are used as they are. When only the
// minimums fit, each column shrinks toward its minimum by the same share. Otherwise the minimums
// are used and, when fitToPageWidth is set, the table is scaled. Example with naturals 50 and 30,
// minimums 20 and 10, and 55 available: keep = (55 − 30) / (80 − 30) = 0.5, giving widths of 35
// and 20.
void TablePaginator::fitColumns(TablePageLayout& layout, const QVector<ColumnNeeds>& needs,
                                double available) const {
    double naturalSum = 0, minimumSum = 0;
    for (const ColumnNeeds& n : needs) {
        naturalSum += n.natural;
        minimumSum += n.minimum;
    }
    layout.columnWidths.clear();
    if (naturalSum <= available) {
        for (const ColumnNeeds& n : needs)
            layout.columnWidths.append(n.natural);
    } else if (minimumSum <= available) {
        // Every column gives up the same share of what it has beyond its minimum.
        const double keep = (available - minimumSum) / (naturalSum - minimumSum);
        for (const ColumnNeeds& n : needs)
            layout.columnWidths.append(n.minimum + (n.natural - n.minimum) * keep);
    } else {
        for (const ColumnNeeds& n : needs)
            layout.columnWidths.append(n.minimum);
        // The scale never drops below kMinScale. Without fitToPageWidth the scale stays at 1, and
        // the extra columns spill into further bands.
        if (m_settings.fitToPageWidth)
            layout.scale = std::max(kMinScale, available / minimumSum);
    }
    // Columns that do not fit the page width (at the scale) go on to the next band.
    const double bandWidth = available / layout.scale;
    layout.bands = {QVector<int>()};
    double used = 0;
    for (int i = 0; i < layout.columnWidths.size(); ++i) {
        const double w = layout.columnWidths[i];
        if (!layout.bands.last().isEmpty() && used + w > bandWidth * 1.0001) {
            layout.bands.append(QVector<int>());
            used = 0;
        }
        layout.bands.last().append(i);
        used += w;
    }
}

// A row's height is the largest wrapped line count among its printed cells, times the line height
// and the line spacing, plus the padding twice. Empty cells are ignored, so a row counts at least
// one line. The caption height is always measured from row 0. Data rows that are fixed, or that
// have no text in any printed column, are left out. When the table is narrowed, only its visible
// rows are used, in the order visibleRows gives.
void TablePaginator::measureRows(TablePageLayout& layout) const {
    const auto height = [&](int row, Role role) {
        int lines = 1;
        for (int i = 0; i < layout.columns.size(); ++i) {
            const QString text = m_table.cell(layout.columns[i], row);
            if (text.isEmpty())
                continue;
            // Cells wrap with word breaking in the width left inside the padding.
            const double inner = layout.columnWidths[i] - 2 * layout.padding;
            lines = std::max(lines, int(wrap(text, inner, role, m_measure, true).size()));
        }
        return lines * m_measure.lineHeight(role) * m_settings.lineSpacing + 2 * layout.padding;
    };
    layout.captionHeight = height(0, Role::Caption);
    const auto hasText = [&](int row) {
        return std::any_of(layout.columns.cbegin(), layout.columns.cend(),
                           [&](int c) { return !m_table.cellView(c, row).isEmpty(); });
    };
    const auto add = [&](int row) {
        if (row < m_table.fixedRows() || !hasText(row))
            return;
        layout.rows.append(row);
        layout.rowHeights.append(height(row, Role::Cell));
    };
    if (m_table.isNarrowed()) {
        for (int row : m_table.visibleRows())
            add(row);
    } else {
        for (int row = m_table.fixedRows(); row < m_table.rowCount(); ++row)
            add(row);
    }
}

// The page area is the paper height less margins, header and footer, divided by the scale to get
// table units. Each chunk takes as many rows as fit, but always at least one, even when that row
// is taller than the page. Each chunk is emitted once per band, so the bands of one set of rows
// are consecutive pages. Example with table height 100, caption 10 and rows of 30: the first chunk
// holds 3 rows (10 + 90 = 100). The next holds the caption again if repeatCaptionRow is set.
void TablePaginator::splitPages(TablePageLayout& layout) const {
    const double pageHeight = layout.paper.height() - layout.marginTop - layout.marginBottom -
                              layout.headerHeight - layout.footerHeight;
    const double tableHeight = pageHeight / layout.scale;
    const auto addChunk = [&](int first, int count, bool caption) {
        for (int band = 0; band < layout.bands.size(); ++band)
            layout.pages.append({band, first, count, caption});
    };
    int first = 0;
    bool caption = true;
    // Since bands always has at least one entry, a table with no printed rows still gets one page
    // per band, showing only the caption row.
    while (first < layout.rows.size() || layout.pages.isEmpty()) {
        double used = caption ? layout.captionHeight : 0.0;
        int count = 0;
        while (first + count < layout.rows.size() &&
               (count == 0 || used + layout.rowHeights[first + count] <= tableHeight)) {
            used += layout.rowHeights[first + count];
            ++count;
        }
        addChunk(first, count, caption);
        first += count;
        caption = m_settings.repeatCaptionRow;
    }
}

// The natural widths are computed once, before the orientation is known, and are reused by
// fitColumns. Automatic orientation chooses landscape only when their sum exceeds the usable width
// of the upright paper.
TablePageLayout TablePaginator::paginate(const QSizeF& portraitPaperMm, double unitsPerMm) const {
    TablePageLayout layout;
    layout.columns = m_settings.printedColumns(m_table);
    layout.padding = m_settings.cellPaddingMm * unitsPerMm;
    layout.marginLeft = m_settings.marginsMm.left() * unitsPerMm;
    layout.marginTop = m_settings.marginsMm.top() * unitsPerMm;
    layout.marginRight = m_settings.marginsMm.right() * unitsPerMm;
    layout.marginBottom = m_settings.marginsMm.bottom() * unitsPerMm;

    QVector<ColumnNeeds> needs;
    double naturalSum = 0;
    for (int column : layout.columns) {
        needs.append(columnNeeds(column, layout.padding, unitsPerMm));
        naturalSum += needs.last().natural;
    }
    const QSizeF upright = portraitPaperMm * unitsPerMm;
    const double uprightWidth = upright.width() - layout.marginLeft - layout.marginRight;
    switch (m_settings.orientation) {
    case TablePrintSettings::Orientation::Portrait:
        layout.landscape = false;
        break;
    case TablePrintSettings::Orientation::Landscape:
        layout.landscape = true;
        break;
    case TablePrintSettings::Orientation::Automatic:
        layout.landscape = naturalSum > uprightWidth;
        break;
    }
    layout.paper = layout.landscape ? upright.transposed() : upright;

    const double gap = kBlockGapMm * unitsPerMm;
    using Placement = TablePrintSettings::Placement;
    // A header line exists only when the date or the page numbers are placed in the header, and
    // likewise for the footer. The title height includes the gap below it.
    const bool headerLine =
        (m_settings.showDateTime && m_settings.dateTimePlacement == Placement::Header) ||
        (m_settings.showPageNumbers && m_settings.pageNumberPlacement == Placement::Header);
    const bool footerLine =
        (m_settings.showDateTime && m_settings.dateTimePlacement == Placement::Footer) ||
        (m_settings.showPageNumbers && m_settings.pageNumberPlacement == Placement::Footer);
    if (m_settings.showTitle && !m_settings.title.isEmpty())
        layout.titleHeight = m_measure.lineHeight(Role::Title) + gap;
    layout.headerHeight = layout.titleHeight;
    if (headerLine)
        layout.headerHeight += m_measure.lineHeight(Role::Margin) + gap;
    if (footerLine)
        layout.footerHeight = m_measure.lineHeight(Role::Margin) + gap;

    // The available width is the paper width in the chosen orientation, less the side margins.
    fitColumns(layout, needs, layout.paper.width() - layout.marginLeft - layout.marginRight);
    measureRows(layout);
    splitPages(layout);
    return layout;
}

} // namespace norvane::storage
