/*
 * Drives libburn through a burn or an erase. write() checks the source, takes the drive lock and
 * waits for libburn to go idle. It then grabs the drive, has IsoImageBuilder import and prepare
 * the image, and builds a one-track disc in BurnJob. runDriveJob starts that job and follows it
 * with DriveFollower until the drive is idle. blank() takes the same lock and follow path, but
 * grabs and erases through the isoburn glue, and each operation clears the message queue first so
 * failures report libburn's own most severe message.
 */
#include "media/burning/disc_burner.h"

#include "media/burning/burn_library.h"
#include "media/burning/burn_texts.h"
#include "media/burning/drive_follower.h"
#include "media/burning/drive_grab.h"
#include "media/burning/iso_image_builder.h"
#include "media/burning/isoburn_glue.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <libburn/libburn.h>

namespace norvane::media {

namespace {

// Sends a status with no times; they stay -1, so the receiver keeps its time line and bar.
void say(const BurnProgressSink& sink, const QString& status) {
    if (sink)
        sink({status});
}

// The disc objects of one burn: one session with one data track fed by the image.
struct BurnJob {
    burn::burn_source* image = nullptr;
    burn::burn_track* track = nullptr;
    burn::burn_session* session = nullptr;
    burn::burn_disc* disc = nullptr;
    burn::burn_write_opts* opts = nullptr;
    bool consumed = false;

