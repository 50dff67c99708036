#pragma once

#include "media/burning/burn_types.h"

#include <QObject>
#include <QThread>
#include <QVector>
#include <atomic>

namespace norvane::media {
class BurnWorker;
}

namespace norvane::gui {

// The burn page's worker thread: drive scans, burns and erases run there one after another, so
// the page stays responsive while a disc is written. Signals arrive on the page's thread.
class BurnRunner : public QObject {
    Q_OBJECT
public:
    explicit BurnRunner(QObject* parent = nullptr);
    ~BurnRunner() override;

    void listDrives();
    void write(const media::WriteRequest& request);
    void blank(const media::BlankRequest& request);
    // Asks the burn that was started last to stop, whether it already runs or still waits for the
    // thread.
    void cancel();
    // Cancels a burn and blocks until the job that runs has ended and its drive is released. The
    // thread then takes jobs again, in case the program stays open after all.
    void finishCurrentJob();

    // Tests connect to the worker's own signals to hold it at a chosen moment.
    media::BurnWorker* worker() const { return m_worker; }

Q_SIGNALS:
    void drivesListed(const QVector<norvane::media::DriveInfo>& drives, const QString& error);
    void progress(const norvane::media::BurnProgress& progress);
    void finished(const norvane::media::BurnResult& result);

private:
    void startBurn(const media::WriteRequest& request);

    QThread m_thread;
    // A cancel may come before the worker has taken the burn, or just as it starts and clears the
    // burner's own flag; this one is set again on every progress report until the burn ends.
    std::atomic<bool> m_cancelRequested{false};
    media::BurnWorker* m_worker;
};

} // namespace norvane::gui
