#pragma once

#include "media/burning/burn_types.h"

namespace burn {
struct burn_drive;
}

namespace norvane::media {

// Polls a drive while libburn works on it in its own thread, turning its state into the writer's
// action texts and the elapsed and estimated times. With a cancel flag, a set flag cancels the job.
class DriveFollower {
public:
    DriveFollower(burn::burn_drive* drive, const BurnProgressSink& sink);

    // Returns when the drive is idle again; true when the cancel flag stopped the job.
    bool followUntilIdle(const CancelFlag* cancel);
    // False when the drive never left the idle state: libburn refused to start the job.
    bool sawWork() const { return m_sawWork; }

private:
    void report(const QString& status, int elapsed, int estimated);

    burn::burn_drive* m_drive;
    const BurnProgressSink& m_sink;
    BurnProgress m_last;
    bool m_sawWork = false;
};

} // namespace norvane::media
