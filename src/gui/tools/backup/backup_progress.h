#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>

class QProgressDialog;
class QWidget;

namespace norvane::gui {

// Runs one backup, check or restore on a worker thread while a progress dialog with Cancel
// shows the file at hand; `done` runs on the interface thread with the job's outcome.
class BackupProgress : public QObject {
    Q_OBJECT
public:
    // The job reports through `progress` (any thread) and stops when `cancel` turns true.
    using Progress = std::function<void(qint64 done, qint64 total, const QString& file)>;
    using Job = std::function<QString(const Progress& progress, const std::atomic<bool>& cancel)>;

    // `job` returns an empty string on success, else the message. With no parent window the job
    // runs without a dialog (automatic backups).
    static void run(QWidget* parent, const QString& title, Job job,
                    std::function<void(const QString& problem)> done);

private:
    BackupProgress(QWidget* parent, const QString& title);
    void show(qint64 done, qint64 total, const QString& file);

    QPointer<QProgressDialog> m_dialog;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_reportPending{false};
};

} // namespace norvane::gui
