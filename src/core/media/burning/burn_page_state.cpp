/*
 * Keeps the burn page's state apart from its widgets. start() enters a job, apply() folds each
 * report into the status, time and bar values, and finish() returns to idle with the message to
 * show. controls() derives the widgets' state from the current job.
 */
#include "media/burning/burn_page_state.h"

#include "media/burning/burn_texts.h"

namespace norvane::media {

bool BurnPageState::burnEnabled(const QString& source, int recorderCount) {
    return !source.isEmpty() && recorderCount > 0;
}

BurnControls BurnPageState::controls() const {
    if (!busy())
        return {};
    BurnControls c;
    c.recorderEnabled = c.sourceEnabled = c.loadVideoEnabled = false;
    c.volumeEnabled = c.checkBoxesEnabled = false;
    c.progressVisible = true;
    c.burnVisible = c.eraseVisible = false;
    // Only a burn offers Cancel, since the burner never interrupts an erase.
    c.cancelVisible = m_job == Job::Burning;
    return c;
}

void BurnPageState::start(Job job) {
    m_job = job;
    m_status = QString::fromLatin1(job == Job::Erasing ? burn_text::erasing : burn_text::preparing);
    m_time.clear();
    m_maximum = 0;
    m_value = 0;
}

void BurnPageState::apply(const BurnProgress& progress) {
    if (!progress.status.isEmpty())
        m_status = progress.status;
    if (progress.hasTimes()) {
        m_maximum = progress.estimatedSeconds;
        // Clamped to the maximum: 12 s elapsed of 10 s estimated gives 10.
        m_value = qMin(progress.elapsedSeconds, progress.estimatedSeconds);
        m_time = media::timeText(progress.elapsedSeconds, progress.estimatedSeconds);
    }
}

QString BurnPageState::finish(const BurnResult& result) {
    // Read before the reset, to pick "Burning Done" for a burn and no text for an erase.
    const Job job = m_job;
    m_job = Job::None;
    if (result.ok())
        return job == Job::Burning ? QString::fromLatin1(burn_text::done) : QString();
    return result.message;
}

} // namespace norvane::media
