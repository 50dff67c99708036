#pragma once

#include <QDialog>

class QCheckBox;

namespace norvane::gui {

// "Notifications and Tray": whether closing the window keeps the program in the tray, and
// whether it starts with the desktop session.
class AlertSettingsDialog : public QDialog {
    Q_OBJECT
public:
    AlertSettingsDialog(bool trayAvailable, const QString& program, QWidget* parent = nullptr);

    QCheckBox* closeToTrayBox() const { return m_closeToTray; }
    QCheckBox* startWithSessionBox() const { return m_startWithSession; }
    // Stores the choices; the autostart entry is written or removed. The message of a failure,
    // empty when all went well.
    QString apply() const;

private:
    QCheckBox* m_closeToTray;
    QCheckBox* m_startWithSession;
    QString m_program;
};

} // namespace norvane::gui
