/*
 * Lays a text file's lines out on fixed-size pages and writes them as a PDF. layoutPdfPages wraps
 * each line against the geometry's text width and fills pages of linesPerPage lines. writeTextPdf
 * measures text with the font it paints, feeds that measure to the layout, and then paints each
 * page's lines one line advance apart. Output goes through QSaveFile, so a failed write leaves any
 * file already at the path untouched.
 */
#include "collections/browser/pdf_text_document.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace norvane::collections {

namespace {

// Cuts `line` into pieces no wider than `limit`.
QStringList wrapLine(const QString& line, qreal limit,
                     const std::function<qreal(const QString&)>& width) {
    QStringList pieces;
    QString rest = line;
    while (!rest.isEmpty() && width(rest) > limit) {
        int fit = 1;
        // At least one character is always taken, so a character wider than the limit on its own
        // still moves the loop forward.
        while (fit < rest.size() && width(rest.left(fit + 1)) <= limit)
            ++fit;
        // The character just past the fit is searched too, so a blank there is cut on and dropped;
        // a blank at index 0 is ignored. Measuring in characters with limit 5, "aaa bbb" gives fit
        // 5 and blank 3, so the pieces are "aaa" and "bbb".
        const int blank = rest.left(fit + 1).lastIndexOf(QLatin1Char(' '));
        const int cut = blank > 0 ? blank : fit;
        pieces.append(rest.left(cut));
        rest = rest.mid(blank > 0 ? cut + 1 : cut);
    }
    if (!rest.isEmpty() || pieces.isEmpty())
        pieces.append(rest);
    return pieces;
}

} // namespace

int PdfTextGeometry::linesPerPage() const {
    const qreal room = page.height() - origin.y() - margin;
    // With the defaults, 700 - 10 - 10 = 680 points of room, and 680 / 12.5 = 54.4, which gives 54
    // lines a page.
    return std::max(1, int(std::floor(room / lineAdvance)));
}

QVector<QStringList> layoutPdfPages(const QStringList& lines, const PdfTextGeometry& geometry,
                                    const std::function<qreal(const QString&)>& width) {
    QVector<QStringList> pages(1);
    const int perPage = geometry.linesPerPage();
    for (const QString& line : lines)
        for (const QString& piece : wrapLine(line, geometry.textWidth(), width)) {
            // A page is opened only when a piece needs room, so text that exactly fills a page
            // adds no blank page after it.
            if (pages.last().size() == perPage)
                pages.append(QStringList());
            pages.last().append(piece);
        }
    return pages;
}

storage::IoResult writeTextPdf(const QString& path, const QStringList& lines,
                               const PdfTextGeometry& geometry) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return storage::IoResult::failure(file.errorString());
    {
        QPdfWriter writer(&file);
        // At 72 dots per inch a pixel is a point, so the pixel size set below equals the type size
        // in points.
        writer.setResolution(72); // one unit is one point
        writer.setPageSize(QPageSize(geometry.page, QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Norvane OrganiZer"));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(int(geometry.fontSize));
        const QFontMetricsF metrics(font, &writer);
        const QVector<QStringList> pages =
            layoutPdfPages(lines, geometry, [&metrics](const QString& text) {
                return metrics.horizontalAdvance(text);
            });
        QPainter painter;
        if (!painter.begin(&writer))
            return storage::IoResult::failure(QStringLiteral("Cannot write the PDF document"));
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 1));
        for (int p = 0; p < pages.size(); ++p) {
            if (p > 0)
                writer.newPage();
            // drawText takes a baseline, so adding the ascent puts the top of the first line at
            // the origin.
            qreal baseline = geometry.origin.y() + metrics.ascent();
            for (const QString& line : pages[p]) {
                painter.drawText(QPointF(geometry.origin.x(), baseline), line);
                baseline += geometry.lineAdvance;
            }
        }
        painter.end();
    }
    if (!file.commit())
        return storage::IoResult::failure(file.errorString());
    return storage::IoResult::success();
}

} // namespace norvane::collections
