#pragma once

#include <QString>

class QWidget;

namespace norvane::gui {

// The plain confirmation every finished change shows ("Confirmation, You have saved ...").
void showConfirmation(QWidget* parent, const QString& text);
// An information box with a caption of its own ("Created - PDF Document").
void showInformation(QWidget* parent, const QString& title, const QString& text);
// The standard error box, with the component's own message.
void showError(QWidget* parent, const QString& message);
// A yes/no question; true for yes.
bool askYesNo(QWidget* parent, const QString& title, const QString& question);

// Tests set this so boxes record their text instead of blocking; null restores real boxes.
using MessageBoxHook = void (*)(const QString& kind, const QString& text);
void setMessageBoxHookForTests(MessageBoxHook hook, bool answerYes = true);

} // namespace norvane::gui
