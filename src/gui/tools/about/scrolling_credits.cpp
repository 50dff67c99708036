/*
 * Shows the credits as read-only HTML that scrolls itself. A timer moves the hidden vertical
 * scroll bar one step per tick and jumps back to the top at the end. Showing starts the timer,
 * hiding stops it, and the pointer entering stops it until it leaves again.
 */
#include "gui/tools/about/scrolling_credits.h"

#include <QScrollBar>
#include <QTimer>

namespace norvane::gui {

namespace {

const char kCredits[] = R"(
<div align="center">
<h2>Norvane OrganiZer for Linux</h2>
<p>Version 1.1</p>
<p>&nbsp;</p>
<h3>Made by</h3>
<p>The Norvane developers</p>
<p>&nbsp;</p>
<h3>Built with</h3>
<p>Qt 6 &mdash; widgets, printing, SQL, multimedia and the web engine</p>
<p>SQLite</p>
<p>libcurl and GMime for mail</p>
<p>libsodium for the password vault</p>
<p>libxlsxwriter for workbooks</p>
<p>libburn and libisofs for discs</p>
<p>SANE for scanning</p>
<p>The freedesktop icon themes</p>
<p>&nbsp;</p>
<h3>Thanks</h3>
<p>To everyone who sent us a note, found a fault or asked for a feature.</p>
<p>&nbsp;</p>
<p>Your records stay in your own data folder, in plain files.</p>
<p>&nbsp;</p>
</div>
)";

// One scroll step every 60 ms, about 16 steps a second.
constexpr int kStepMs = 60;

} // namespace

ScrollingCredits::ScrollingCredits(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HTMLCredit1_about"));
    setHtml(QString::fromUtf8(kCredits));
    setOpenExternalLinks(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(QStringLiteral("Credits"));
    m_timer = new QTimer(this);
    m_timer->setInterval(kStepMs);
    connect(m_timer, &QTimer::timeout, this, &ScrollingCredits::step);
}

bool ScrollingCredits::isScrolling() const {
    return m_timer->isActive();
}

void ScrollingCredits::step() {
    QScrollBar* bar = verticalScrollBar();
    // At the end it wraps to the top: with maximum 500, value 500 becomes 0 and value 10 becomes
    // 11.
    bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + 1);
}

void ScrollingCredits::enterEvent(QEnterEvent* event) {
    QTextBrowser::enterEvent(event);
    m_timer->stop();
}

void ScrollingCredits::leaveEvent(QEvent* event) {
    QTextBrowser::leaveEvent(event);
    // Leaving a hidden widget must not restart the timer, or it would keep ticking after hideEvent
    // stopped it.
    if (isVisible())
        m_timer->start();
}

void ScrollingCredits::showEvent(QShowEvent* event) {
    QTextBrowser::showEvent(event);
    m_timer->start();
}

void ScrollingCredits::hideEvent(QHideEvent* event) {
    QTextBrowser::hideEvent(event);
    m_timer->stop();
}

} // namespace norvane::gui
