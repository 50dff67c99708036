/*
 * A dialog with one tab per group of table print settings, beside a live print preview of the
 * record table. watch() connects each control to schedulePreview, which restarts a single-shot
 * timer so that a burst of edits redraws the preview once. Each redraw prints the table with
 * whatever settings() returns at that moment. settings() and setSettings() map the controls to a
 * TablePrintSettings and back. Save and OK store them under the table's key, and they are loaded
 * at construction and by Load.
 */
#include "gui/widgets/print_settings_dialog.h"

#include "gui/widgets/record_table_printer.h"
#include "gui/widgets/table_printing.h"
#include "storage/record_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

using Settings = storage::TablePrintSettings;

// Builds a form page and lets the caller's lambda add its rows, so each build*Page only creates
// and arranges its controls.
QWidget* formPage(QWidget* parent, const std::function<void(QFormLayout*)>& fill) {
    auto* page = new QWidget(parent);
    auto* form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fill(form);
    return page;
}

QComboBox* choice(const QString& name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

QCheckBox* checkBox(const QString& name, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

PrintSettingsDialog::PrintSettingsDialog(const storage::RecordTable& table, const QString& key,
                                         const QString& defaultTitle, QWidget* parent)
    : QDialog(parent), m_table(table), m_key(key), m_defaultTitle(defaultTitle) {
    setObjectName(QStringLiteral("PrintSettingsDialog"));
    setWindowTitle(QStringLiteral("Print Settings"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PrintSettingsPages"));
    m_tabs->addTab(buildBordersPage(), QStringLiteral("Borders"));
    m_tabs->addTab(buildGeneralPage(), QStringLiteral("General"));
    m_tabs->addTab(buildFontsPage(), QStringLiteral("Fonts"));
    m_tabs->addTab(buildDateTimePage(), QStringLiteral("Date and Time"));
    m_tabs->addTab(buildTitlePage(), QStringLiteral("Title"));
    m_tabs->addTab(buildPageNumbersPage(), QStringLiteral("Page Numbers"));
    m_tabs->addTab(buildMarginsPage(), QStringLiteral("Margins"));
    m_tabs->addTab(buildSpacingPage(), QStringLiteral("Spacing"));
    m_tabs->addTab(buildOrientationPage(), QStringLiteral("Orientation"));
    // Opens on General, the second tab, though Borders is added first.
    m_tabs->setCurrentIndex(1);
    m_tabs->tabBar()->setUsesScrollButtons(true);

    // The preview printer is not a QObject and has no parent, so the destructor deletes it.
    m_previewPrinter = new QPrinter(QPrinter::ScreenResolution);
    m_preview = new QPrintPreviewWidget(m_previewPrinter, this);
    m_preview->setObjectName(QStringLiteral("PrintPreviewPane"));
    m_preview->setMinimumWidth(360);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            &PrintSettingsDialog::paintPreview);
    m_pageCount = new QLabel(this);
    m_pageCount->setObjectName(QStringLiteral("PrintPageCount"));
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    // Edits less than 150 ms apart restart the timer, so typing a title redraws the preview once,
    // after the last key.
    m_previewTimer->setInterval(150);
    connect(m_previewTimer, &QTimer::timeout, m_preview, &QPrintPreviewWidget::updatePreview);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, [this] {
        // After a failed paint, the label keeps the error text instead of a page count.
        if (!m_previewError)
            m_pageCount->setText(QStringLiteral("Pages: %1").arg(m_preview->pageCount()));
    });

    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("PrintSettingsSave"));
    save->setToolTip(QStringLiteral("Keep these settings for this table"));
    connect(save, &QPushButton::clicked, this, &PrintSettingsDialog::saveSettings);
    auto* load = new QPushButton(QStringLiteral("Load"), this);
    load->setObjectName(QStringLiteral("PrintSettingsLoad"));
    load->setToolTip(QStringLiteral("Bring back the settings kept for this table"));
    connect(load, &QPushButton::clicked, this, &PrintSettingsDialog::loadSettings);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(m_tabs, 1);
    side->addWidget(m_pageCount);
    auto* body = new QHBoxLayout;
    body->addLayout(side, 0);
    body->addWidget(m_preview, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(save);
    bottom->addWidget(load);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
    resize(960, 640);
    // Loaded last, so every control exists. setSettings then draws the first preview at once.
    loadSettings();
}

PrintSettingsDialog::~PrintSettingsDialog() {
    // The preview goes before the printer it draws on.
    delete m_preview;
    delete m_previewPrinter;
}

QWidget* PrintSettingsDialog::buildGeneralPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Columns to print:"), page));
    m_columns = new QListWidget(page);
    m_columns->setObjectName(QStringLiteral("PrintColumns"));
    for (int c = 0; c < m_table.columnCount(); ++c) {
        // Each listed column is named by m_table.cell(c, 0). settings() and setSettings() match
        // columns by this text, so two columns with the same text are checked and unchecked
        // together.
        if (m_table.columnWidth(c) == 0)
            continue; // hidden in the table, so never printed
        auto* item = new QListWidgetItem(m_table.cell(c, 0), m_columns);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Checked by default, so every visible column prints until settings say otherwise.
        item->setCheckState(Qt::Checked);
    }
    connect(m_columns, &QListWidget::itemChanged, this, &PrintSettingsDialog::schedulePreview);
    layout->addWidget(m_columns, 1);
    auto* all = new QPushButton(QStringLiteral("All"), page);
    auto* none = new QPushButton(QStringLiteral("None"), page);
    // Each state change emits itemChanged, but schedulePreview only restarts the timer, so All and
    // None still redraw once.
    const auto checkAll = [this](Qt::CheckState state) {
        for (int i = 0; i < m_columns->count(); ++i)
            m_columns->item(i)->setCheckState(state);
    };
    connect(all, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Checked); });
    connect(none, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Unchecked); });
    auto* row = new QHBoxLayout;
    row->addWidget(all);
    row->addWidget(none);
    row->addStretch(1);
    layout->addLayout(row);
    m_fit = checkBox(QStringLiteral("FitToPageWidth"), QStringLiteral("Fit to page width"), page);
    m_repeat = checkBox(QStringLiteral("RepeatCaptionRow"),
                        QStringLiteral("Repeat the caption row on every page"), page);
    layout->addWidget(m_fit);
    layout->addWidget(m_repeat);
    watch(m_fit);
    watch(m_repeat);
    return page;
}

