#pragma once

#include "media/mp3/id3v1_tag.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QMediaPlayer;
class QMenu;

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

class ShellContext;
class Mp3FileList;
class Mp3FolderBrowser;
class Mp3InfoPanel;
class Mp3TagPanel;
class RecordTableView;

// The "MP3_Player" page: browses folders for MP3 files, plays them, shows and saves their
// ID3v1 tags, describes their audio stream, renames the listed files by a pattern and moves
// files to the trash.
class Mp3PlayerPage : public QWidget {
    Q_OBJECT
public:
    explicit Mp3PlayerPage(ShellContext& shell, QWidget* parent = nullptr);

    QMediaPlayer* player();
    storage::RecordTable& overview() { return *m_overview; }
    // Shows the files of `folder` in the file list, as choosing it in the folder tree does.
    void showFolder(const QString& folder);

private:
    QWidget* buildLists();
    void buildOverview();
    void buildMenu();
    void writeOverviewCaptions();
    void selectFile(const QString& path);
    void saveTag(bool titlesFromOverview);
    void renameByPattern();
    void searchFolder();
    void play(const QString& path);
    void stopPlaying();
    void removeFile();

    Mp3FolderBrowser* m_browser;
    Mp3FileList* m_files;
    Mp3FileList* m_found;
    QLineEdit* m_selected;
    QLabel* m_searchFolder;
    QComboBox* m_pattern;
    Mp3TagPanel* m_tags;
    Mp3InfoPanel* m_info;
    storage::RecordTable* m_overview;
    RecordTableView* m_overviewView;
    QMenu* m_menu;
    Mp3FileList* m_menuList = nullptr; // the list the pop-up menu was opened on
    QMediaPlayer* m_player = nullptr;
    media::Id3v1Tag m_readTag;
};

QWidget* createMp3PlayerPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
