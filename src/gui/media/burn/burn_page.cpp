/*
 * Wires the burn page's three panels to a BurnRunner and keeps a BurnPageState as the single
 * record of whether a burn or an erase is running. A click in the disc panel leads to burn or
 * erase, which check busy, call start to switch the state and controls, then pass the request to
 * the runner; its progress and finished signals come back through onProgress and onFinished. A
 * close of the main window during a job runs through the event filter and askToClose and ends in
 * stopForClosing, whose m_closing flag makes onFinished stay silent. The burn log is registered
 * with the shell as a stored file, with load and save routed to the log panel.
 */
#include "gui/media/burn/burn_page.h"

#include "gui/media/burn/burn_disc_panel.h"
#include "gui/media/burn/burn_log_panel.h"
#include "gui/media/burn/burn_preview_panel.h"
#include "gui/media/burn/burn_runner.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "storage/data_files.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace norvane::gui {

using media::BurnPageState;

namespace {

const char* const kVideoFilter =
    "video clips (*.mpg *.mpeg *.avi *.wav *.mp3 *.asf *.MP4 *.wmv *.vob)";

// Recorders named in the environment, e.g. file-backed "stdio:" drives.
QVector<media::DriveInfo> extraDrives() {
    QVector<media::DriveInfo> drives;
    // Pieces are split on ";", empty pieces dropped and each trimmed, with vendor and product left
    // empty; e.g. "stdio:/tmp/a.iso; stdio:/tmp/b.iso" gives two drives.
    const QString list = qEnvironmentVariable("NORVANE_BURN_DRIVES");
    for (const QString& address : list.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        drives.append({address.trimmed(), {}, {}});
    return drives;
}

} // namespace

QWidget* BurnPage::create(ShellContext& shell, QWidget* parent) {
    return new BurnPage(shell, parent);
}

BurnPage::BurnPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_runner(new BurnRunner(this)),
      m_disc(new BurnDiscPanel(this)), m_preview(new BurnPreviewPanel(this)),
      m_log(new BurnLogPanel(this)) {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(m_disc);
    left->addWidget(m_log, 1);
    layout->addLayout(left, 1);
    layout->addWidget(m_preview, 1);

    connect(m_disc, &BurnDiscPanel::loadVideoClicked, this, &BurnPage::loadVideo);
    connect(m_disc, &BurnDiscPanel::loadFilesClicked, this, &BurnPage::loadFiles);
    connect(m_disc, &BurnDiscPanel::burnClicked, this, &BurnPage::burn);
    connect(m_disc, &BurnDiscPanel::eraseClicked, this, &BurnPage::erase);
    connect(m_disc, &BurnDiscPanel::cancelClicked, this, &BurnPage::cancel);
    connect(m_preview, &BurnPreviewPanel::openClicked, this, &BurnPage::openMedia);
    connect(m_preview, &BurnPreviewPanel::playClicked, this, &BurnPage::playMedia);
    connect(m_log, &BurnLogPanel::addClicked, this, &BurnPage::addBurnedTitle);
    connect(m_runner, &BurnRunner::drivesListed, this, &BurnPage::onDrivesListed);
    connect(m_runner, &BurnRunner::progress, this, &BurnPage::onProgress);
    connect(m_runner, &BurnRunner::finished, this, &BurnPage::onFinished);

    const QString log = storage::relativePath(storage::DataFile::BurnLog);
    // The shell gets the relative name and two lambdas that capture this and load or save through
    // the log panel.
    shell.addStoredFile({log, [this](const QString& path) { return m_log->load(path); },
                         [this](const QString& path) { return m_log->save(path); }});
    // Installed on the main window, so its close events reach eventFilter; without a main window
    // no question is ever asked.
    if (QWidget* window = shell.mainWindow())
        window->installEventFilter(this);
    // Also when the program ends without a close event (logout): the burn stops, the drive is
    // released, before the files are written.
    connect(&shell, &ShellContext::aboutToShutDown, this, [this] {
        if (m_state.busy())
            stopForClosing();
    });
}

BurnPage::~BurnPage() = default;

void BurnPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Scanning for drives can take seconds; it waits until somebody wants to burn.
    if (!m_recordersAsked) {
        // Setting the flag first means the scan runs once, on the first show only.
        m_recordersAsked = true;
        m_runner->listDrives();
    }
}

void BurnPage::onDrivesListed(const QVector<media::DriveInfo>& drives, const QString& error) {
    if (!error.isEmpty())
        m_shell.reportError(error);
    // The error is reported, yet the list is still filled: scanned drives first, environment
    // drives after, so environment drives remain usable even when the scan failed.
    m_disc->setRecorders(drives + extraDrives());
    Q_EMIT recordersListed();
}

QString BurnPage::askMediaFile() {
    const QString path =
        askOpenFileName(this, QStringLiteral("Open"), QString(), QString::fromLatin1(kVideoFilter));
    // A cancelled dialog keeps the previous file for Play.
    if (!path.isEmpty())
        m_lastOpened = path;
    return path;
}

