/*
 * A modal dialog that edits the HTML export title and border. ask shows it and copies the edited
 * settings back to the caller only when OK is pressed.
 */
#include "gui/widgets/html_settings_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace norvane::gui {

HtmlSettingsDialog::HtmlSettingsDialog(const storage::HtmlSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("AdvGridHTMLSettingsDialog"));
    setWindowTitle(QStringLiteral("HTML Settings"));
    auto* form = new QFormLayout(this);
    auto* title = new QLineEdit(settings.title, this);
    auto* border = new QSpinBox(this);
    // The spin box clamps a stored border outside 0..10. Example: a border of 15 shows as 10 and
    // is saved as 10 on OK.
    border->setRange(0, 10);
    border->setValue(settings.border);
    form->addRow(QStringLiteral("Title:"), title);
    form->addRow(QStringLiteral("Border:"), border);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    // Values reach m_settings only on OK; after Cancel, m_settings is still the copy made by the
    // constructor.
    connect(buttons, &QDialogButtonBox::accepted, this, [this, title, border] {
        m_settings.title = title->text();
        m_settings.border = border->value();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool HtmlSettingsDialog::ask(QWidget* parent, storage::HtmlSettings& settings) {
    // Under the skip switch nothing is shown, and the caller's settings are left as they were.
    if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
        return true;
    HtmlSettingsDialog dialog(settings, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Copies back only after the dialog was accepted.
    settings = dialog.settings();
    return true;
}

} // namespace norvane::gui
