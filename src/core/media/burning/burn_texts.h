#pragma once

#include <QString>

namespace norvane::media {

// The texts the burn page and organizer-cli show while a disc is burned or erased.
namespace burn_text {
inline constexpr const char* preparing = "Preparing to Burn DVD";
inline constexpr const char* erasing = "Erasing Media";
inline constexpr const char* importing = "Importing ";            // followed by the file's name
inline constexpr const char* preparingImage = "Preparing image "; // followed by the file's name
inline constexpr const char* done = "Burning Done";
} // namespace burn_text

// What the writer is doing, numbered as the status line knows it.
enum class WriterAction {
    ValidatingMedia = 0,
    FormattingMedia = 1,
    InitializingHardware = 2,
    CalibratingPower = 3,
    WritingData = 4,
    Finalization = 5,
    Completed = 6,
    Verifying = 7,
};

// "Validating media" … "Verifying" for 0 … 7, empty for any other value.
QString writerActionText(int action);

// "Elapsed time: 3 s   Estimated time: 10 s   Remaining time: 7 s".
QString timeText(int elapsedSeconds, int estimatedSeconds);

} // namespace norvane::media
