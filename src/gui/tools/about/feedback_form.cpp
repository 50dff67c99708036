/*
 * Builds the About page's note form and hands a filled-in note to the shell's SendFeedback action.
 * The constructor lays out three one-line fields, a stretching note box, a status label and a Send
 * button whose click runs send. The send path disables the button and shows a status until an
 * answer arrives through feedbackFinished, or at once when no handler takes the action.
 */
#include "gui/tools/about/feedback_form.h"

#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norvane::gui {

FeedbackForm::FeedbackForm(ShellContext& shell, QWidget* parent) : QFrame(parent), m_shell(shell) {
    setObjectName(QStringLiteral("Send_us_a_note_Form"));
    setFrameShape(QFrame::StyledPanel);
    // Each one-line field gets an object name and an accessible name; the visible labels come from
    // the form rows below.
    const auto line = [this](const char* name, const char* label) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(QLatin1String(label));
        return edit;
    };
    m_name = line("Feedback_Name", "Name:");
    m_email = line("Feedback_Email", "Email:");
    m_subject = line("Feedback_Subject", "Subject:");
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("Feedback_Note"));
    m_note->setAccessibleName(QStringLiteral("Note"));
    m_send = new QPushButton(QStringLiteral("Send"), this);
    m_send->setObjectName(QStringLiteral("Feedback_Send"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Feedback_Status"));
    m_status->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name:"), m_name);
    form->addRow(QStringLiteral("Email:"), m_email);
    form->addRow(QStringLiteral("Subject:"), m_subject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // Stretch factor 1 gives the note box all the extra height when the frame grows.
    layout->addWidget(m_note, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_send, 0, Qt::AlignRight);
    connect(m_send, &QPushButton::clicked, this, &FeedbackForm::send);
}

void FeedbackForm::send() {
    // The form itself goes along under "notify" as a QObject, so the receiver has an object to
    // answer through the feedbackFinished slot.
    const QVariantMap note{{QStringLiteral("name"), m_name->text()},
                           {QStringLiteral("email"), m_email->text()},
                           {QStringLiteral("subject"), m_subject->text()},
                           {QStringLiteral("message"), m_note->toPlainText()},
                           {QStringLiteral("notify"), QVariant::fromValue<QObject*>(this)}};
    // The button stays off while a note is on its way, so one click cannot send it twice.
    m_send->setEnabled(false);
    m_status->setText(QStringLiteral("Sending..."));
    // A false result means nothing took the action, so the button comes back and the status says
    // why.
    if (!m_shell.triggerAction(QString::fromLatin1(actions::SendFeedback), note)) {
        m_send->setEnabled(true);
        m_status->setText(QStringLiteral(
            "Sending notes is not set up: this program has no mail sending module."));
    }
}

void FeedbackForm::feedbackFinished(bool sent, const QString& text) {
    m_status->setText(text);
    // A note that went out is not sent twice; one that failed may be tried again.
    m_send->setEnabled(!sent);
}

} // namespace norvane::gui
