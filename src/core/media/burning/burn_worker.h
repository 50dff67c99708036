#pragma once

#include "media/burning/disc_burner.h"

#include <QObject>

namespace norvane::media {

// Runs the burner's jobs for a page: move it to a QThread and call its slots through queued
// connections; progress and the end of each job come back as signals. cancel() is safe to call
// directly from the page's thread while a burn runs.
class BurnWorker : public QObject {
    Q_OBJECT
public:
    explicit BurnWorker(QObject* parent = nullptr);

    void cancel() { m_burner.cancel(); }

public Q_SLOTS:
    void listDrives();
    void write(const norvane::media::WriteRequest& request);
    void blank(const norvane::media::BlankRequest& request);

Q_SIGNALS:
    void drivesListed(const QVector<norvane::media::DriveInfo>& drives, const QString& error);
    // `status` empty: keep the status shown; times -1: none yet.
    void progress(const norvane::media::BurnProgress& progress);
    void finished(const norvane::media::BurnResult& result);

private:
    DiscBurner m_burner;
};

} // namespace norvane::media
