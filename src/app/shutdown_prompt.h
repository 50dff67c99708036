#pragma once

#include <QStringList>
#include <functional>

class QWidget;

namespace norvane::app {

enum class ShutdownChoice { Retry, CloseAnyway, StayOpen };

// Asks what to do when some files could not be written at shutdown, listing every failure.
ShutdownChoice askAfterFailedWrites(QWidget* parent, const QStringList& messages);

// Tests answer the question instead of a user; an empty function restores the real box.
void setShutdownPromptForTests(std::function<ShutdownChoice(const QStringList&)> answer);

} // namespace norvane::app
