#pragma once

#include "media/scan/scan_types.h"

#include <QObject>
#include <QThread>
#include <QVector>
#include <atomic>
#include <memory>

namespace norvane::media {

// The scanner a window holds: lists the devices and scans one page on a worker thread of its
// own, so the window stays responsive while a scanner warms up or a network scanner answers.
// Results arrive as signals on the thread that owns the Scanner. One job at a time.
class Scanner : public QObject {
    Q_OBJECT
public:
    explicit Scanner(QObject* parent = nullptr);
    // Cancels a running scan and waits for the worker to finish.
    ~Scanner() override;

    bool isBusy() const { return m_busy; }
    // Both return false (and do nothing) while another job runs.
    bool listDevices();
    bool scan(const ScanRequest& request);
    // Stops the running scan at its next block of data; scanFinished then reports Cancelled.
    void cancel();

Q_SIGNALS:
    void devicesListed(const QVector<norvane::media::ScanDevice>& devices, const QString& error);
    void progressChanged(int percent); // 0-100, or -1 while the page length is unknown
    void scanFinished(const norvane::media::ScanResult& result);

private:
    QThread m_thread;
    QObject* m_worker = nullptr; // lives on m_thread
    std::shared_ptr<std::atomic_bool> m_cancel;
    bool m_busy = false;
};

} // namespace norvane::media
