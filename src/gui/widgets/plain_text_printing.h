#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace norvane::gui {

struct PlainTextPrintJob {
    QString dialogTitle; // caption of the print dialog
    QString documentName;
    QStringList lines;
    QFont font;
    bool elideLongLines = false; // cut lines wider than the page with "…"
};

// Prints text one line per line, with a new page when one is full. Without a printer it asks
// for one with the print dialog (never under NORVANE_SKIP_DIALOGS=1). Returns false when the user
// cancelled or the printer could not be started (that error is shown).
bool printPlainText(QWidget* parent, QPrinter* printer, const PlainTextPrintJob& job);

} // namespace norvane::gui
