#pragma once

#include "storage/html_export.h"

#include <QDialog>

namespace norvane::gui {

// The HTML settings dialog shown before a table is saved as a web page: title, header and footer
// files, border, padding and colours.
class HtmlSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit HtmlSettingsDialog(const storage::HtmlSettings& settings, QWidget* parent = nullptr);
    storage::HtmlSettings settings() const { return m_settings; }

    // Shows the dialog; false when the user cancelled. Under tests
    // NORVANE_SKIP_DIALOGS=1 returns true at once with the settings unchanged.
    static bool ask(QWidget* parent, storage::HtmlSettings& settings);

private:
    storage::HtmlSettings m_settings;
};

} // namespace norvane::gui
