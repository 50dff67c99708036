#pragma once

#include "mail/pop3/mail_account_book.h"

#include <QFrame>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace norvane::gui {

class RecordTableView;

// The slide-out panel "Check POP Mail" (`AdvToolPanel1_Mail`): the account table, the account
// edits and the buttons Add, Edit, Delete, Get Mail and "5 Min Check".
class MailAccountPanel : public QFrame {
    Q_OBJECT
public:
    MailAccountPanel(mail::MailAccountBook& book, QWidget* parent = nullptr);

    // The account as the edits hold it now (Get Mail uses these values, as the timer does).
    mail::MailAccount editedAccount() const;
    void showAccount(const mail::MailAccount& account);
    void clearEdits();

    RecordTableView* accountTable() const { return m_table; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* getMailButton() const { return m_getMail; }
    QCheckBox* periodicCheck() const { return m_periodic; }

Q_SIGNALS:
    // A cell of the account table was clicked (the table's current cell is set).
    void accountClicked(int column, int row);

private:
    QLineEdit* addEdit(const char* objectName, const QString& label, const QString& hint);

    mail::MailAccountBook& m_book;
    RecordTableView* m_table = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_host = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_address = nullptr;
    QCheckBox* m_plainLogin = nullptr;
    QLineEdit* m_caFile = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_getMail = nullptr;
    QCheckBox* m_periodic = nullptr;
    QFormLayout* m_form = nullptr;
};

} // namespace norvane::gui
