/*
 * Builds the voice page: file, record, play, pause and stop buttons, a file field, a format list,
 * position and level display, and a list of remembered recordings. A WaveRecorder and a WavePlayer
 * share the display. Both send progress to showProgress, and their activated and deactivated
 * signals go to setActive, which enables either the start buttons or Pause and Stop. record and
 * play refuse to start while the other is busy. pause and stop go to the player when it is active
 * and otherwise to the recorder. The remembered paths are kept in m_list, loaded and saved by the
 * shell as a stored data file, and the view is refreshed from it after each change.
 */
#include "gui/media/voice/voice_recorder_panel.h"

#include "gui/media/voice/wave_player.h"
#include "gui/media/voice/wave_recorder.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "media/voice/wave_format.h"
#include "storage/data_files.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// The name offered inside the data folder's Voice folder, both at start-up and in the save dialog.
const QString kProposedName = QStringLiteral("Sample1.wav");
const QString kVoiceFolder = QStringLiteral("Voice");

// Follows the user's locale for the decimal separator.
QString positionText(qint64 ms) {
    const QLocale locale;
    return media::formatPosition(ms, locale.decimalPoint().at(0), QLatin1Char(':'));
}

} // namespace

VoiceRecorderPanel::VoiceRecorderPanel(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_recorder(new WaveRecorder(this)) {
    auto* column = new QVBoxLayout(this);
    auto* buttons = new QGridLayout;
    m_select = addButton("btnSelectFile", QStringLiteral("Save Wave File"), "document-save-as");
    m_record = addButton("btnRecord", QStringLiteral("Record"), "media-record");
    m_record->setToolTip(QStringLiteral("Save the wav files first before you record."));
    m_play = addButton("btnPlay", QStringLiteral("Play"), "media-playback-start");
    m_pause = addButton("btnPause", QStringLiteral("Pause"), "media-playback-pause");
    m_stop = addButton("btnStop", QStringLiteral("Stop"), "media-playback-stop");
    m_delete = addButton("Diary_Delete", QStringLiteral("&Delete Item"), "edit-delete");
    m_delete->setToolTip(QStringLiteral("Delete Wave File"));
    buttons->addWidget(m_select, 0, 0, 1, 2);
    buttons->addWidget(m_record, 1, 0);
    buttons->addWidget(m_play, 1, 1);
    buttons->addWidget(m_pause, 2, 0);
    buttons->addWidget(m_stop, 2, 1);
    column->addLayout(buttons);

    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("Edit37"));
    column->addWidget(m_file);
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("Format"));
    for (const media::WaveFormat& f : media::recordingFormats())
        m_format->addItem(media::describeFormat(f));
    // The combo's order matches recordingFormats(), so its index is the one record() uses to pick
    // the format.
    m_format->setCurrentIndex(media::defaultRecordingFormat());
    column->addWidget(m_format);

    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(new QLabel(QStringLiteral("Position:"), this));
    m_position = new QLabel(QStringLiteral("0.00"), this);
    m_position->setObjectName(QStringLiteral("Position"));
    positionRow->addWidget(m_position, 1);
    column->addLayout(positionRow);
    m_level = new QProgressBar(this);
    m_level->setObjectName(QStringLiteral("AudioLevel"));
    m_level->setRange(0, 100);
    m_level->setValue(0);
    m_level->setTextVisible(false);
    column->addWidget(m_level);

    // buildList creates m_view, which must exist before it is added to the column below.
    buildList();
    column->addWidget(m_view, 1);
    column->addWidget(m_delete);

    m_player = new WavePlayer(this);
    connect(m_recorder, &WaveRecorder::activated, this, [this] {
        // A new recording clears any conversion tip left by an earlier one.
        m_format->setToolTip({});
        setActive(true);
    });
    connect(m_player, &WavePlayer::activated, this, [this] { setActive(true); });
    connect(m_recorder, &WaveRecorder::progress, this, &VoiceRecorderPanel::showProgress);
    // The file is always what the list says; the tip tells what the input really gives.
    connect(m_recorder, &WaveRecorder::converting, m_format, &QWidget::setToolTip);
    connect(m_player, &WavePlayer::progress, this, &VoiceRecorderPanel::showProgress);
    // The flag tells deactivated which one ended: only a finished recording resets the position to
    // 0.00.
    connect(m_recorder, &WaveRecorder::deactivated, this,
            [this](const QString& error) { deactivated(error, true); });
    connect(m_player, &WavePlayer::deactivated, this,
            [this](const QString& error) { deactivated(error, false); });

    connect(m_select, &QPushButton::clicked, this, &VoiceRecorderPanel::selectFile);
    connect(m_record, &QPushButton::clicked, this, &VoiceRecorderPanel::record);
    connect(m_play, &QPushButton::clicked, this, &VoiceRecorderPanel::play);
    connect(m_pause, &QPushButton::clicked, this, &VoiceRecorderPanel::pause);
    connect(m_stop, &QPushButton::clicked, this, &VoiceRecorderPanel::stop);
    connect(m_delete, &QPushButton::clicked, this, &VoiceRecorderPanel::deleteSelected);
    // On shutdown both are stopped, so neither keeps running while the program closes.
    connect(&shell, &ShellContext::aboutToShutDown, this, [this] {
        m_player->stop();
        m_recorder->stop();
    });

    // The shell calls the loader and the saver with the file's path. Loading refreshes the view
    // even when it fails, so whatever m_list holds is shown, and the load result is passed back.
    shell.addStoredFile({storage::relativePath(storage::DataFile::VoiceRecordings),
                         [this](const QString& path) {
                             const storage::IoResult r = m_list.load(path);
                             refreshList();
                             return r;
                         },
                         [this](const QString& path) { return m_list.save(path); }});

    // The recording's default place is the data folder's "Voice" folder: the program's own
    // folder is not writable for its users.
    const QString folder = shell.dataFolder().path(kVoiceFolder);
    m_file->setText(QDir(folder).filePath(kProposedName));
    setActive(false);
    // Play is enabled only when the proposed file already exists; the other buttons stay as
    // setActive(false) left them.
    m_play->setEnabled(QFileInfo::exists(m_file->text()));
}

