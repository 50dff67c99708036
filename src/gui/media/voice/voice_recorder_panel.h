#pragma once

#include "media/voice/recording_list.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QStringListModel;

namespace norvane::gui {

class ShellContext;
class WavePlayer;
class WaveRecorder;

// The "Voice Recorder" panel of the diary page: choose a wave file, record into it in one of the
// twenty PCM formats, play it back, and keep a list of the recordings.
class VoiceRecorderPanel : public QWidget {
    Q_OBJECT
public:
    VoiceRecorderPanel(ShellContext& shell, QWidget* parent = nullptr);
    ~VoiceRecorderPanel() override;

    WaveRecorder* recorder() const { return m_recorder; }
    WavePlayer* player() const { return m_player; }
    const media::RecordingList& recordings() const { return m_list; }

    void selectFile();
    void record();
    void play();
    void pause();
    void stop();
    void deleteSelected();

private:
    QPushButton* addButton(const char* name, const QString& caption, const char* icon);
    void buildList();
    void setActive(bool active);
    void showProgress(qint64 positionMs, int level);
    void deactivated(const QString& error, bool recorder);
    void refreshList();
    void pickItem(const QModelIndex& index);

    ShellContext& m_shell;
    media::RecordingList m_list;
    WaveRecorder* m_recorder;
    WavePlayer* m_player = nullptr;
    QPushButton* m_select;
    QPushButton* m_record;
    QPushButton* m_play;
    QPushButton* m_pause;
    QPushButton* m_stop;
    QPushButton* m_delete;
    QComboBox* m_format;
    QLineEdit* m_file;
    QLabel* m_position;
    QProgressBar* m_level;
    QListView* m_view;
    QStringListModel* m_model;
};

// The panel as a factory the diary page takes.
QWidget* createVoiceRecorderPanel(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
