/*
 * Builds the mail page's tool bar as five text-beside-icon buttons with object names, tool tips
 * and standard style icons, and hands them to the page for wiring; setBusy toggles only Get Mail
 * and Delete Email.
 */
#include "gui/mail/pop3/pop_mail_tool_bar.h"

#include <QToolButton>

namespace norvane::gui {

PopMailToolBar::PopMailToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("AdvToolBar1_Mail"));
    m_getMail = addButton("AdvToolBarMenuButton1_Mail", QStringLiteral("Get Mail"),
                          QStringLiteral("Check your Mail"), QStyle::SP_BrowserReload);
    m_attachment = addButton("Attach123", QStringLiteral("Attachment"),
                             QStringLiteral("Save Attachments"), QStyle::SP_DialogSaveButton);
    m_setup =
        addButton("AdvToolBarMenuButton16_Mail", QStringLiteral("Setup Account"),
                  QStringLiteral("Setup New Email Account"), QStyle::SP_FileDialogDetailedView);
    m_delete = addButton("AdvToolBarMenuButton18_Mail", QStringLiteral("Delete Email"),
                         QStringLiteral("Delete Email"), QStyle::SP_TrashIcon);
    m_disconnect = addButton("AdvToolBarMenuButton20_Mail", QStringLiteral("Disconnect"),
                             QStringLiteral("Disconnect"), QStyle::SP_DialogCloseButton);
}

// Each button is a child of the bar and is appended after the earlier ones, so the constructor's
// call order is the order on screen.
QToolButton* PopMailToolBar::addButton(const char* objectName, const QString& caption,
                                       const QString& hint, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setText(caption);
    b->setToolTip(hint);
    b->setIcon(style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addWidget(b);
    return b;
}

void PopMailToolBar::setBusy(bool busy) {
    // Attachment and Setup Account also stay enabled while busy.
    m_getMail->setEnabled(!busy);
    m_delete->setEnabled(!busy);
}

} // namespace norvane::gui