QWidget* PrintSettingsDialog::buildTitlePage() {
    return formPage(this, [this](QFormLayout* form) {
        // The controls are parented to the dialog here, and addRow reparents them into the page.
        m_showTitle = checkBox(QStringLiteral("ShowTitle"), QStringLiteral("Print a title"), this);
        m_title = new QLineEdit(this);
        m_title->setObjectName(QStringLiteral("TitleText"));
        form->addRow(m_showTitle);
        form->addRow(QStringLiteral("Title:"), m_title);
        watch(m_showTitle);
        watch(m_title);
    });
}

QWidget* PrintSettingsDialog::buildDateTimePage() {
    return formPage(this, [this](QFormLayout* form) {
        m_showDate = checkBox(QStringLiteral("ShowDateTime"),
                              QStringLiteral("Print the date and time"), this);
        m_datePlace = choice(QStringLiteral("DateTimePlacement"),
                             {QStringLiteral("Header"), QStringLiteral("Footer")}, this);
        form->addRow(m_showDate);
        form->addRow(QStringLiteral("Place:"), m_datePlace);
        watch(m_showDate);
        watch(m_datePlace);
    });
}

QWidget* PrintSettingsDialog::buildPageNumbersPage() {
    return formPage(this, [this](QFormLayout* form) {
        m_showPages =
            checkBox(QStringLiteral("ShowPageNumbers"), QStringLiteral("Print page numbers"), this);
        m_pageFormat = new QLineEdit(this);
        m_pageFormat->setObjectName(QStringLiteral("PageNumberFormat"));
        m_pageFormat->setToolTip(QStringLiteral("%1 is the page, %2 the number of pages"));
        m_pagePlace = choice(QStringLiteral("PageNumberPlacement"),
                             {QStringLiteral("Header"), QStringLiteral("Footer")}, this);
        form->addRow(m_showPages);
        form->addRow(QStringLiteral("Text:"), m_pageFormat);
        form->addRow(QStringLiteral("Place:"), m_pagePlace);
        watch(m_showPages);
        watch(m_pageFormat);
        watch(m_pagePlace);
    });
}

