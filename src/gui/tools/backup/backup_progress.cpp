/*
 * Runs one job on a low-priority worker thread and brings its progress and outcome back to the
 * interface thread. run creates a BackupProgress object, which owns the optional dialog and the
 * cancel flag. It starts the thread and, when the thread finishes, deletes the thread, the dialog
 * and itself before calling done with the job's message.
 */
#include "gui/tools/backup/backup_progress.h"

#include <QProgressDialog>
#include <QThread>

namespace norvane::gui {

BackupProgress::BackupProgress(QWidget* parent, const QString& title) {
    // Without a parent there is no dialog; the cancel flag then stays false and reports are
    // dropped in show.
    if (!parent)
        return;
    // The range 0 to 1000 lets show express progress in tenths of a percent.
    m_dialog = new QProgressDialog(title, QStringLiteral("Cancel"), 0, 1000, parent);
    m_dialog->setObjectName(QStringLiteral("BackupProgress"));
    m_dialog->setWindowTitle(title);
    m_dialog->setWindowModality(Qt::WindowModal);
    // The dialog appears only when the job lasts longer than 300 ms.
    m_dialog->setMinimumDuration(300);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    // Cancel only sets the atomic flag; the job must poll it to stop.
    connect(m_dialog, &QProgressDialog::canceled, this, [this] { m_cancel = true; });
}

void BackupProgress::show(qint64 done, qint64 total, const QString& file) {
    // Clearing the flag first lets the worker queue its next report.
    m_reportPending = false;
    if (!m_dialog)
        return;
    if (total > 0)
        m_dialog->setValue(static_cast<int>(done * 1000 / std::max<qint64>(total, 1)));
    else
        m_dialog->setMaximum(0); // a check does not know the total in advance
    m_dialog->setLabelText(file);
}

void BackupProgress::run(QWidget* parent, const QString& title, Job job,
                         std::function<void(const QString&)> done) {
    auto* progress = new BackupProgress(parent, title);
    auto report = [progress](qint64 doneBytes, qint64 total, const QString& file) {
        // One queued report at a time: a folder of small files must not flood the event loop.
        if (progress->m_reportPending.exchange(true))
            return;
        QMetaObject::invokeMethod(
            progress, [=] { progress->show(doneBytes, total, file); }, Qt::QueuedConnection);
    };
    auto problem = std::make_shared<QString>();
    // The job's message is written into the shared string before the thread ends, and the finished
    // handler reads it afterward.
    QThread* worker = QThread::create([job = std::move(job), report, progress, problem] {
        *problem = job(report, progress->m_cancel);
    });
    // With progress as the context object, this handler runs on the interface thread, where the
    // dialog lives.
    connect(worker, &QThread::finished, progress, [worker, progress, problem, done] {
        worker->deleteLater();
        if (progress->m_dialog)
            progress->m_dialog->deleteLater();
        progress->deleteLater();
        done(*problem);
    });
    worker->start(QThread::LowPriority);
}

} // namespace norvane::gui
