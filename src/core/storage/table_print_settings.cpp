/*
 * Stores TablePrintSettings in QSettings under a group, reads them back, and picks the columns to
 * print. load starts from the struct's defaults and replaces each value only when the stored one
 * is present. Numbers and enums must also parse and lie within their range, otherwise the default
 * stays. Enums are stored as their integer values, so stored numbers depend on the order of the
 * enumerators. Every key save writes is read by load under the same name.
 */
#include "storage/table_print_settings.h"

#include "storage/record_table.h"

#include <QSettings>

namespace norvane::storage {

namespace {

// Accepts integers from 0 to `last` inclusive, so `last` must be the enum's final enumerator.
// Example for Orientation with last Landscape (2): a stored 3, or a stored text that is not a
// number, gives the fallback.
template <class E> E enumValue(const QVariant& value, E fallback, E last) {
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n >= 0 && n <= int(last) ? E(n) : fallback;
}

double number(const QVariant& value, double fallback, double low, double high) {
    bool ok = false;
    const double n = value.toDouble(&ok);
    return ok && n >= low && n <= high ? n : fallback;
}

} // namespace

// A column prints when its width is above 0 and its caption (row 0) is not in excludedColumns.
// Because columns are matched by caption text, two columns with the same caption are excluded
// together, and renaming a column takes it off the list.
QVector<int> TablePrintSettings::printedColumns(const RecordTable& table) const {
    QVector<int> columns;
    for (int c = 0; c < table.columnCount(); ++c)
        if (table.columnWidth(c) > 0 && !excludedColumns.contains(table.cell(c, 0)))
            columns.append(c);
    return columns;
}

// The margins are stored as four separate lengths, and load rebuilds the QMarginsF from them.
void TablePrintSettings::save(QSettings& settings, const QString& group) const {
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("ExcludedColumns"), excludedColumns);
    settings.setValue(QStringLiteral("ShowTitle"), showTitle);
    settings.setValue(QStringLiteral("Title"), title);
    settings.setValue(QStringLiteral("ShowDateTime"), showDateTime);
    settings.setValue(QStringLiteral("DateTimePlacement"), int(dateTimePlacement));
    settings.setValue(QStringLiteral("ShowPageNumbers"), showPageNumbers);
    settings.setValue(QStringLiteral("PageNumberPlacement"), int(pageNumberPlacement));
    settings.setValue(QStringLiteral("PageNumberFormat"), pageNumberFormat);
    settings.setValue(QStringLiteral("FontFamily"), fontFamily);
    settings.setValue(QStringLiteral("CellPointSize"), cellPointSize);
    settings.setValue(QStringLiteral("CaptionPointSize"), captionPointSize);
    settings.setValue(QStringLiteral("TitlePointSize"), titlePointSize);
    settings.setValue(QStringLiteral("Borders"), int(borders));
    settings.setValue(QStringLiteral("MarginLeftMm"), marginsMm.left());
    settings.setValue(QStringLiteral("MarginTopMm"), marginsMm.top());
    settings.setValue(QStringLiteral("MarginRightMm"), marginsMm.right());
    settings.setValue(QStringLiteral("MarginBottomMm"), marginsMm.bottom());
    settings.setValue(QStringLiteral("CellPaddingMm"), cellPaddingMm);
    settings.setValue(QStringLiteral("LineSpacing"), lineSpacing);
    settings.setValue(QStringLiteral("Orientation"), int(orientation));
    settings.setValue(QStringLiteral("FitToPageWidth"), fitToPageWidth);
    settings.setValue(QStringLiteral("RepeatCaptionRow"), repeatCaptionRow);
    settings.endGroup();
}

TablePrintSettings TablePrintSettings::load(QSettings& settings, const QString& group) {
    TablePrintSettings s;
    settings.beginGroup(group);
    // A missing key keeps the fallback. Any value that is present is converted with toBool, with
    // no further check.
    const auto flag = [&settings](const char* key, bool fallback) {
        const QVariant v = settings.value(QLatin1String(key));
        return v.isValid() ? v.toBool() : fallback;
    };
    const auto text = [&settings](const char* key, const QString& fallback) {
        const QVariant v = settings.value(QLatin1String(key));
        return v.isValid() ? v.toString() : fallback;
    };
    // Lengths are accepted from 0 to `high`; anything else keeps the default.
    const auto length = [&settings](const char* key, double fallback, double high) {
        return number(settings.value(QLatin1String(key)), fallback, 0.0, high);
    };
    // The list is replaced only when the key exists; a stored empty list clears the exclusions.
    const QVariant excluded = settings.value(QStringLiteral("ExcludedColumns"));
    if (excluded.isValid())
        s.excludedColumns = excluded.toStringList();
    s.showTitle = flag("ShowTitle", s.showTitle);
    s.title = text("Title", s.title);
    s.showDateTime = flag("ShowDateTime", s.showDateTime);
    s.dateTimePlacement = enumValue(settings.value(QStringLiteral("DateTimePlacement")),
                                    s.dateTimePlacement, Placement::Footer);
    s.showPageNumbers = flag("ShowPageNumbers", s.showPageNumbers);
    s.pageNumberPlacement = enumValue(settings.value(QStringLiteral("PageNumberPlacement")),
                                      s.pageNumberPlacement, Placement::Footer);
    s.pageNumberFormat = text("PageNumberFormat", s.pageNumberFormat);
    s.fontFamily = text("FontFamily", s.fontFamily);
    // Cell and caption sizes are accepted from 3 to 72 points, and the title size from 3 to 96.
    s.cellPointSize =
        number(settings.value(QStringLiteral("CellPointSize")), s.cellPointSize, 3, 72);
    s.captionPointSize =
        number(settings.value(QStringLiteral("CaptionPointSize")), s.captionPointSize, 3, 72);
    s.titlePointSize =
        number(settings.value(QStringLiteral("TitlePointSize")), s.titlePointSize, 3, 96);
    s.borders = enumValue(settings.value(QStringLiteral("Borders")), s.borders, Borders::Grid);
    s.marginsMm = QMarginsF(length("MarginLeftMm", s.marginsMm.left(), 100),
                            length("MarginTopMm", s.marginsMm.top(), 100),
                            length("MarginRightMm", s.marginsMm.right(), 100),
                            length("MarginBottomMm", s.marginsMm.bottom(), 100));
    s.cellPaddingMm = length("CellPaddingMm", s.cellPaddingMm, 20);
    // The line spacing factor is accepted from 0.5 to 5.
    s.lineSpacing = number(settings.value(QStringLiteral("LineSpacing")), s.lineSpacing, 0.5, 5);
    s.orientation = enumValue(settings.value(QStringLiteral("Orientation")), s.orientation,
                              Orientation::Landscape);
    s.fitToPageWidth = flag("FitToPageWidth", s.fitToPageWidth);
    s.repeatCaptionRow = flag("RepeatCaptionRow", s.repeatCaptionRow);
    settings.endGroup();
    return s;
}

} // namespace norvane::storage
