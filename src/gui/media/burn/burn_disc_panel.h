#pragma once

#include "media/burning/burn_types.h"

#include <QVector>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace norvane::media {
struct BurnControls;
class BurnPageState;
} // namespace norvane::media

namespace norvane::gui {

// The burn page's disc controls: recorder, sources, volume name, options, the burn, erase and
// cancel buttons and the progress line. It keeps "&Burn Disk" enabled exactly when there is a
// source and a recorder; the page decides everything else.
class BurnDiscPanel : public QWidget {
    Q_OBJECT
public:
    explicit BurnDiscPanel(QWidget* parent = nullptr);

    // Fills the recorder list (a drive's address is what a burn gets) and selects the first one.
    void setRecorders(const QVector<media::DriveInfo>& drives);
    QString recorderAddress() const;

    QString sourceTree() const;
    void setSourceTree(const QString& path);
    QString sourceFiles() const;
    void setSourceFiles(const QString& folder);
    QString volumeName() const;
    // Puts the name that will stand on the disc into the field, so a cut is never silent.
    QString fixVolumeName();
    bool finalize() const;
    bool fullErase() const;

    void applyControls(const media::BurnControls& controls);
    void showProgress(const media::BurnPageState& state);

Q_SIGNALS:
    void loadVideoClicked();
    void loadFilesClicked();
    void burnClicked();
    void eraseClicked();
    void cancelClicked();

private:
    QWidget* buildFields();
    QWidget* buildButtons();
    QWidget* buildProgress();
    void updateBurnEnabled();

    QComboBox* m_recorder;
    QLineEdit* m_sourceTree;
    QLineEdit* m_sourceFiles;
    QLineEdit* m_volume;
    QCheckBox* m_finalize;
    QCheckBox* m_fullErase;
    QToolButton* m_loadVideo;
    QToolButton* m_loadFiles;
    QPushButton* m_burn;
    QPushButton* m_erase;
    QPushButton* m_cancel;
    QProgressBar* m_progress;
    QLabel* m_status;
    QLabel* m_time;
};

} // namespace norvane::gui
