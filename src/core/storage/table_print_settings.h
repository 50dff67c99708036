#pragma once

#include <QMarginsF>
#include <QString>
#include <QStringList>

class QSettings;

namespace norvane::storage {

class RecordTable;

// How a record table is laid out on paper: which columns, the title, date and page number lines,
// fonts, borders, margins, spacing and orientation. Lengths are millimetres, font sizes points.
struct TablePrintSettings {
    enum class Orientation { Automatic, Portrait, Landscape };
    enum class Borders { None, Outline, Grid };
    enum class Placement { Header, Footer };

    // Captions of visible columns that are not printed; a width-0 column is never printed.
    QStringList excludedColumns;
    bool showTitle = true;
    QString title;
    bool showDateTime = true;
    Placement dateTimePlacement = Placement::Header;
    bool showPageNumbers = true;
    Placement pageNumberPlacement = Placement::Footer;
    QString pageNumberFormat = QStringLiteral("Page %1 of %2");
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double cellPointSize = 8.0;
    double captionPointSize = 8.0;
    double titlePointSize = 12.0;
    Borders borders = Borders::Grid;
    QMarginsF marginsMm{10.0, 10.0, 10.0, 10.0};
    double cellPaddingMm = 0.8;
    double lineSpacing = 1.0; // times the font's line height
    Orientation orientation = Orientation::Automatic;
    bool fitToPageWidth = true;
    bool repeatCaptionRow = true;

    // The table's visible columns minus the excluded ones, in table order.
    QVector<int> printedColumns(const RecordTable& table) const;

    // Kept in `settings` under `group`; a missing or unreadable value keeps its default.
    void save(QSettings& settings, const QString& group) const;
    static TablePrintSettings load(QSettings& settings, const QString& group);

    bool operator==(const TablePrintSettings&) const = default;
};

} // namespace norvane::storage
