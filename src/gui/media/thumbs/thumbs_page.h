#pragma once

#include "media/thumbs/thumbnail_job.h"

#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace norvane::gui {

class ShellContext;
class PictureBox;
class ThumbSettingsPanel;

// The "Thumbs" page: a list of JPEG pictures turned into thumbnails of one size on a fill
// colour. The thumbnails are made on worker threads, so the page stays usable, shows progress
// and can be cancelled.
class ThumbsPage : public QWidget {
    Q_OBJECT
public:
    explicit ThumbsPage(ShellContext& shell, QWidget* parent = nullptr);

    QStringList sources() const;
    ThumbSettingsPanel* settingsPanel() const { return m_settings; }
    bool isMaking() const { return m_job.isRunning(); }

Q_SIGNALS:
    // A batch ended (made, failed or cancelled); its messages are already shown.
    void batchFinished(const norvane::media::ThumbnailBatchResult& result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadImages();
    void create();
    void showProgress(int done, int total);
    void batchDone(const media::ThumbnailBatchResult& result);
    void setMaking(bool making);
    void showPreview();
    void hidePreview();
    void updateItemCount();

    media::ThumbnailJob m_job;
    ThumbSettingsPanel* m_settings;
    QListWidget* m_files;
    QLabel* m_items;
    QLabel* m_fileName;
    QFrame* m_preview;
    PictureBox* m_image;
    QProgressBar* m_progress;
    QPushButton* m_load;
    QPushButton* m_create;
    QPushButton* m_cancel;
};

QWidget* createThumbsPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
