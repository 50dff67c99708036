/*
 * Builds a status bar with two text panels, a header progress bar, an encryption warning and a
 * count label. Each panel keeps its whole text in m_texts and shows a one-line copy shortened to
 * its width, recomputed on every set and on every resize or show of the label through the event
 * filter.
 */
#include "gui/mail/pop3/mail_status_bar.h"

#include <QEvent>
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
        // A long error must not widen the page: the panel takes the room there is.
        m_panels[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The filter lets a panel shorten its text again whenever its width changes.
        m_panels[i]->installEventFilter(this);
        addWidget(m_panels[i], i);
    }
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress_Mail"));
    m_progress->setFormat(QStringLiteral("Header %v of %m"));
    m_progress->setMaximumWidth(220);
    m_progress->hide();
    // Permanent widgets sit at the right, after the two panels.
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
    // The whole text is stored first so later resizes shorten from it, not from an already
    // shortened line.
    m_texts[panel] = text;
    showPanelText(panel);
}

void MailStatusBar::showPanelText(int panel) {
    QLabel* label = m_panels[panel];
    // One line, shortened to the panel; the whole text (an error with its advice) in the tooltip.
    QString line = m_texts[panel];
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Not laid out yet, a panel has no width of its own to fit.
    const int room = label->isVisible() ? label->width() : QWIDGETSIZE_MAX;
    const QString shown = label->fontMetrics().elidedText(line, Qt::ElideRight, room);
    label->setText(shown);
    // The tooltip holds the whole text whenever the shown line differs from it; "Error\nCheck
    // host" fits as "Error Check host" yet still gets one, because the line break was replaced.
    label->setToolTip(shown == m_texts[panel] ? QString() : m_texts[panel]);
}

bool MailStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        for (int i = 0; i < 2; ++i)
            if (watched == m_panels[i])
                showPanelText(i);
    return QStatusBar::eventFilter(watched, event);
}

void MailStatusBar::setCountText(const QString& text) {
    m_count->setText(text);
}

void MailStatusBar::showCount(int count) {
    setPanelText(0, QString::number(count));
    setCountText(QString::number(count));
    // With the format "Header %v of %m", a count of 12 and setHeadersListed(3) read "Header 3 of
    // 12"; a count of 0 hides the bar.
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
    // Tests the widget's own hidden flag, so this is true after setUnencryptedWarning(true) even
    // before the bar itself is on screen.
    return !m_unencrypted->isHidden();
}

} // namespace norvane::gui
