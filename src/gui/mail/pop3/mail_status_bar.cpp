#include "gui/mail/pop3/mail_status_bar.h"

#include <QLabel>
#include <QProgressBar>

namespace norvane::gui {

MailStatusBar::MailStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar2_Mail"));
    setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("StatusBar2_MailPanel%1").arg(i));
        m_panels[i]->setMinimumWidth(i == 0 ? 80 : 240);
        addWidget(m_panels[i], i);
    }
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress_Mail"));
    m_progress->setFormat(QStringLiteral("Header %v of %m"));
    m_progress->setMaximumWidth(220);
    m_progress->hide();
    addPermanentWidget(m_progress);
    m_unencrypted =
        new QLabel(QStringLiteral("\u26a0 Not encrypted: password sent in clear text"), this);
    m_unencrypted->setObjectName(QStringLiteral("Unencrypted_Mail"));
    m_unencrypted->setToolTip(
        QStringLiteral("The server offers no STLS and this account allows a plain text login: "
                       "anyone on the way can read the password and the mail."));
    QFont bold = m_unencrypted->font();
    bold.setBold(true);
    m_unencrypted->setFont(bold);
    m_unencrypted->hide();
    addPermanentWidget(m_unencrypted);
    m_count = new QLabel(QStringLiteral("Messages"), this);
    m_count->setObjectName(QStringLiteral("Label2_Mail"));
    addPermanentWidget(m_count);
}

void MailStatusBar::setPanelText(int panel, const QString& text) {
    m_panels[panel]->setText(text);
}

void MailStatusBar::setCountText(const QString& text) {
    m_count->setText(text);
}

void MailStatusBar::showCount(int count) {
    setPanelText(0, QString::number(count));
    setCountText(QString::number(count));
    m_progress->setRange(0, count);
    m_progress->setValue(0);
    m_progress->setVisible(count > 0);
}

void MailStatusBar::setHeadersListed(int done) {
    m_progress->setValue(done);
}

void MailStatusBar::hideProgress() {
    m_progress->hide();
}

void MailStatusBar::setUnencryptedWarning(bool shown) {
    m_unencrypted->setVisible(shown);
}

bool MailStatusBar::isUnencryptedWarningShown() const {
    return !m_unencrypted->isHidden();
}

} // namespace norvane::gui
