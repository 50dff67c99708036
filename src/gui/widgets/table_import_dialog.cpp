/*
 * Builds the import settings dialog around a preview of the file's first lines. The delimiter is
 * detected from the first two lines and only shown by name. The user picks delimited or fixed
 * width, enters fixed-width column starts and sets first-row headers. options turns the widgets
 * into TableImportOptions each time it is read, and ask runs the dialog modally and copies them
 * out only on OK.
 */
#include "gui/widgets/table_import_dialog.h"

#include "storage/csv_file.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Names a delimiter for the label: comma, semicolon and tab by word, 0 as a single column, and any
// other character in quotes, so a bar reads as "|".
QString delimiterName(QChar c) {
    switch (c.unicode()) {
    case ',':
        return QStringLiteral("Comma");
    case ';':
        return QStringLiteral("Semicolon");
    case '\t':
        return QStringLiteral("Tab");
    case 0:
        return QStringLiteral("None (one column)");
    default:
        return QStringLiteral("\"%1\"").arg(c);
    }
}

} // namespace

TableImportDialog::TableImportDialog(const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TableImportDialog"));
    setWindowTitle(QStringLiteral("Import ") + QFileInfo(path).fileName());
    const QStringList lines = storage::previewLines(path, 20);
    // QStringList::value gives an empty string for a missing line, so a file of one line or none
    // still reaches the detection.
    m_delimiterName = delimiterName(storage::detectCsvDelimiter(lines.value(0), lines.value(1)));

    m_delimited = new QRadioButton(QStringLiteral("&Delimited"), this);
    m_delimited->setObjectName(QStringLiteral("ImportDelimited"));
    m_fixed = new QRadioButton(QStringLiteral("&Fixed width"), this);
    m_fixed->setObjectName(QStringLiteral("ImportFixedWidth"));
    m_delimited->setChecked(true);
    m_delimiterLabel = new QLabel(QStringLiteral("Delimiter (detected): ") + m_delimiterName, this);
    m_breaks = new QLineEdit(this);
    m_breaks->setObjectName(QStringLiteral("ImportColumnBreaks"));
    m_breaks->setPlaceholderText(QStringLiteral("Column starts, e.g. 4, 30, 45"));
    // Only digits, spaces and commas can be typed; the text is turned into numbers in options.
    m_breaks->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ,]*")), m_breaks));
    m_headers = new QCheckBox(QStringLiteral("First row headers"), this);
    m_headers->setObjectName(QStringLiteral("ImportFirstRowHeaders"));
    m_headers->setChecked(true);

    auto* preview = new QPlainTextEdit(lines.join(QLatin1Char('\n')), this);
    preview->setReadOnly(true);
    preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* form = new QFormLayout;
    form->addRow(m_delimited, m_delimiterLabel);
    form->addRow(m_fixed, m_breaks);
    form->addRow(QString(), m_headers);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Preview:"), this));
    // Stretch 1 gives the preview all extra height when the dialog grows.
    layout->addWidget(preview, 1);
    layout->addWidget(buttons);
    // Only m_fixed is connected because the two radio buttons share a parent and exclude each
    // other, so every switch toggles it. The direct call sets the starting state, with the breaks
    // field disabled.
    connect(m_fixed, &QRadioButton::toggled, this, &TableImportDialog::updateMode);
    updateMode();
    resize(560, 420);
}

void TableImportDialog::updateMode() {
    m_breaks->setEnabled(m_fixed->isChecked());
    m_delimiterLabel->setEnabled(m_delimited->isChecked());
}

QString TableImportDialog::detectedDelimiterName() const {
    return m_delimiterName;
}

storage::TableImportOptions TableImportDialog::options() const {
    storage::TableImportOptions o;
    o.fixedWidth = m_fixed->isChecked();
    o.firstRowHeaders = m_headers->isChecked();
    // Example: "4, 30,,45" yields 4, 30, 45, while a part like "4 30" with an inner space fails
    // toInt and is dropped.
    for (const QString& part : m_breaks->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (ok)
            o.columnBreaks.append(value);
    }
    return o;
}

bool TableImportDialog::ask(QWidget* parent, const QString& path,
                            storage::TableImportOptions& options) {
    // With dialogs skipped, the caller's options are left as they were and count as accepted; on
    // cancel they are also left untouched.
    if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
        return true;
    TableImportDialog dialog(path, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = dialog.options();
    return true;
}

} // namespace norvane::gui
