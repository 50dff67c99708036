/*
 * Maps writer action numbers to their status texts and formats the time line, where remaining is
 * estimated minus elapsed.
 */
#include "media/burning/burn_texts.h"

#include <array>

namespace norvane::media {

QString writerActionText(int action) {
    // "Intializing" is the status line's own spelling.
    static const std::array<const char*, 8> texts = {
        "Validating media",  "Formatting media", "Intializing hardware",
        "Calibrating power", "Writing data",     "Finalization",
        "Completed",         "Verifying"};
    // Out-of-range numbers give an empty text, which a progress report treats as "keep the current
    // status".
    if (action < 0 || action >= int(texts.size()))
        return {};
    return QString::fromLatin1(texts[size_t(action)]);
}

QString timeText(int elapsedSeconds, int estimatedSeconds) {
    return QStringLiteral("Elapsed time: %1 s   Estimated time: %2 s   Remaining time: %3 s")
        .arg(elapsedSeconds)
        .arg(estimatedSeconds)
        .arg(estimatedSeconds - elapsedSeconds);
}

} // namespace norvane::media
