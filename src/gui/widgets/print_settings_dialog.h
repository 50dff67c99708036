#pragma once

#include "storage/table_print_settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrintPreviewWidget;
class QPrinter;
class QTabWidget;
class QTimer;

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

// "Print Settings" of a record table: columns to print, title, date and time, page numbers,
// fonts, borders, margins, spacing and orientation, with a preview pane that follows every change.
// "Save" keeps the settings as the table's own, "Load" brings the kept ones back; OK keeps them
// too. Whoever opens it prints afterwards with settings().
class PrintSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // `key` names the table in the program's settings ("Contacts").
    PrintSettingsDialog(const storage::RecordTable& table, const QString& key,
                        const QString& defaultTitle, QWidget* parent = nullptr);
    ~PrintSettingsDialog() override;

    storage::TablePrintSettings settings() const;
    void setSettings(const storage::TablePrintSettings& settings);
    QPrintPreviewWidget* previewPane() const { return m_preview; }
    // Pages the preview shows now.
    int previewPageCount() const;

    void saveSettings();
    void loadSettings();

    void accept() override;

private:
    QWidget* buildGeneralPage();
    QWidget* buildTitlePage();
    QWidget* buildDateTimePage();
    QWidget* buildPageNumbersPage();
    QWidget* buildFontsPage();
    QWidget* buildBordersPage();
    QWidget* buildMarginsPage();
    QWidget* buildSpacingPage();
    QWidget* buildOrientationPage();
    QDoubleSpinBox* spinBox(const QString& name, double low, double high, double step,
                            const QString& suffix);
    void watch(QObject* control);
    void schedulePreview();
    void paintPreview(QPrinter* printer);

    const storage::RecordTable& m_table;
    QString m_key;
    QString m_defaultTitle;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_columns = nullptr;
    QCheckBox* m_fit = nullptr;
    QCheckBox* m_repeat = nullptr;
    QCheckBox* m_showTitle = nullptr;
    QLineEdit* m_title = nullptr;
    QCheckBox* m_showDate = nullptr;
    QComboBox* m_datePlace = nullptr;
    QCheckBox* m_showPages = nullptr;
    QLineEdit* m_pageFormat = nullptr;
    QComboBox* m_pagePlace = nullptr;
    QFontComboBox* m_family = nullptr;
    QDoubleSpinBox* m_cellSize = nullptr;
    QDoubleSpinBox* m_captionSize = nullptr;
    QDoubleSpinBox* m_titleSize = nullptr;
    QComboBox* m_borders = nullptr;
    QDoubleSpinBox* m_margins[4] = {};
    QDoubleSpinBox* m_padding = nullptr;
    QDoubleSpinBox* m_lineSpacing = nullptr;
    QComboBox* m_orientation = nullptr;
    QLabel* m_pageCount = nullptr;
    QPrinter* m_previewPrinter = nullptr;
    QPrintPreviewWidget* m_preview = nullptr;
    QTimer* m_previewTimer = nullptr;
    bool m_filling = false;
    bool m_previewError = false;
};

} // namespace norvane::gui
