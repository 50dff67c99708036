#pragma once

#include "gui/widgets/message_boxes.h"

#include <QStringList>

namespace norvane::test {

// The message boxes a test run would have shown, one "kind:text" line each, so that no box
// blocks a test and every test can check what the user was told.
class MessageLog {
public:
    // Routes every box here from now on; questions get `answerYes`.
    static void install(bool answerYes = true) {
        gui::setMessageBoxHookForTests(&record, answerYes);
    }
    // Real boxes again.
    static void uninstall() { gui::setMessageBoxHookForTests(nullptr); }
    static QStringList& lines() {
        static QStringList shown;
        return shown;
    }

private:
    static void record(const QString& kind, const QString& text) {
        lines().append(kind + QLatin1Char(':') + text);
    }
};

} // namespace norvane::test
