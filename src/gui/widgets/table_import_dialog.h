#pragma once

#include "storage/table_import.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace norvane::gui {

// The import settings asked after a file was chosen: delimited (delimiter detected from the
// first lines) or fixed width, and "First row headers", with a preview of the file.
class TableImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit TableImportDialog(const QString& path, QWidget* parent = nullptr);

    storage::TableImportOptions options() const;
    // The delimiter found in the file's first two lines, as the user reads it ("Comma", "Tab").
    QString detectedDelimiterName() const;

    // Shows the dialog; false when cancelled. NORVANE_SKIP_DIALOGS=1 accepts the defaults at once.
    static bool ask(QWidget* parent, const QString& path, storage::TableImportOptions& options);

private:
    void updateMode();

    QRadioButton* m_delimited = nullptr;
    QRadioButton* m_fixed = nullptr;
    QLineEdit* m_breaks = nullptr;
    QCheckBox* m_headers = nullptr;
    QLabel* m_delimiterLabel = nullptr;
    QString m_delimiterName;
};

} // namespace norvane::gui
