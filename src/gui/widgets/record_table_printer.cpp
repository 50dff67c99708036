/*
 * Lays out and paints a record table through TablePaginator. prepare measures text with the print
 * fonts on the printer, paginates upright paper at the device's dots per millimetre, and turns the
 * printer to the chosen orientation. print runs prepare and then paintPage for each page.
 * paintPage draws the title, date and page-number lines in sheet coordinates, then the table,
 * shifted below the header and scaled by the layout's scale.
 */
#include "gui/widgets/record_table_printer.h"

#include "storage/record_table.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace norvane::gui {

namespace {

using Role = storage::TextMeasure::Role;
using Placement = storage::TablePrintSettings::Placement;

// Text measured with the print fonts on the device that will be painted.
class FontMeasure : public storage::TextMeasure {
public:
    // The metrics are built against the target device, so measured widths match what is painted at
    // that device's resolution.
    FontMeasure(const RecordTablePrinter& printer, QPaintDevice* device)
        : m_cell(printer.font(Role::Cell), device), m_caption(printer.font(Role::Caption), device),
          m_title(printer.font(Role::Title), device), m_margin(printer.font(Role::Margin), device) {
    }

    double width(QStringView text, Role role) const override {
        return metrics(role).horizontalAdvance(text.toString());
    }
    double lineHeight(Role role) const override { return metrics(role).lineSpacing(); }
    // Cell, and any role not listed, uses the cell metrics.
    const QFontMetricsF& metrics(Role role) const {
        switch (role) {
        case Role::Caption:
            return m_caption;
        case Role::Title:
            return m_title;
        case Role::Margin:
            return m_margin;
        case Role::Cell:
            break;
        }
        return m_cell;
    }

private:
    QFontMetricsF m_cell, m_caption, m_title, m_margin;
};

} // namespace

RecordTablePrinter::RecordTablePrinter(const storage::RecordTable& table,
                                       const storage::TablePrintSettings& settings)
    : m_table(table), m_settings(settings) {}

QFont RecordTablePrinter::font(Role role) const {
    QFont f(m_settings.fontFamily);
    switch (role) {
    case Role::Cell:
        f.setPointSizeF(m_settings.cellPointSize);
        break;
    case Role::Caption:
        f.setPointSizeF(m_settings.captionPointSize);
        f.setBold(true);
        break;
    case Role::Title:
        f.setPointSizeF(m_settings.titlePointSize);
        f.setBold(true);
        break;
    case Role::Margin:
        // Margin lines never go below 6 pt: a 5 pt cell font gives 6 pt margin text, a 9 pt one
        // gives 9 pt.
        f.setPointSizeF(std::max(6.0, m_settings.cellPointSize));
        break;
    }
    return f;
}

storage::TablePageLayout RecordTablePrinter::prepare(QPrinter& printer) const {
    // With the full page paintable and no printer margins, the painter's origin is the sheet
    // corner; the settings' margins come from the layout instead.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    // The short side becomes the width (297×210 gives 210×297), so the paginator always starts
    // from portrait and decides on landscape itself.
    const QSizeF upright(std::min(paper.width(), paper.height()),
                         std::max(paper.width(), paper.height()));
    const FontMeasure measure(*this, &printer);
    const storage::TablePageLayout layout = storage::TablePaginator(m_table, m_settings, measure)
                                                .paginate(upright, printer.resolution() / 25.4);
    // The orientation is set before any painter begins on the printer in print.
    printer.setPageOrientation(layout.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return layout;
}

bool RecordTablePrinter::print(QPrinter& printer, QString* error) const {
    const storage::TablePageLayout layout = prepare(printer);
    // The layout is checked before the painter begins, so nothing is sent when no column is
    // chosen.
    if (layout.columns.isEmpty()) {
        if (error)
            *error = QStringLiteral("No column is chosen for printing.");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    for (int i = 0; i < layout.pageCount(); ++i) {
        // A new page only goes between pages, never before the first.
        if (i > 0)
            printer.newPage();
        paintPage(painter, layout, i);
    }
    painter.end();
    return true;
}

void RecordTablePrinter::paintPage(QPainter& painter, const storage::TablePageLayout& layout,
                                   int index) const {
    // Margin lines are drawn before the save and transform, so they stay in unscaled sheet
    // coordinates.
    paintMarginLines(painter, layout, index);
    painter.save();
    // The table starts below the top margin plus the header, which holds the title and the header
    // line.
    painter.translate(layout.marginLeft, layout.marginTop + layout.headerHeight);
    painter.scale(layout.scale, layout.scale);
    paintTable(painter, layout, layout.pages[index]);
    painter.restore();
}

void RecordTablePrinter::paintMarginLines(QPainter& painter, const storage::TablePageLayout& layout,
                                          int index) const {
    const FontMeasure measure(*this, painter.device());
    const double left = layout.marginLeft;
    const double width = layout.paper.width() - layout.marginLeft - layout.marginRight;
    if (layout.titleHeight > 0) {
        painter.setFont(font(Role::Title));
        painter.drawText(QRectF(left, layout.marginTop, width, measure.lineHeight(Role::Title)),
                         Qt::AlignLeft | Qt::AlignVCenter, m_settings.title);
    }
    // The time is taken on each call, so pages painted across a minute boundary can show different
    // times.
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    // Replaced rather than arg()'d: the user's text may hold neither number, or %2 only.
    QString pageText = m_settings.pageNumberFormat;
    pageText.replace(QLatin1String("%1"), QString::number(index + 1))
        .replace(QLatin1String("%2"), QString::number(layout.pageCount()));
    const double h = measure.lineHeight(Role::Margin);
    // Date and page number share a line when both use this placement: the date goes left, the page
    // number right.
    const auto line = [&](double top, Placement placement) {
        painter.setFont(font(Role::Margin));
        const QRectF area(left, top, width, h);
        if (m_settings.showDateTime && m_settings.dateTimePlacement == placement)
            painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, date);
        if (m_settings.showPageNumbers && m_settings.pageNumberPlacement == placement)
            painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, pageText);
    };
    // The header holds a date or page line only when it is taller than the title alone.
    if (layout.headerHeight > layout.titleHeight)
        line(layout.marginTop + layout.titleHeight, Placement::Header);
    if (layout.footerHeight > 0)
        line(layout.paper.height() - layout.marginBottom - h, Placement::Footer);
}