QWidget* PrintSettingsDialog::buildFontsPage() {
    return formPage(this, [this](QFormLayout* form) {
        m_family = new QFontComboBox(this);
        m_family->setObjectName(QStringLiteral("FontFamily"));
        // spinBox() watches each box it makes, so on this page only the font combo needs its own
        // watch call.
        m_cellSize = spinBox(QStringLiteral("CellFontSize"), 3, 72, 0.5, QStringLiteral(" pt"));
        m_captionSize =
            spinBox(QStringLiteral("CaptionFontSize"), 3, 72, 0.5, QStringLiteral(" pt"));
        m_titleSize = spinBox(QStringLiteral("TitleFontSize"), 3, 96, 0.5, QStringLiteral(" pt"));
        form->addRow(QStringLiteral("Font:"), m_family);
        form->addRow(QStringLiteral("Cells:"), m_cellSize);
        form->addRow(QStringLiteral("Captions:"), m_captionSize);
        form->addRow(QStringLiteral("Title:"), m_titleSize);
        watch(m_family);
    });
}

QWidget* PrintSettingsDialog::buildBordersPage() {
    return formPage(this, [this](QFormLayout* form) {
        m_borders = choice(
            QStringLiteral("Borders"),
            {QStringLiteral("None"), QStringLiteral("Outline"), QStringLiteral("Grid")}, this);
        form->addRow(QStringLiteral("Borders:"), m_borders);
        watch(m_borders);
    });
}

QWidget* PrintSettingsDialog::buildMarginsPage() {
    return formPage(this, [this](QFormLayout* form) {
        const char* names[] = {"MarginLeft", "MarginTop", "MarginRight", "MarginBottom"};
        const char* labels[] = {"Left:", "Top:", "Right:", "Bottom:"};
        // Four boxes in QMarginsF order: left, top, right, bottom. settings() and setSettings()
        // both index them this way.
        for (int i = 0; i < 4; ++i) {
            m_margins[i] = spinBox(QString::fromLatin1(names[i]), 0, 100, 1, QStringLiteral(" mm"));
            form->addRow(QString::fromLatin1(labels[i]), m_margins[i]);
        }
    });
}

QWidget* PrintSettingsDialog::buildSpacingPage() {
    return formPage(this, [this](QFormLayout* form) {
        m_padding = spinBox(QStringLiteral("CellPadding"), 0, 20, 0.1, QStringLiteral(" mm"));
        m_lineSpacing = spinBox(QStringLiteral("LineSpacing"), 0.5, 5, 0.1, QStringLiteral(" ×"));
        form->addRow(QStringLiteral("Space around cell text:"), m_padding);
        form->addRow(QStringLiteral("Line spacing:"), m_lineSpacing);
    });
}

QWidget* PrintSettingsDialog::buildOrientationPage() {
    return formPage(this, [this](QFormLayout* form) {
        // The item order must follow Settings::Orientation, because settings() casts the current
        // index straight to that enum. The same holds for the borders and placement lists.
        m_orientation = choice(QStringLiteral("Orientation"),
                               {QStringLiteral("Automatic (landscape for wide tables)"),
                                QStringLiteral("Portrait"), QStringLiteral("Landscape")},
                               this);
        form->addRow(QStringLiteral("Orientation:"), m_orientation);
        watch(m_orientation);
    });
}

QDoubleSpinBox* PrintSettingsDialog::spinBox(const QString& name, double low, double high,
                                             double step, const QString& suffix) {
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setSingleStep(step);
    // One decimal place for every box, enough for the 0.1 and 0.5 steps used.
    box->setDecimals(1);
    box->setSuffix(suffix);
    watch(box);
    return box;
}

void PrintSettingsDialog::watch(QObject* control) {
    // QFontComboBox is tested before QComboBox because it derives from it; a font combo connects
    // to currentFontChanged only because of this order. A control of any other type is left
    // unconnected.
    if (auto* box = qobject_cast<QCheckBox*>(control))
        connect(box, &QCheckBox::toggled, this, &PrintSettingsDialog::schedulePreview);
    else if (auto* fonts = qobject_cast<QFontComboBox*>(control))
        connect(fonts, &QFontComboBox::currentFontChanged, this,
                &PrintSettingsDialog::schedulePreview);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentIndexChanged, this,
                &PrintSettingsDialog::schedulePreview);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, &PrintSettingsDialog::schedulePreview);
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(control))
        connect(spin, &QDoubleSpinBox::valueChanged, this, &PrintSettingsDialog::schedulePreview);
}

void PrintSettingsDialog::schedulePreview() {
    // While setSettings fills the controls, their change signals start no timer; it redraws once
    // itself at the end.
    if (!m_filling)
        m_previewTimer->start();
}

