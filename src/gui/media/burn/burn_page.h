#pragma once

#include "media/burning/burn_page_state.h"

#include <QWidget>

namespace norvane::gui {

class ShellContext;
class BurnDiscPanel;
class BurnLogPanel;
class BurnPreviewPanel;
class BurnRunner;

// The "DVD Burn" page: burns a movie file or a folder to a recordable disc, erases rewritable
// discs, previews the movie and keeps the list of burned titles. Scans, burns and erases run on
// a worker thread; closing the program during a burn asks first and then cancels it cleanly.
//
// Recorders are the drives the scan finds, followed by the addresses listed in the environment
// variable NORVANE_BURN_DRIVES (separated by ";"). An address "stdio:/path/disc.iso" is libburn's
// file-backed drive: it writes the disc image into that file, which is how the page is tested
// without hardware and how an image file can be made.
class BurnPage : public QWidget {
    Q_OBJECT
public:
    BurnPage(ShellContext& shell, QWidget* parent = nullptr);
    ~BurnPage() override;

    bool busy() const { return m_state.busy(); }
    BurnRunner& runner() { return *m_runner; }

    static QWidget* create(ShellContext& shell, QWidget* parent);

Q_SIGNALS:
    // The recorder list has been filled (after the page was first shown).
    void recordersListed();
    // A burn or an erase has ended; `message` is what the user was told, if anything.
    void jobEnded(const QString& message);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadVideo();
    void loadFiles();
    void openMedia();
    void playMedia();
    QString askMediaFile();
    void burn();
    void erase();
    void cancel();
    void addBurnedTitle();
    void start(media::BurnPageState::Job job);
    void onProgress(const media::BurnProgress& progress);
    void onFinished(const media::BurnResult& result);
    void onDrivesListed(const QVector<media::DriveInfo>& drives, const QString& error);
    void askToClose();
    void stopForClosing();
    QString logPath() const;

    ShellContext& m_shell;
    media::BurnPageState m_state;
    BurnRunner* m_runner;
    BurnDiscPanel* m_disc;
    BurnPreviewPanel* m_preview;
    BurnLogPanel* m_log;
    QString m_lastOpened;
    bool m_recordersAsked = false;
    bool m_asking = false;
    // Set once closing has stopped the job: its end is not announced, and the close goes on.
    bool m_closing = false;
};

} // namespace norvane::gui
