#pragma once

#include "storage/io_result.h"

#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <QVector>
#include <functional>

namespace norvane::collections {

// Where the PDF creator puts a text file's lines, in points: a 600 x 700 page, the text block
// at 10, 10, 12-point type, one line every 12.5 points.
struct PdfTextGeometry {
    QSizeF page{600, 700};
    QPointF origin{10, 10};
    qreal margin = 10; // kept free at the right and the bottom as at the left and the top
    qreal fontSize = 12;
    qreal lineAdvance = 12.5;

    int linesPerPage() const;
    qreal textWidth() const { return page.width() - origin.x() - margin; }
};

// The lines of each page. A line wider than the text block breaks at the last blank that fits
// (or inside a word that alone is too wide); the pages follow one another when the text does not
// fit on one. `width` measures a text in points. An empty text still makes one empty page.
QVector<QStringList> layoutPdfPages(const QStringList& lines, const PdfTextGeometry& geometry,
                                    const std::function<qreal(const QString&)>& width);

// Writes `lines` as a PDF document to `path` (whole or not at all). Needs a QGuiApplication.
storage::IoResult writeTextPdf(const QString& path, const QStringList& lines,
                               const PdfTextGeometry& geometry = {});

} // namespace norvane::collections
