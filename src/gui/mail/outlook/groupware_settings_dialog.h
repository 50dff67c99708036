#pragma once

#include "groupware/groupware_settings.h"

#include <QDialog>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace norvane::gui {

// The page's settings: the four folders and the send account. The password typed here goes to
// the desktop's keyring only; it is never written to a file.
class GroupwareSettingsDialog : public QDialog {
    Q_OBJECT
public:
    GroupwareSettingsDialog(const groupware::GroupwareSettings& settings,
                            QWidget* parent = nullptr);

    groupware::GroupwareSettings settings() const;
    // Empty when the user left the password field alone.
    QString password() const;

private:
    QLineEdit* folderRow(QFormLayout* form, const char* name, const QString& caption,
                         const QString& value);

    QLineEdit* m_contacts;
    QLineEdit* m_calendar;
    QLineEdit* m_inbox;
    QLineEdit* m_sent;
    QLineEdit* m_host;
    QSpinBox* m_port;
    QComboBox* m_security;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLineEdit* m_senderName;
    QLineEdit* m_senderAddress;
    QLineEdit* m_caFile;
};

} // namespace norvane::gui
