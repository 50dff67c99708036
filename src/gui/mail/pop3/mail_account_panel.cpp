/*
 * Builds the account panel: a read-only table over the account book's records, a form of edits for
 * one account, and the buttons. Accounts are copied into and out of the edits through
 * showAccount(), editedAccount() and clearEdits(), none of which touch the book. The buttons and
 * the "5 Min Check" box get no handlers here; they are handed out through accessors for the owner
 * to connect.
 */
#include "gui/mail/pop3/mail_account_panel.h"

#include "gui/widgets/record_table_view.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Makes a button with its object name and tooltip, owned by the given parent.
QPushButton* button(const char* objectName, const QString& caption, const QString& hint,
                    QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setToolTip(hint);
    return b;
}

} // namespace

MailAccountPanel::MailAccountPanel(mail::MailAccountBook& book, QWidget* parent)
    : QFrame(parent), m_book(book) {
    setObjectName(QStringLiteral("AdvToolPanel1_Mail"));
    setWindowTitle(QStringLiteral("Check POP Mail"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);

    m_table = new RecordTableView(this);
    m_table->setObjectName(QStringLiteral("AdvStringGrid5"));
    // The table shows the book's record table directly; changes are made through the form below,
    // not in cells.
    m_table->setRecordTable(&book.table());
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The two shown columns whole: the name at its width and the address caption at least.
    QHeaderView* header = m_table->horizontalHeader();
    header->setStretchLastSection(true);
    const int lastShown = 5; // "Email Address"; the columns after it are hidden
    // Sums column 0's current width, the caption hint of column 5, the vertical scroll bar's width
    // and the frame on both sides.
    m_table->setMinimumWidth(m_table->columnWidth(0) + header->sectionSizeHint(lastShown) +
                             m_table->verticalScrollBar()->sizeHint().width() +
                             2 * m_table->frameWidth());
    layout->addWidget(m_table, 1);
    // Clicks are only passed on; the panel does not itself fill the edits from them.
    connect(m_table, &RecordTableView::recordClicked, this, &MailAccountPanel::accountClicked);

    // m_form must exist before the addEdit() calls below, which add their rows to it.
    m_form = new QFormLayout;
    layout->addLayout(m_form);
    m_name = addEdit("Edit6_Mail", QStringLiteral("Email Name"), {});
    m_host = addEdit("Edit1_Mail", QStringLiteral("Host"),
                     QStringLiteral("Mail server; write pop3s://server for TLS on any port"));
    m_user = addEdit("Edit2_Mail", QStringLiteral("UserName"), {});
    m_password = addEdit("Edit3_Mail", QStringLiteral("Password"), {});
    m_port = addEdit("Edit4_Mail", QStringLiteral("Port"),
                     QStringLiteral("995: TLS from the start; 110: upgraded with STLS"));
    // A new panel starts on port 110; clearEdits() empties it again.
    m_port->setText(QStringLiteral("110"));
    m_address = addEdit("Edit5_Mail", QStringLiteral("Your Email"), {});

    m_plainLogin = new QCheckBox(QStringLiteral("Allow plain text login"), this);
    m_plainLogin->setObjectName(QStringLiteral("PlainLogin_Mail"));
    m_plainLogin->setToolTip(QStringLiteral(
        "Send the password unencrypted when the server offers no STLS on this port"));
    // An empty label puts the check box in the field column under the edits.
    m_form->addRow(QString(), m_plainLogin);

    auto* caRow = new QHBoxLayout;
    m_caFile = new QLineEdit(this);
    m_caFile->setObjectName(QStringLiteral("CertFile_Mail"));
    m_caFile->setPlaceholderText(QStringLiteral("System certificates"));
    m_caFile->setToolTip(
        QStringLiteral("Certificate file to trust for a server with its own certificate"));
    auto* browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("CertFileBrowse_Mail"));
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("Choose a certificate file"));
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, QStringLiteral("Certificate File"), m_caFile->text(),
            QStringLiteral("Certificates (*.pem *.crt *.cer);;All files (*)"));
        // The dialog opens at the current path; cancelling returns an empty name and leaves the
        // path as it was.
        if (!file.isEmpty())
            m_caFile->setText(file);
    });
    caRow->addWidget(m_caFile, 1);
    caRow->addWidget(browse);
    m_form->addRow(QStringLiteral("Certificate"), caRow);

    auto* buttons = new QHBoxLayout;
    m_add = button("AdvGlowButton1_Mail", QStringLiteral(" Add"),
                   QStringLiteral("Add Email Account"), this);
    m_edit = button("AdvGlowButton2_Mail", QStringLiteral("Edit"),
                    QStringLiteral("Edit Email Account"), this);
    m_delete = button("AdvGlowButton3_Mail", QStringLiteral("Delete"),
                      QStringLiteral("Delete Email Account"), this);
    m_getMail = button("AdvGlow_Get1_Mail", QStringLiteral("Get Mail"),
                       QStringLiteral("Check Selected Email Account"), this);
    for (QPushButton* b : {m_add, m_edit, m_delete, m_getMail})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    m_periodic = new QCheckBox(QStringLiteral("5 Min Check"), this);
    m_periodic->setObjectName(QStringLiteral("AdvOfficeCheckBox_Check"));
    m_periodic->setToolTip(QStringLiteral("Check email every 5 minutes"));
    layout->addWidget(m_periodic);
}

QLineEdit* MailAccountPanel::addEdit(const char* objectName, const QString& label,
                                     const QString& hint) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(objectName));
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    // Rows appear in call order, so the constructor's order of addEdit() calls is the form's
    // order.
    m_form->addRow(label, edit);
    return edit;
}

mail::MailAccount MailAccountPanel::editedAccount() const {
    mail::MailAccount a;
    a.name = m_name->text();
    a.host = m_host->text();
    a.userName = m_user->text();
    a.password = m_password->text();
    // The port stays text as typed; nothing here checks that it is a number.
    a.port = m_port->text();
    a.address = m_address->text();
    a.plainLogin = m_plainLogin->isChecked();
    // The placeholder is not part of the text, so an untouched field gives an empty path.
    a.caFile = m_caFile->text();
    return a;
}

void MailAccountPanel::showAccount(const mail::MailAccount& a) {
    m_name->setText(a.name);
    m_host->setText(a.host);
    m_user->setText(a.userName);
    m_password->setText(a.password);
    m_port->setText(a.port);
    m_address->setText(a.address);
    m_plainLogin->setChecked(a.plainLogin);
    m_caFile->setText(a.caFile);
}

void MailAccountPanel::clearEdits() {
    // Every edit is emptied, the port included, so the 110 set at construction does not come back.
    for (QLineEdit* e : {m_name, m_host, m_user, m_password, m_port, m_address, m_caFile})
        e->clear();
    // The check box is reset too, so a cleared form never allows a plain login.
    m_plainLogin->setChecked(false);
}

} // namespace norvane::gui
