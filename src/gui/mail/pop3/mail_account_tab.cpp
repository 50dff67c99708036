/*
 * Puts a checkable "Check POP Mail" button above the account panel, starting checked with the
 * panel shown; toggling the button shows or hides the panel through setPanelShown().
 */
#include "gui/mail/pop3/mail_account_tab.h"

#include "gui/mail/pop3/mail_account_panel.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

MailAccountTab::MailAccountTab(mail::MailAccountBook& book, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AdvToolPanelTab1_Mail"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("AdvToolPanelTab1_MailButton"));
    m_button->setText(QStringLiteral("Check POP Mail"));
    m_button->setCheckable(true);
    m_button->setChecked(true);
    layout->addWidget(m_button);
    m_panel = new MailAccountPanel(book, this);
    m_panel->setMinimumWidth(300);
    layout->addWidget(m_panel, 1);
    connect(m_button, &QToolButton::toggled, this, &MailAccountTab::setPanelShown);
}

void MailAccountTab::setPanelShown(bool shown) {
    m_panel->setVisible(shown);
    // Blocks the button's toggled signal so setting its state from outside does not call back into
    // this method.
    const QSignalBlocker block(m_button);
    m_button->setChecked(shown);
}

} // namespace norvane::gui
