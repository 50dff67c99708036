#include "gui/widgets/table_print_preview.h"

#include "storage/record_table.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>

namespace norvane::gui {

namespace {

QString tableHtml(const storage::RecordTable& table) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    for (int r = 0; r < table.rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < table.columnCount(); ++c) {
            if (table.columnWidth(c) == 0)
                continue;
            const char* tag = r < table.fixedRows() ? "th" : "td";
            html += QStringLiteral("<%1>%2</%1>")
                        .arg(QLatin1String(tag), table.cell(c, r).toHtmlEscaped().replace(
                                                     QLatin1String("\r\n"), QLatin1String("<br>")));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

void printTable(const storage::RecordTable& table, QPrinter* printer) {
    QTextDocument document;
    document.setHtml(tableHtml(table));
    document.print(printer);
}

void showTablePrintPreview(const storage::RecordTable& table, QWidget* parent,
                           const PreviewPlacement& placement) {
    if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Preview"));
    QRect frame(placement.at, placement.size);
    if (placement.centred) {
        const QWidget* around = parent ? parent->window() : nullptr;
        const QRect area = around ? around->geometry()
                                  : (dialog.screen() ? dialog.screen()->availableGeometry()
                                                     : QRect(QPoint(), placement.size));
        frame.moveCenter(area.center());
    }
    dialog.setGeometry(frame);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&table](QPrinter* target) { printTable(table, target); });
    dialog.exec();
}

} // namespace norvane::gui