    // Frees containers before their contents: options, disc, session, track, and finally the image
    // the track reads.
    ~BurnJob() {
        // libisofs' writer thread runs until its output is read to the end or cancelled.
        if (!consumed && image && image->cancel)
            image->cancel(image);
        if (opts)
            burn::burn_write_opts_free(opts);
        if (disc)
            burn::burn_disc_free(disc);
        if (session)
            burn::burn_session_free(session);
        if (track)
            burn::burn_track_free(track);
        if (image)
            burn::burn_source_free(image);
    }
};

// Waits for the drive to know its disc; an unusable disc gives the reason.
bool mediaUsable(burn::burn_drive* drive, bool* appendable, QString* error) {
    // Polls every 50 ms, with no time limit, until the drive has examined its disc.
    burn::burn_disc_status status;
    while ((status = burn::burn_disc_get_status(drive)) == burn::BURN_DISC_UNREADY)
        QThread::msleep(50);
    *appendable = status == burn::BURN_DISC_APPENDABLE;
    switch (status) {
    case burn::BURN_DISC_BLANK:
    case burn::BURN_DISC_APPENDABLE:
        return true;
    case burn::BURN_DISC_EMPTY:
        *error = QStringLiteral("There is no disc in the drive.");
        return false;
    case burn::BURN_DISC_FULL:
        *error = QStringLiteral("The disc is full or closed; erase it first.");
        return false;
    default:
        *error =
            BurnLibrary::takeMessage(QStringLiteral("The disc in the drive cannot be written."));
        return false;
    }
}

// Overwritable media (DVD+RW, DVD-RAM, file-backed drives) have no sessions to close: they stay
// writable whatever the choice, and libburn refuses multi-session mode on them.
bool canStayAppendable(burn::burn_drive* drive) {
    // A failing query counts as no multi-session, so the disc gets closed.
    burn::burn_multi_caps* caps = nullptr;
    if (burn::burn_disc_get_multi_caps(drive, burn::BURN_WRITE_NONE, &caps, 0) < 0 || !caps)
        return false;
    const bool multi = caps->multi_session != 0;
    burn::burn_disc_free_multi_caps(&caps);
    return multi;
}

// Sets up the write of the image prepared by `builder` onto the disc in `drive`.
bool setUpJob(burn::burn_drive* drive, IsoImageBuilder& builder, bool finalize, BurnJob& job,
              QString* error) {
    bool appendable = false;
    if (!mediaUsable(drive, &appendable, error))
        return false;
    job.opts = burn::burn_write_opts_new(drive);
    // Multi-session is requested only when the user did not ask to finalize and the medium
    // supports it; an overwritable disc always gets 0.
    burn::burn_write_opts_set_multi(job.opts, !finalize && canStayAppendable(drive) ? 1 : 0);
    burn::burn_write_opts_set_underrun_proof(job.opts, 1);
    int startBlock = 0;
    // On an appendable disc the image starts at the next writable address, so its block addresses
    // follow the earlier sessions. If that query fails, 0 is used.
    if (appendable) {
        int lba = 0, nwa = 0;
        if (burn::burn_disc_track_lba_nwa(drive, job.opts, 0, &lba, &nwa) > 0)
            startBlock = nwa;
    }
    // The builder's stream becomes libburn's data source; a null result means startWriting already
    // filled `error`.
    job.image = reinterpret_cast<burn::burn_source*>(builder.startWriting(startBlock, error));
    if (!job.image)
        return false;
    job.track = burn::burn_track_create();
    burn::burn_track_define_data(job.track, 0, 0, 1, BURN_MODE1);
    if (burn::burn_track_set_source(job.track, job.image) != burn::BURN_SOURCE_OK) {
        *error = BurnLibrary::takeMessage(QStringLiteral("The image cannot be read."));
        return false;
    }
    job.session = burn::burn_session_create();
    burn::burn_session_add_track(job.session, job.track, BURN_POS_END);
    job.disc = burn::burn_disc_create();
    burn::burn_disc_add_session(job.disc, job.session, BURN_POS_END);
    // Picks a write type the drive and medium accept. If none fits, libburn's reasons text becomes
    // the fallback message.
    char reasons[BURN_REASONS_LEN] = {};
    if (burn::burn_write_opts_auto_write_type(job.opts, job.disc, reasons, 0) ==
        burn::BURN_WRITE_NONE) {
        *error = BurnLibrary::takeMessage(QString::fromLocal8Bit(reasons).trimmed());
        return false;
    }
    return true;
}

struct DriveJob {
    bool cancelled = false;
    QString failure; // libburn's message when the job failed or would not start
};

// Starts a job libburn runs in its own thread and follows it until the drive is idle.
DriveJob runDriveJob(burn::burn_drive* drive, const BurnProgressSink& sink,
                     const CancelFlag* cancel, const std::function<void()>& start,
                     const QString& fallback) {
    DriveJob outcome;
    // Following starts right after the job is launched; DriveFollower waits out the spawning state
    // itself.
    start();
    outcome.cancelled = DriveFollower(drive, sink).followUntilIdle(cancel);
    // A cancelled job returns without reading the queue, so the caller reports only the
    // cancellation.
    if (outcome.cancelled)
        return outcome;
    // A refused job leaves "wrote well" true; its reason is in the queue either way.
    outcome.failure = BurnLibrary::takeMessage({});
    // A job that wrote badly but queued no message still fails, with `fallback`.
    if (!burn::burn_drive_wrote_well(drive) && outcome.failure.isEmpty())
        outcome.failure = fallback;
    return outcome;
}

} // namespace

QVector<DriveInfo> DiscBurner::listDrives(QString* error) {
    QVector<DriveInfo> drives;
    QString failure;
    if (!BurnLibrary::start(&failure)) {
        if (error)
            *error = failure;
        return drives;
    }
    // libburn refuses to scan while a drive is held, so the scan takes the same lock as burns and
    // erases.
    QMutexLocker lock(&BurnLibrary::driveMutex());
    BurnLibrary::clearMessages();
    burn::burn_drive_info* infos = nullptr;
    unsigned int count = 0;
    int ret;
    // A thread of a burn that just ended may still be winding down; give it a moment.
    for (int attempt = 0; attempt < 30; ++attempt) {
        // Up to 30 attempts, 100 ms apart after a refusal. Within one attempt, a return of 0 means
        // the scan is still running.
        while ((ret = burn::burn_drive_scan(&infos, &count)) == 0)
            QThread::msleep(10);
        if (ret > 0)
            break;

        QThread::msleep(100);
    }
    // If every attempt was refused, the last result is negative, and the empty list comes back
    // with libburn's reason.
    if (ret < 0) {
        if (error)
            *error = BurnLibrary::takeMessage(QStringLiteral("The recorders cannot be listed."));
        return drives;
    }
    for (unsigned int i = 0; i < count; ++i) {
        char address[BURN_DRIVE_ADR_LEN] = {};
        // A drive with an unreadable or empty address is skipped, but it is still forgotten below.
        if (burn::burn_drive_get_adr(&infos[i], address) > 0 && address[0])
            drives.append({QString::fromLocal8Bit(address),
                           QString::fromLocal8Bit(infos[i].vendor).trimmed(),
                           QString::fromLocal8Bit(infos[i].product).trimmed()});
        // Scanning locks every drive; leave them to other programs until one is chosen.
        burn::burn_drive_info_forget(&infos[i], 0);
    }
    // The array is freed only after each entry was forgotten.
    if (infos)
        burn::burn_drive_info_free(infos);
    return drives;
}

BurnResult DiscBurner::write(const WriteRequest& request, const BurnProgressSink& sink) {
    // The flag is reset as each burn starts, so a cancel left over from an earlier burn, or sent
    // before this call, has no effect.
    m_cancel.store(false);
    say(sink, QString::fromLatin1(burn_text::preparing));
    // Refused before the drive is even touched (grabbing it closes its tray).
    if (!QFileInfo::exists(request.source))
        return BurnResult::failed(
            QStringLiteral("The source %1 does not exist.").arg(request.source));
    QString error;
    if (!BurnLibrary::start(&error))
        return BurnResult::failed(error);
    // The lock is held to the end; waitUntilIdle needs it held, and it lets a cancelled burn's
    // thread finish first.
    QMutexLocker lock(&BurnLibrary::driveMutex());
    BurnLibrary::waitUntilIdle();
    BurnLibrary::clearMessages();
    // builder and job are declared after grab, so both are destroyed before it on every return
    // below.
    DriveGrab grab;
    if (!grab.grab(request.driveAddress, &error))
        return BurnResult::failed(error);
    IsoImageBuilder builder(sink, m_cancel);
    if (BurnResult r = builder.importSource(request.source, request.volumeName); !r.ok())
        return r;
    if (BurnResult r = builder.prepare(); !r.ok())
        return r;
    // The last point to stop before the disc itself is touched.
    if (m_cancel.load())
        return BurnResult::cancelled();
    say(sink, writerActionText(int(WriterAction::ValidatingMedia)));
    BurnJob job;
    if (!setUpJob(grab.drive(), builder, request.finalize, job, &error))
        return BurnResult::failed(error);
    const DriveJob outcome = runDriveJob(
        grab.drive(), sink, &m_cancel, [&job] { burn::burn_disc_write(job.opts, job.disc); },
        QStringLiteral("Writing the disc failed."));
    if (outcome.cancelled)
        return BurnResult::cancelled();
    if (!outcome.failure.isEmpty())
        return BurnResult::failed(outcome.failure);
    // Only a finished write marks the image consumed; on every other exit the destructor cancels
    // libisofs' writer.
    job.consumed = true;
    say(sink, writerActionText(int(WriterAction::Completed)));
    // The tray opens only after a successful burn.
    grab.ejectOnRelease();
    return BurnResult::done(QString::fromLatin1(burn_text::done));
}

BurnResult DiscBurner::blank(const BlankRequest& request, const BurnProgressSink& sink) {
    say(sink, QString::fromLatin1(burn_text::erasing));
    QString error;
    if (!BurnLibrary::start(&error))
        return BurnResult::failed(error);
    QMutexLocker lock(&BurnLibrary::driveMutex());
    BurnLibrary::waitUntilIdle();
    BurnLibrary::clearMessages();
    // The erase grabs through the glue rather than DriveGrab, and the explicit release at the end
    // frees the drive.
    void* drive = nullptr;
    void* infos = nullptr;
    const QByteArray address = request.driveAddress.toUtf8();
    // An empty address fails at once, without calling the glue.
    if (address.isEmpty() || norvane_isoburn_grab(address.constData(), &drive, &infos) <= 0)
        return BurnResult::failed(BurnLibrary::takeMessage(
            QStringLiteral("The recorder %1 cannot be used.").arg(request.driveAddress)));
    auto* burnDrive = static_cast<burn::burn_drive*>(drive);
    BurnResult result;
    while (burn::burn_disc_get_status(burnDrive) == burn::BURN_DISC_UNREADY)
        QThread::msleep(50);
    // Only a missing disc is refused here; other statuses go on to the erase, and any refusal
    // comes back as libburn's message.
    if (burn::burn_disc_get_status(burnDrive) == burn::BURN_DISC_EMPTY) {
        result = BurnResult::failed(QStringLiteral("There is no disc in the drive."));
    } else {
        // No cancel flag is passed, so the follower never cancels an erase.
        const DriveJob outcome = runDriveJob(
            burnDrive, sink, nullptr, [&] { norvane_isoburn_erase(drive, request.full ? 0 : 1); },
            QStringLiteral("Erasing the disc failed."));
        if (!outcome.failure.isEmpty())
            result = BurnResult::failed(outcome.failure);
    }
    // Reached on both outcomes, so the drive is released whether or not the erase failed. A
    // success leaves the result Done with an empty message.
    norvane_isoburn_release(drive, infos, 0);
    return result;
}

} // namespace norvane::media
