#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace norvane::gui {

class ShellContext;

// The "Send us a note" form of the About page. "Send" hands the note to the mail module, which
// sends it through the user's send account; without that module the form says sending is not
// set up.
class FeedbackForm : public QFrame {
    Q_OBJECT
public:
    FeedbackForm(ShellContext& shell, QWidget* parent = nullptr);

    QLabel* status() const { return m_status; }
    QPushButton* sendButton() const { return m_send; }

public Q_SLOTS:
    // The mail module's answer.
    void feedbackFinished(bool sent, const QString& text);

private:
    void send();

    ShellContext& m_shell;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_subject = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QPushButton* m_send = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace norvane::gui
