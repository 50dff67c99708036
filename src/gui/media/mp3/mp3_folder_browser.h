#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace norvane::gui {

// Where the MP3 page looks for files: a drive list (the mounted file systems and the home
// folder) above the folder tree of the chosen one.
class Mp3FolderBrowser : public QWidget {
    Q_OBJECT
public:
    explicit Mp3FolderBrowser(QWidget* parent = nullptr);

    QString currentFolder() const;
    void setCurrentFolder(const QString& folder);

Q_SIGNALS:
    void folderChosen(const QString& folder);

private:
    void showDrive(int entry);

    QComboBox* m_drives;
    QTreeView* m_folders;
    QFileSystemModel* m_model;
};

} // namespace norvane::gui
