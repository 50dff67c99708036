#pragma once

#include "gui/calendar/reminders/alert_clock.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QLabel;
class QToolButton;

namespace norvane::gui {

// The start-up alert `AdvAlertWindow1`: a small always-on-top window at the top-left of the
// screen that fades in, stays two seconds unless the mouse is on it, and fades out. It holds
// messages the user can page through and delete. Its timers run on an AlertClock.
class ReminderAlertWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int TargetAlpha = 220; // of 255
    static constexpr int FadeIntervalMs = 10;
    static constexpr int FadeStep = 2;
    static constexpr int DisplayMs = 2000;

    explicit ReminderAlertWindow(QWidget* parent = nullptr,
                                 AlertClock& clock = AlertClock::eventLoop());

    void addMessage(const QString& html);
    const QStringList& messages() const { return m_messages; }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // "Norvane OrganiZer 1 of 2"
    QString positionText() const;
    QString currentText() const;
    void deleteCurrent();

    // Places the window and starts the fade in.
    void showAlert();
    int alpha() const { return m_alpha; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Phase { Hidden, FadingIn, Showing, FadingOut };
    void fadeTick();
    void displayOver();
    void refresh();

    QStringList m_messages;
    int m_current = -1;
    int m_alpha = 0;
    Phase m_phase = Phase::Hidden;
    bool m_hovered = false;
    std::unique_ptr<AlertClock::Timer> m_fade;
    std::unique_ptr<AlertClock::Timer> m_display;
    QLabel* m_text;
    QLabel* m_position;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_delete;
};

} // namespace norvane::gui
