/*
 * Shows confirmation, information, error and yes/no boxes, either through a test hook or through
 * QMessageBox. The hook and the canned yes/no answer are file-level globals that are set together.
 */
#include "gui/widgets/message_boxes.h"

#include <QMessageBox>

namespace norvane::gui {

namespace {
// A plain function pointer; null means the real boxes are shown.
MessageBoxHook g_hook = nullptr;
// The answer askYesNo returns while a hook is set.
bool g_answerYes = true;
} // namespace

void setMessageBoxHookForTests(MessageBoxHook hook, bool answerYes) {
    g_hook = hook;
    g_answerYes = answerYes;
}

void showConfirmation(QWidget* parent, const QString& text) {
    // The hook receives only a kind name and the text; the parent and any caption are dropped.
    if (g_hook)
        return g_hook(QStringLiteral("confirmation"), text);
    // A confirmation always carries the application's caption.
    QMessageBox::information(parent, QStringLiteral("Norvane OrganiZer"), text);
}

void showInformation(QWidget* parent, const QString& title, const QString& text) {
    if (g_hook)
        return g_hook(QStringLiteral("information"), text);
    QMessageBox::information(parent, title, text);
}

void showError(QWidget* parent, const QString& message) {
    if (g_hook)
        return g_hook(QStringLiteral("error"), message);
    QMessageBox::critical(parent, QStringLiteral("Error"), message);
}

bool askYesNo(QWidget* parent, const QString& title, const QString& question) {
    if (g_hook) {
        // The hook records the question, and the stored answer is returned without asking anyone.
        g_hook(QStringLiteral("question"), question);
        return g_answerYes;
    }
    // Only Yes counts as true; No or closing the box gives false.
    return QMessageBox::question(parent, title, question) == QMessageBox::Yes;
}

} // namespace norvane::gui
