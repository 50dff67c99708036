#pragma once

#include <QMetaType>
#include <QString>
#include <atomic>
#include <functional>

namespace norvane::media {

// One progress report of a burn or an erase. A report with an empty status keeps the status shown
// before; times are -1 until the writer or eraser can estimate them.
struct BurnProgress {
    QString status;
    int elapsedSeconds = -1;
    int estimatedSeconds = -1;

    bool hasTimes() const { return estimatedSeconds >= 0; }
};

using BurnProgressSink = std::function<void(const BurnProgress&)>;

// How a burn or an erase ended; `message` is the library's own text on failure and
// "Burning Done" after a successful burn.
struct BurnResult {
    enum class Outcome { Done, Failed, Cancelled };
    Outcome outcome = Outcome::Done;
    QString message;

    bool ok() const { return outcome == Outcome::Done; }
    static BurnResult done(QString text = {}) { return {Outcome::Done, std::move(text)}; }
    static BurnResult failed(QString text) { return {Outcome::Failed, std::move(text)}; }
    static BurnResult cancelled() {
        return {Outcome::Cancelled, QStringLiteral("Burning cancelled")};
    }
};

// A burn: the drive's address, the folder or single file to put on the disc, the volume name.
struct WriteRequest {
    QString driveAddress;
    QString source;
    QString volumeName;
    bool finalize = false; // close the disc; otherwise it stays appendable
};

struct BlankRequest {
    QString driveAddress;
    bool full = false;
};

// A recorder as the drive scan reports it.
struct DriveInfo {
    QString address; // what a burn or an erase takes, e.g. "/dev/sr0"
    QString vendor;
    QString product;
};

// Set from any thread; the burner looks at it between steps and on every progress report.
using CancelFlag = std::atomic<bool>;

} // namespace norvane::media

Q_DECLARE_METATYPE(norvane::media::BurnProgress)
Q_DECLARE_METATYPE(norvane::media::BurnResult)
Q_DECLARE_METATYPE(norvane::media::WriteRequest)
Q_DECLARE_METATYPE(norvane::media::BlankRequest)
Q_DECLARE_METATYPE(norvane::media::DriveInfo)
