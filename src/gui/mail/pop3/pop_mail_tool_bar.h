#pragma once

#include <QStyle>
#include <QToolBar>

class QToolButton;

namespace norvane::gui {

// The page's tool bar `AdvToolBar1_Mail`: Get Mail, Attachment, Setup Account, Delete Email and
// Disconnect. The page wires each button; the bar only knows which of them wait for the mailbox.
class PopMailToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit PopMailToolBar(QWidget* parent = nullptr);

    QToolButton* getMailButton() const { return m_getMail; }
    QToolButton* attachmentButton() const { return m_attachment; }
    QToolButton* setupButton() const { return m_setup; }
    QToolButton* deleteButton() const { return m_delete; }
    QToolButton* disconnectButton() const { return m_disconnect; }

    // While the mailbox works, Get Mail and Delete Email are off; Disconnect stays on to cancel.
    void setBusy(bool busy);

private:
    QToolButton* addButton(const char* objectName, const QString& caption, const QString& hint,
                           QStyle::StandardPixmap icon);

    QToolButton* m_getMail = nullptr;
    QToolButton* m_attachment = nullptr;
    QToolButton* m_setup = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_disconnect = nullptr;
};

} // namespace norvane::gui