storage::TablePrintSettings PrintSettingsDialog::settings() const {
    Settings s;
    // Only unchecked columns are kept. A column whose text is not in the saved list comes back
    // checked in setSettings.
    for (int i = 0; i < m_columns->count(); ++i)
        if (m_columns->item(i)->checkState() != Qt::Checked)
            s.excludedColumns.append(m_columns->item(i)->text());
    s.fitToPageWidth = m_fit->isChecked();
    s.repeatCaptionRow = m_repeat->isChecked();
    s.showTitle = m_showTitle->isChecked();
    s.title = m_title->text();
    s.showDateTime = m_showDate->isChecked();
    s.dateTimePlacement = Settings::Placement(m_datePlace->currentIndex());
    s.showPageNumbers = m_showPages->isChecked();
    s.pageNumberFormat = m_pageFormat->text();
    s.pageNumberPlacement = Settings::Placement(m_pagePlace->currentIndex());
    s.fontFamily = m_family->currentFont().family();
    s.cellPointSize = m_cellSize->value();
    s.captionPointSize = m_captionSize->value();
    s.titlePointSize = m_titleSize->value();
    s.borders = Settings::Borders(m_borders->currentIndex());
    s.marginsMm = QMarginsF(m_margins[0]->value(), m_margins[1]->value(), m_margins[2]->value(),
                            m_margins[3]->value());
    s.cellPaddingMm = m_padding->value();
    s.lineSpacing = m_lineSpacing->value();
    s.orientation = Settings::Orientation(m_orientation->currentIndex());
    return s;
}

void PrintSettingsDialog::setSettings(const storage::TablePrintSettings& s) {
    m_filling = true;
    for (int i = 0; i < m_columns->count(); ++i) {
        QListWidgetItem* item = m_columns->item(i);
        item->setCheckState(s.excludedColumns.contains(item->text()) ? Qt::Unchecked : Qt::Checked);
    }
    m_fit->setChecked(s.fitToPageWidth);
    m_repeat->setChecked(s.repeatCaptionRow);
    m_showTitle->setChecked(s.showTitle);
    m_title->setText(s.title);
    m_showDate->setChecked(s.showDateTime);
    m_datePlace->setCurrentIndex(int(s.dateTimePlacement));
    m_showPages->setChecked(s.showPageNumbers);
    m_pageFormat->setText(s.pageNumberFormat);
    m_pagePlace->setCurrentIndex(int(s.pageNumberPlacement));
    m_family->setCurrentFont(QFont(s.fontFamily));
    m_cellSize->setValue(s.cellPointSize);
    m_captionSize->setValue(s.captionPointSize);
    m_titleSize->setValue(s.titlePointSize);
    m_borders->setCurrentIndex(int(s.borders));
    const double margins[] = {s.marginsMm.left(), s.marginsMm.top(), s.marginsMm.right(),
                              s.marginsMm.bottom()};
    for (int i = 0; i < 4; ++i)
        m_margins[i]->setValue(margins[i]);
    m_padding->setValue(s.cellPaddingMm);
    m_lineSpacing->setValue(s.lineSpacing);
    m_orientation->setCurrentIndex(int(s.orientation));
    m_filling = false;
    // Stops any timer started before filling began and redraws now, so the preview matches the
    // loaded settings without waiting for the timer.
    m_previewTimer->stop();
    m_preview->updatePreview();
}

// The page count of the last preview drawn; a redraw still waiting on the timer is not counted
// yet.
int PrintSettingsDialog::previewPageCount() const {
    return m_preview->pageCount();
}

void PrintSettingsDialog::saveSettings() {
    saveTablePrintSettings(m_key, settings());
}

void PrintSettingsDialog::loadSettings() {
    setSettings(loadTablePrintSettings(m_key, m_defaultTitle));
}

void PrintSettingsDialog::accept() {
    // OK keeps the settings for this table before closing, as Save would.
    saveSettings();
    QDialog::accept();
}

void PrintSettingsDialog::paintPreview(QPrinter* printer) {
    QString error;
    // Draws with the settings the controls show now. On failure the error text replaces the page
    // count, and the previewChanged handler leaves it there.
    m_previewError = !RecordTablePrinter(m_table, settings()).print(*printer, &error);
    if (m_previewError)
        m_pageCount->setText(error);
}

} // namespace norvane::gui
