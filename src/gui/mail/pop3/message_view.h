#pragma once

#include "mail/pop3/mail_message.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace norvane::gui {

class MailWebView;

// The opened message: the eight header labels, the pager with "Email Text" and "Web", and the
// attachment panel `pnlAttachments`.
class MessageView : public QWidget {
    Q_OBJECT
public:
    explicit MessageView(QWidget* parent = nullptr);

    void showMessage(const mail::MailMessage& message);
    void clearMessage();
    // Empties the text and the attachment list only (choosing another account).
    void clearTextAndAttachments();

    const mail::MailMessage& message() const { return m_message; }
    QString memoText() const;
    bool memoIsHtml() const { return m_message.textIsHtml; }
    // Attachment indexes chosen in the list, in list order; all when none is chosen.
    QVector<int> chosenAttachments() const;

    QTabWidget* pager() const { return m_pager; }
    MailWebView* webView() const { return m_web; }
    QPushButton* saveButton() const { return m_save; }
    QTreeWidget* attachmentList() const { return m_parts; }
    void showWebPage();

Q_SIGNALS:
    void pagerChanged();
    void attachmentActivated(int index);

private:
    QLabel* m_values[8] = {};
    QPlainTextEdit* m_memo = nullptr;
    QTabWidget* m_pager = nullptr;
    MailWebView* m_web = nullptr;
    QWidget* m_attachments = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_count = nullptr;
    QTreeWidget* m_parts = nullptr;
    mail::MailMessage m_message;
};

} // namespace norvane::gui
