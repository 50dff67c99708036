/*
 * Shows the two choices with their current stored state, and through apply() writes back only what
 * changed. The tray box reads and writes CloseToTray's setting. The log-in box reads and writes an
 * autostart entry for the program path passed in. AlertsModule::openSettings calls apply() only
 * after the dialog is accepted.
 */
#include "gui/alerts/alert_settings_dialog.h"

#include "alerts/autostart_entry.h"
#include "gui/alerts/close_to_tray.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace norvane::gui {

AlertSettingsDialog::AlertSettingsDialog(bool trayAvailable, const QString& program,
                                         QWidget* parent)
    : QDialog(parent), m_program(program) {
    setObjectName(QStringLiteral("AlertSettings"));
    setWindowTitle(QStringLiteral("Notifications and Tray"));
    auto* layout = new QVBoxLayout(this);
    m_closeToTray =
        new QCheckBox(QStringLiteral("Keep running in the tray when the window is closed"), this);
    m_closeToTray->setObjectName(QStringLiteral("closeToTray"));
    m_closeToTray->setChecked(CloseToTray::isEnabled());
    // Without a tray the box stays visible but disabled, still showing the stored choice, and
    // apply() leaves that setting untouched.
    m_closeToTray->setEnabled(trayAvailable);
    layout->addWidget(m_closeToTray);
    if (!trayAvailable) {
        auto* note = new QLabel(QStringLiteral("This desktop shows no tray icons."), this);
        note->setObjectName(QStringLiteral("noTrayNote"));
        layout->addWidget(note);
    }
    m_startWithSession =
        new QCheckBox(QStringLiteral("Start Norvane OrganiZer when I log in"), this);
    m_startWithSession->setObjectName(QStringLiteral("startWithSession"));
    m_startWithSession->setChecked(alerts::AutostartEntry(m_program).isEnabled());
    layout->addWidget(m_startWithSession);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString AlertSettingsDialog::apply() const {
    // A disabled box is never written and an unchanged one is skipped, so confirming the dialog
    // without changes stores nothing.
    if (m_closeToTray->isEnabled() && m_closeToTray->isChecked() != CloseToTray::isEnabled())
        CloseToTray::setEnabled(m_closeToTray->isChecked());
    // A fresh entry is asked for its state, so the comparison uses the state at apply time rather
    // than the one read when the dialog opened.
    const alerts::AutostartEntry entry(m_program);
    if (m_startWithSession->isChecked() == entry.isEnabled())
        return {};
    // Only the result's message is passed on; by the header's rule it is empty when writing or
    // removing the entry worked.
    return entry.setEnabled(m_startWithSession->isChecked()).message;
}

} // namespace norvane::gui