void BurnPage::loadVideo() {
    const QString path = askMediaFile();
    if (path.isEmpty())
        return;
    // Only shows the path; openMedia also starts playback.
    m_preview->setMediaUrl(path);
    m_disc->setSourceTree(path);
}

void BurnPage::loadFiles() {
    const QString folder =
        askExistingDirectory(this, QStringLiteral("Select source tree"), m_disc->sourceFiles());
    if (!folder.isEmpty())
        m_disc->setSourceFiles(folder);
    // This runs even when the dialog was cancelled, so the movie field always ends up holding the
    // files folder, and Burn then writes that folder.
    m_disc->setSourceTree(m_disc->sourceFiles());
}

void BurnPage::openMedia() {
    const QString path = askMediaFile();
    if (path.isEmpty())
        return;
    m_preview->play(path);
    m_disc->setSourceTree(path);
}

void BurnPage::playMedia() {
    // Before any file was chosen there is nothing to play.
    if (!m_lastOpened.isEmpty())
        m_preview->play(m_lastOpened);
}

void BurnPage::burn() {
    // A second click during a job is ignored.
    if (m_state.busy())
        return;
    const QString volume = m_disc->fixVolumeName();
    // The state must be busy before the runner starts, because onProgress drops any progress that
    // arrives while the state is idle.
    start(BurnPageState::Job::Burning);
    m_runner->write({m_disc->recorderAddress(), m_disc->sourceTree(), volume, m_disc->finalize()});
}

void BurnPage::erase() {
    if (m_state.busy())
        return;
    start(BurnPageState::Job::Erasing);
    m_runner->blank({m_disc->recorderAddress(), m_disc->fullErase()});
}

void BurnPage::cancel() {
    // The job's end still arrives through onFinished like any other end.
    m_runner->cancel();
}

void BurnPage::start(BurnPageState::Job job) {
    m_state.start(job);
    m_disc->applyControls(m_state.controls());
    m_disc->showProgress(m_state);
}

void BurnPage::onProgress(const media::BurnProgress& progress) {
    // Progress from before start or after finish is dropped.
    if (!m_state.busy())
        return;
    m_state.apply(progress);
    m_disc->showProgress(m_state);
}

void BurnPage::onFinished(const media::BurnResult& result) {
    // The state is finished and the controls restored even when closing, before the silent return.
    const QString message = m_state.finish(result);
    m_disc->applyControls(m_state.controls());
    if (m_closing) {
        m_closing = false;
        return;
    }
    // A success with an empty message shows no box, but jobEnded is still emitted with that empty
    // message.
    if (result.ok() && !message.isEmpty())
        showConfirmation(this, message);
    else if (!result.ok())
        showError(this, message);
    Q_EMIT jobEnded(message);
}

void BurnPage::addBurnedTitle() {
    // Uses the volume field as it stands and writes the log file at once.
    const storage::IoResult result = m_log->addTitle(m_disc->volumeName(), logPath());
    if (!result)
        showError(this, result.message);
}

QString BurnPage::logPath() const {
    // The same relative name as the one registered in the constructor, resolved inside the shell's
    // data folder.
    return m_shell.dataFolder().path(storage::relativePath(storage::DataFile::BurnLog));
}

bool BurnPage::eventFilter(QObject* watched, QEvent* event) {
    // Only a close of the main window while a job runs, and before closing has begun, is held
    // back.
    if (event->type() != QEvent::Close || watched != m_shell.mainWindow() || !m_state.busy() ||
        m_closing)
        return QWidget::eventFilter(watched, event);
    if (m_asking) {
        // A close while the question is open comes from the program itself (the session ends):
        // nobody will answer, so the job ends and the program closes.
        stopForClosing();
        return false;
    }
    // Asked after the close event has been refused, so that a close from the program itself
    // can still come through while the question waits.
    event->ignore();
    // With a zero delay the modal question opens after this close event has returned, not inside
    // it.
    QTimer::singleShot(0, this, &BurnPage::askToClose);
    return true;
}

void BurnPage::askToClose() {
    // The job may have ended, or a question may already be open, by the time this runs.
    if (!m_state.busy() || m_asking || m_closing)
        return;
    const bool burning = m_state.job() == BurnPageState::Job::Burning;
    const QString question =
        burning ? QStringLiteral("A disc is being burned. Cancel the burn and close the program?")
                : QStringLiteral("A disc is being erased. Close the program when the erase has "
                                 "ended?");
    // While this flag is set, eventFilter treats any new close as one that will not wait for an
    // answer.
    m_asking = true;
    const bool yes = askYesNo(this, QStringLiteral("DVD Burn"), question);
    m_asking = false;
    // A shutdown during the question may already have stopped the job and set m_closing.
    if (!yes || m_closing)
        return;
    // The job may have ended while the question was open.
    if (m_state.busy())
        stopForClosing();
    // This close passes the filter, because m_closing is set or the job is no longer busy.
    m_shell.triggerAction(QString::fromLatin1(actions::CloseApplication));
}

void BurnPage::stopForClosing() {
    // Set before stopping, so the finished signal is silenced however soon it arrives.
    m_closing = true;
    m_runner->finishCurrentJob();
}

} // namespace norvane::gui