void RecordTablePrinter::paintTable(QPainter& painter, const storage::TablePageLayout& layout,
                                    const storage::TablePageLayout::Page& page) const {
    const FontMeasure measure(*this, painter.device());
    // The band lists positions into layout.columns and columnWidths for this page's horizontal
    // slice of the table.
    const QVector<int>& band = layout.bands[page.band];
    const double tableWidth = layout.tableWidth(page.band);
    // The grid pen widens with resolution: 600 dpi gives 2, screen resolutions give 1.
    const QPen gridPen(Qt::black, std::max(1.0, painter.device()->logicalDpiX() / 300.0));
    const auto paintRow = [&](int row, double top, double height, Role role) {
        painter.setFont(font(role));
        const QFontMetricsF& metrics = measure.metrics(role);
        // Each wrapped line advances by the font's line spacing times the setting, for example 12
        // × 1.5 = 18.
        const double step = metrics.lineSpacing() * m_settings.lineSpacing;
        double x = 0;
        for (int position : band) {
            const double w = layout.columnWidths[position];
            const QRectF cell(x, top, w, height);
            if (role == Role::Caption)
                painter.fillRect(cell, QColor(0xE4, 0xE4, 0xE4));
            const QStringList lines =
                storage::TablePaginator::wrap(m_table.cell(layout.columns[position], row),
                                              w - 2 * layout.padding, role, measure, true);
            // The first baseline lies padding plus ascent below the cell top.
            double baseline = top + layout.padding + metrics.ascent();
            for (const QString& text : lines) {
                painter.drawText(QPointF(x + layout.padding, baseline), text);
                baseline += step;
            }
            // Grid outlines every cell. Any other non-None setting only gets the outer frame drawn
            // after the rows.
            if (m_settings.borders == storage::TablePrintSettings::Borders::Grid) {
                painter.setPen(gridPen);
                painter.drawRect(cell);
            }
            x += w;
        }
    };
    painter.setPen(Qt::black);
    double y = 0;
    if (page.captionRow) {
        // The caption row is table row 0, painted only on pages whose layout asks for it.
        paintRow(0, y, layout.captionHeight, Role::Caption);
        y += layout.captionHeight;
    }
    for (int i = page.firstRow; i < page.firstRow + page.rowCount; ++i) {
        // layout.rows maps the page's slice firstRow to firstRow+rowCount onto table rows, with
        // heights taken from rowHeights.
        paintRow(layout.rows[i], y, layout.rowHeights[i], Role::Cell);
        y += layout.rowHeights[i];
    }
    if (m_settings.borders != storage::TablePrintSettings::Borders::None) {
        painter.setPen(gridPen);
        // The frame's height is the accumulated y, so it encloses exactly the rows painted on this
        // page.
        painter.drawRect(QRectF(0, 0, tableWidth, y));
    }
}

} // namespace norvane::gui
