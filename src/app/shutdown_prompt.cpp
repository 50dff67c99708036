/*
 * Asks the user, in a critical message box, whether to retry, close anyway or stay open after
 * shutdown writes have failed. When a test hook is set, the hook answers instead and no box is
 * built.
 */
#include "app/shutdown_prompt.h"

#include <QMessageBox>
#include <QPushButton>

namespace norvane::app {

namespace {
std::function<ShutdownChoice(const QStringList&)>& testAnswer() {
    // A function-local static, created on first use, so it exists before any test sets it.
    static std::function<ShutdownChoice(const QStringList&)> answer;
    return answer;
}
} // namespace

void setShutdownPromptForTests(std::function<ShutdownChoice(const QStringList&)> answer) {
    testAnswer() = std::move(answer);
}

ShutdownChoice askAfterFailedWrites(QWidget* parent, const QStringList& messages) {
    // Any non-empty function answers here, and the box is never shown.
    if (testAnswer())
        return testAnswer()(messages);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Norvane OrganiZer"),
                    QStringLiteral("Some of your files could not be saved. Closing now loses the "
                                   "changes in them."),
                    QMessageBox::NoButton, parent);
    box.setDetailedText(messages.join(QLatin1Char('\n')));
    box.setInformativeText(messages.join(QLatin1Char('\n')));
    QPushButton* retry = box.addButton(QStringLiteral("&Retry"), QMessageBox::AcceptRole);
    QPushButton* close =
        box.addButton(QStringLiteral("&Close anyway"), QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QStringLiteral("&Stay open"), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    // Escape counts as Stay open.
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == close)
        return ShutdownChoice::CloseAnyway;
    if (box.clickedButton() == retry)
        return ShutdownChoice::Retry;
    // Any other outcome, Stay open included, ends as StayOpen and keeps the program running.
    return ShutdownChoice::StayOpen;
}

} // namespace norvane::app