VoiceRecorderPanel::~VoiceRecorderPanel() = default;

QPushButton* VoiceRecorderPanel::addButton(const char* name, const QString& caption,
                                           const char* icon) {
    auto* button = new QPushButton(QIcon::fromTheme(QLatin1String(icon)), caption, this);
    button->setObjectName(QLatin1String(name));
    return button;
}

void VoiceRecorderPanel::buildList() {
    m_model = new QStringListModel(this);
    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("HTMListbox1"));
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Extended selection lets several rows be deleted at once.
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setUniformItemSizes(true);
    connect(m_view, &QListView::clicked, this, &VoiceRecorderPanel::pickItem);
    // A double click picks the item and plays it straight away.
    connect(m_view, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        pickItem(index);
        play();
    });
}

void VoiceRecorderPanel::refreshList() {
    m_model->setStringList(m_list.paths());
}

void VoiceRecorderPanel::pickItem(const QModelIndex& index) {
    // The list holds full paths, so the picked row becomes the file field's text as it stands.
    if (index.isValid())
        m_file->setText(index.data().toString());
}

void VoiceRecorderPanel::setActive(bool active) {
    // Everything that starts something new is disabled while active, and Pause and Stop work only
    // then. Focus moves to the button most likely needed next.
    for (QWidget* w : {static_cast<QWidget*>(m_format), static_cast<QWidget*>(m_select),
                       static_cast<QWidget*>(m_record), static_cast<QWidget*>(m_play)})
        w->setEnabled(!active);
    m_pause->setEnabled(active);
    m_stop->setEnabled(active);
    (active ? m_stop : m_play)->setFocus();
}

void VoiceRecorderPanel::showProgress(qint64 positionMs, int level) {
    m_position->setText(positionText(positionMs));
    m_level->setValue(level);
}

// Both ending signals reset the level. Only the recorder's also resets the position, so a played
// file's last position stays shown.
void VoiceRecorderPanel::deactivated(const QString& error, bool recorder) {
    setActive(false);
    m_level->setValue(0);
    if (recorder)
        m_position->setText(QStringLiteral("0.00"));
    if (!error.isEmpty())
        showError(this, error);
}

void VoiceRecorderPanel::selectFile() {
    const QString folder = m_shell.dataFolder().path(kVoiceFolder);
    // The folder is created first so the save dialog can open inside it.
    QDir().mkpath(folder);
    QString path = askSaveFileName(this, QStringLiteral("Record Sound To"),
                                   QDir(folder).filePath(kProposedName),
                                   QStringLiteral("Wave Files (*.wav);;All Files (*.*)"));
    if (path.isEmpty())
        return;
    // A name without a suffix gets ".wav": "take" becomes "take.wav", while "take.mp3" is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".wav");
    m_file->setText(path);
    m_record->setEnabled(true);
    m_play->setEnabled(QFileInfo::exists(path));
    // The chosen path is remembered in the list before anything is recorded to it.
    m_list.add(path);
    refreshList();
}

void VoiceRecorderPanel::record() {
    const QString path = m_file->text().trimmed();
    // A blank field, or a recorder or player already running, makes the click do nothing.
    if (path.isEmpty() || m_recorder->isActive() || m_player->isActive())
        return;
    // Replacing an existing file needs a Yes; No leaves the file untouched.
    if (QFileInfo::exists(path) &&
        !askYesNo(this, QStringLiteral("Record Sound To"),
                  QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(path)))
        return;
    // The folder may not exist yet, because the path can be typed by hand or picked from the list.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QList::value returns a default WaveFormat when the index is out of range, for example -1
    // with an empty combo.
    m_recorder->start(path, media::recordingFormats().value(m_format->currentIndex()));
}

void VoiceRecorderPanel::play() {
    // Playing is refused while recording; a player that is already active is left to
    // WavePlayer::play.
    if (!m_recorder->isActive())
        m_player->play(m_file->text().trimmed());
}

void VoiceRecorderPanel::pause() {
    // The player takes precedence; only when it is idle does the button pause or resume the
    // recorder.
    if (m_player->isActive())
        m_player->togglePause();
    else
        m_recorder->togglePause();
}

void VoiceRecorderPanel::stop() {
    if (m_player->isActive())
        m_player->stop();
    else
        m_recorder->stop();
}

void VoiceRecorderPanel::deleteSelected() {
    // A one-column list gives one selected index per selected row; those row numbers go to
    // m_list.remove as collected.
    QVector<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes())
        rows.append(index.row());
    m_list.remove(rows);
    refreshList();
}

QWidget* createVoiceRecorderPanel(ShellContext& shell, QWidget* parent) {
    return new VoiceRecorderPanel(shell, parent);
}

} // namespace norvane::gui
