/*
 * Lays out the thumbnail page and drives one ThumbnailJob. The list of chosen JPEG paths is the
 * batch source and the settings panel supplies size, colour, prefix and folder. create() checks
 * the batch before starting the job on worker threads. While a job runs, setMaking disables every
 * input and shows the progress bar and Cancel. The job's progress and finished signals update the
 * bar, then restore the page, report an error or open the output folder, and re-emit the result. A
 * preview panel shows a double-clicked picture and is hidden again by loading, creating, using a
 * picker, changing row or clicking the picture.
 */
#include "gui/media/thumbs/thumbs_page.h"

#include "gui/media/thumbs/thumb_settings_panel.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/picture_box.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& hint = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

// The shell context is not used by this page.
ThumbsPage::ThumbsPage(ShellContext&, QWidget* parent) : QWidget(parent) {
    m_settings = new ThumbSettingsPanel(this);
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("FilesListBox_thumbs"));
    m_files->setToolTip(QStringLiteral("Double Click To View Larger"));
    m_items = label(this, "Label4_thumbs", QStringLiteral("Items:"));
    m_fileName = label(this, "Label5_thumbs", QStringLiteral("FileName:"));
    m_load = button(this, "AdvGlow_Thumbs", QStringLiteral("&Load"), QStringLiteral("Load Images"));
    m_create = button(this, "AdvGlow1_Thumbs", QStringLiteral("&Create"));
    m_cancel = button(this, "Cancel_thumbs", QStringLiteral("Cancel"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress_thumbs"));

    m_preview = new QFrame(this);
    m_preview->setObjectName(QStringLiteral("AdvSmoothPanel111"));
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_image = new PictureBox(m_preview);
    m_image->setObjectName(QStringLiteral("Image14"));
    // The page watches the picture's events so that a click on the preview closes it (see
    // eventFilter).
    m_image->installEventFilter(this);
    (new QVBoxLayout(m_preview))->addWidget(m_image);
    // Stays hidden until a double click; a hidden widget takes no room in the layout.
    m_preview->hide();

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_load), static_cast<QWidget*>(m_create),
                       static_cast<QWidget*>(m_progress), static_cast<QWidget*>(m_cancel)})
        buttons->addWidget(w);
    auto* left = new QVBoxLayout;
    left->addWidget(m_settings);
    left->addLayout(buttons);
    left->addWidget(m_files, 1);
    left->addWidget(m_items);
    left->addWidget(m_fileName);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(m_preview, 1);
    // Starts idle: inputs enabled, progress bar and Cancel hidden.
    setMaking(false);

    connect(m_load, &QPushButton::clicked, this, &ThumbsPage::loadImages);
    connect(m_create, &QPushButton::clicked, this, &ThumbsPage::create);
    // Cancel goes straight to the job, not through the page; the page learns how the batch ended
    // only from the finished signal.
    connect(m_cancel, &QPushButton::clicked, &m_job, &media::ThumbnailJob::cancel);
    connect(m_settings, &ThumbSettingsPanel::pickerUsed, this, &ThumbsPage::hidePreview);
    connect(m_files, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_fileName->setText(item->text()); });
    connect(m_files, &QListWidget::itemDoubleClicked, this, &ThumbsPage::showPreview);
    // Moving to another row hides a preview that was shown for the previous one.
    connect(m_files, &QListWidget::currentRowChanged, this, &ThumbsPage::hidePreview);
    connect(&m_job, &media::ThumbnailJob::progress, this, &ThumbsPage::showProgress);
    connect(&m_job, &media::ThumbnailJob::finished, this, &ThumbsPage::batchDone);
}

// Item texts are the full paths added by loadImages, returned in list order.
QStringList ThumbsPage::sources() const {
    QStringList paths;
    for (int i = 0; i < m_files->count(); ++i)
        paths.append(m_files->item(i)->text());
    return paths;
}

void ThumbsPage::loadImages() {
    hidePreview();
    const QStringList chosen =
        askOpenFileNames(this, QStringLiteral("Load Images"), QString(),
                         QStringLiteral("JPEG Images (*.jpg *.jpeg *.JPG *.JPEG)"));
    // Cancelling the dialog keeps the current list; a new choice replaces the list rather than
    // adding to it.
    if (!chosen.isEmpty()) {
        m_files->clear();
        m_files->addItems(chosen);
    }
    updateItemCount();
}

void ThumbsPage::create() {
    hidePreview();
    const QStringList list = sources();
    // Nothing happens for an empty list, and a second job is never started while one runs. The
    // buttons are disabled then, but this guard also covers direct calls.
    if (list.isEmpty() || m_job.isRunning())
        return;
    const media::ThumbnailSettings settings = m_settings->settings();
    // Refused batches are told before any thread starts: nothing is written.
    if (const QString refusal = media::ThumbnailBatch(list, settings).check(); !refusal.isEmpty()) {
        showError(this, refusal);
        return;
    }
    // The bar is sized from the file count before the first progress signal; showProgress later
    // takes its range from the job's own total.
    m_progress->setRange(0, list.size());
    m_progress->setValue(0);
    // The page enters the running state only when start reports that the job began; otherwise it
    // stays idle.
    setMaking(m_job.start(list, settings));
}

void ThumbsPage::showProgress(int done, int total) {
    m_progress->setRange(0, total);
    m_progress->setValue(done);
}

void ThumbsPage::batchDone(const media::ThumbnailBatchResult& result) {
    // The idle page is restored first, so an error box opens over a usable page.
    setMaking(false);
    updateItemCount();
    if (!result.error.isEmpty())
        showError(this, result.error);
    else if (!result.cancelled && !result.written.isEmpty()) {
        // Read again from the panel, which was disabled during the job, so it is the folder that
        // was used. When it is empty the thumbnails sit beside their pictures, so the first
        // written file's folder is opened: written "/p/a/x.jpg" opens "/p/a".
        const QString outDir = m_settings->settings().outputFolder;
        openFileWithDesktop(outDir.isEmpty() ? QFileInfo(result.written.first()).absolutePath()
                                             : outDir);
    }
    Q_EMIT batchFinished(result);
}

// The one place that switches between idle and running; the list and the settings are disabled
// too, so neither can change mid-batch.
void ThumbsPage::setMaking(bool making) {
    m_load->setEnabled(!making);
    m_create->setEnabled(!making);
    m_settings->setEnabled(!making);
    m_files->setEnabled(!making);
    m_progress->setVisible(making);
    m_cancel->setVisible(making);
}

void ThumbsPage::showPreview() {
    // Does nothing when no item is current.
    if (QListWidgetItem* item = m_files->currentItem()) {
        m_image->showPicture(item->text());
        m_preview->show();
    }
}

void ThumbsPage::hidePreview() {
    m_preview->hide();
}

void ThumbsPage::updateItemCount() {
    m_items->setText(QStringLiteral("Items: %1").arg(m_files->count()));
}

bool ThumbsPage::eventFilter(QObject* watched, QEvent* event) {
    // Any mouse press on the picture closes the preview; the event is still passed on rather than
    // consumed.
    if (watched == m_image && event->type() == QEvent::MouseButtonPress)
        hidePreview();
    return QWidget::eventFilter(watched, event);
}

QWidget* createThumbsPage(ShellContext& shell, QWidget* parent) {
    return new ThumbsPage(shell, parent);
}

} // namespace norvane::gui
