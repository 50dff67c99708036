/*
 * Follows a job that libburn runs in its own thread. followUntilIdle() polls the drive's status
 * and progress, turns each status into a writer action text and the sector counts into elapsed and
 * estimated seconds, and hands them to report(). report() forwards only what changed to the sink.
 * A cancel request is passed on to libburn once, and the return value says whether that happened.
 */
#include "media/burning/drive_follower.h"

#include "media/burning/burn_texts.h"

#include <QElapsedTimer>
#include <QThread>
#include <libburn/libburn.h>

namespace norvane::media {

namespace {

constexpr int kPollMilliseconds = 100;

// libburn has no state of its own for power calibration (it happens while the job starts) nor
// for validation (we do that before the job), so those two never come from here.
QString actionText(burn::burn_drive_status status) {
    switch (status) {
    case burn::BURN_DRIVE_SPAWNING:
    case burn::BURN_DRIVE_GRABBING:
        return writerActionText(int(WriterAction::InitializingHardware));
    case burn::BURN_DRIVE_FORMATTING:
        return writerActionText(int(WriterAction::FormattingMedia));
    case burn::BURN_DRIVE_WRITING:
    case burn::BURN_DRIVE_WRITING_SYNC:
    case burn::BURN_DRIVE_WRITING_LEADIN:
    case burn::BURN_DRIVE_WRITING_PREGAP:
        return writerActionText(int(WriterAction::WritingData));
    case burn::BURN_DRIVE_WRITING_LEADOUT:
    case burn::BURN_DRIVE_CLOSING_TRACK:
    case burn::BURN_DRIVE_CLOSING_SESSION:
        return writerActionText(int(WriterAction::Finalization));
    case burn::BURN_DRIVE_READING:
    case burn::BURN_DRIVE_READING_SYNC:
        return writerActionText(int(WriterAction::Verifying));
    default:
        return {}; // erasing keeps the "Erasing Media" shown before
    }
}

} // namespace

DriveFollower::DriveFollower(burn::burn_drive* drive, const BurnProgressSink& sink)
    : m_drive(drive), m_sink(sink) {}

void DriveFollower::report(const QString& status, int elapsed, int estimated) {
    // A report goes out only when the status text changes or a seconds value moves; two polls in
    // the same second with the same action send nothing.
    const bool statusChanged = !status.isEmpty() && status != m_last.status;
    if (!statusChanged && elapsed == m_last.elapsedSeconds && estimated == m_last.estimatedSeconds)
        return;
    if (!status.isEmpty())
        m_last.status = status;
    m_last.elapsedSeconds = elapsed;
    m_last.estimatedSeconds = estimated;
    if (m_sink)
        m_sink({statusChanged ? status : QString(), elapsed, estimated});
}

bool DriveFollower::followUntilIdle(const CancelFlag* cancel) {
    QElapsedTimer clock;
    clock.start();
    bool cancelled = false;
    burn::burn_progress progress{};
    // The job's thread may not have left the idle state yet when we first look.
    while (burn::burn_drive_get_status(m_drive, nullptr) == burn::BURN_DRIVE_SPAWNING) {
        m_sawWork = true;
        // Elapsed seconds only; the estimate stays 0 while the job spawns.
        report(actionText(burn::BURN_DRIVE_SPAWNING), int(clock.elapsed() / 1000), 0);
        QThread::msleep(kPollMilliseconds / 2);
    }
    for (;;) {
        const burn::burn_drive_status status = burn::burn_drive_get_status(m_drive, &progress);
        if (status == burn::BURN_DRIVE_IDLE)
            break;
        m_sawWork = true;
        // The cancel is sent once, and the loop still waits for the drive to become idle.
        if (cancel && cancel->load() && !cancelled) {
            burn::burn_drive_cancel(m_drive);
            cancelled = true;
        }
        const qint64 ms = clock.elapsed();
        qint64 estimatedMs = ms;
        // Scales elapsed time by the share of sectors done: 20 s at sector 250 of 1000 gives 80 s.
        // qMax keeps the estimate no lower than elapsed, and before the first sector it equals
        // elapsed.
        if (progress.sectors > 0 && progress.sector > 0)
            estimatedMs = qMax(ms, ms * progress.sectors / progress.sector);
        report(actionText(status), int(ms / 1000), int(estimatedMs / 1000));
        QThread::msleep(kPollMilliseconds);
    }
    const int elapsed = int(clock.elapsed() / 1000);
    // The last report has elapsed equal to estimated, so the bar ends full.
    report(QString(), elapsed, elapsed);
    return cancelled;
}

} // namespace norvane::media
