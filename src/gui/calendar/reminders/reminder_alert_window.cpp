/*
 * A frameless, always-on-top window that pages through reminder messages and fades in and out on
 * two clock timers. showAlert puts it at the top-left of the primary screen and starts the
 * repeating fade timer. fadeTick raises the opacity step by step to TargetAlpha, then starts the
 * single-shot display timer. When that timer ends, displayOver starts the fade-out unless the
 * mouse is over the window. Hovering stops the display timer and undoes a fade-out, and leaving
 * starts the stay again. Deleting the last message hides the window at once.
 */
#include "gui/calendar/reminders/reminder_alert_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

ReminderAlertWindow::ReminderAlertWindow(QWidget* parent, AlertClock& clock)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_fade(clock.createTimer(FadeIntervalMs, false, [this] { fadeTick(); })),
      m_display(clock.createTimer(DisplayMs, true, [this] { displayOver(); })) {
    setObjectName(QStringLiteral("AdvAlertWindow1"));
    // The alert appears without taking focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The blue of the Office 2007 Luna style.
    setStyleSheet(QStringLiteral(
        "#AdvAlertWindow1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3efff, "
        "stop:1 #afd2ff); border: 1px solid #6593cf; }"));
    setAttribute(Qt::WA_StyledBackground);
    resize(360, 160);

    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("AlertText"));
    m_text->setTextFormat(Qt::RichText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(m_text, 1);

    auto* bar = new QHBoxLayout;
    m_previous = new QToolButton(this);
    m_previous->setArrowType(Qt::LeftArrow);
    m_previous->setToolTip(QStringLiteral("Previous"));
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("AlertPosition"));
    m_next = new QToolButton(this);
    m_next->setArrowType(Qt::RightArrow);
    m_next->setToolTip(QStringLiteral("Next"));
    m_delete = new QToolButton(this);
    m_delete->setObjectName(QStringLiteral("AlertDelete"));
    m_delete->setText(QStringLiteral("\u2715"));
    m_delete->setToolTip(QStringLiteral("Delete"));
    bar->addWidget(m_previous);
    bar->addWidget(m_position);
    bar->addWidget(m_next);
    bar->addStretch(1);
    bar->addWidget(m_delete);
    layout->addLayout(bar);

    connect(m_previous, &QToolButton::clicked, this, [this] { setCurrentIndex(m_current - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { setCurrentIndex(m_current + 1); });
    connect(m_delete, &QToolButton::clicked, this, &ReminderAlertWindow::deleteCurrent);

    refresh();
}

void ReminderAlertWindow::displayOver() {
    if (m_hovered)
        return;
    m_phase = Phase::FadingOut;
    m_fade->start();
}

void ReminderAlertWindow::addMessage(const QString& html) {
    m_messages.append(html);
    // A new message becomes the current one, so the newest is shown first.
    m_current = int(m_messages.size()) - 1;
    refresh();
}

void ReminderAlertWindow::setCurrentIndex(int index) {
    // An index out of range is ignored, which is how the arrow buttons stop at either end.
    if (index < 0 || index >= m_messages.size())
        return;
    m_current = index;
    refresh();
}

QString ReminderAlertWindow::positionText() const {
    return QStringLiteral("Norvane OrganiZer %1 of %2").arg(m_current + 1).arg(m_messages.size());
}

QString ReminderAlertWindow::currentText() const {
    return m_current >= 0 && m_current < m_messages.size() ? m_messages.at(m_current) : QString();
}

void ReminderAlertWindow::deleteCurrent() {
    if (m_current < 0 || m_current >= m_messages.size())
        return;
    m_messages.removeAt(m_current);
    // After removal, the same index points at the following message. At the end of the list it
    // steps back to the last message, and with none left it becomes -1. For example, deleting
    // message 3 of 3 shows 2 of 2.
    m_current = qMin(m_current, int(m_messages.size()) - 1);
    refresh();
    if (m_messages.isEmpty()) {
        m_fade->stop();
        m_display->stop();
        m_phase = Phase::Hidden;
        hide();
    }
}

void ReminderAlertWindow::refresh() {
    m_text->setText(currentText());
    m_position->setText(m_messages.isEmpty() ? QString() : positionText());
    m_previous->setEnabled(m_current > 0);
    m_next->setEnabled(m_current + 1 < m_messages.size());
    m_delete->setEnabled(!m_messages.isEmpty());
}

void ReminderAlertWindow::showAlert() {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    // The opacity restarts from zero each time, even if the window was already showing.
    m_alpha = 0;
    setWindowOpacity(0.0);
    show();
    raise();
    m_phase = Phase::FadingIn;
    m_fade->start();
}

void ReminderAlertWindow::fadeTick() {
    if (m_phase == Phase::FadingIn) {
        // Alpha climbs by FadeStep per tick and is clamped so the last step lands exactly on
        // TargetAlpha, which the check below needs.
        m_alpha = qMin(TargetAlpha, m_alpha + FadeStep);
        setWindowOpacity(m_alpha / 255.0);
        if (m_alpha >= TargetAlpha) {
            m_fade->stop();
            m_phase = Phase::Showing;
            m_display->start();
        }
    } else if (m_phase == Phase::FadingOut) {
        m_alpha = qMax(0, m_alpha - FadeStep);
        setWindowOpacity(m_alpha / 255.0);
        if (m_alpha == 0) {
            m_fade->stop();
            m_phase = Phase::Hidden;
            hide();
        }
    } else {
        m_fade->stop();
    }
}

void ReminderAlertWindow::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    if (m_phase == Phase::FadingOut) {
        // Coming back while it fades: show it again and wait for the mouse to leave.
        m_phase = Phase::Showing;
        m_fade->stop();
        m_alpha = TargetAlpha;
        setWindowOpacity(m_alpha / 255.0);
    }
    // The stay stops while the mouse is over the window. leaveEvent starts it again in full,
    // because Timer::start counts from now.
    m_display->stop();
    QWidget::enterEvent(event);
}

void ReminderAlertWindow::leaveEvent(QEvent* event) {
    m_hovered = false;
    if (m_phase == Phase::Showing)
        m_display->start();
    QWidget::leaveEvent(event);
}

} // namespace norvane::gui
