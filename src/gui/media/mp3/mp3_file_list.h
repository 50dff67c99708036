#pragma once

#include <QListView>

class QFileSystemModel;
class QStringListModel;

namespace norvane::gui {

// The ".mp3" files of one folder, by name. A file-system model lists them, so a folder of
// tens of thousands of files shows at once and follows changes on disc.
class Mp3FileList : public QListView {
    Q_OBJECT
public:
    explicit Mp3FileList(QWidget* parent = nullptr);

    void setFolder(const QString& folder);
    const QString& folder() const { return m_folder; }
    // Empties the list; the files on disc stay as they are.
    void clearList();
    bool isCleared() const;

    QString currentPath() const;
    // Every listed file, in name order, read from the folder itself so that files the model
    // has not fetched yet count too.
    QStringList paths() const;

Q_SIGNALS:
    void currentPathChanged(const QString& path);

private:
    void attachModel();

    QFileSystemModel* m_model;
    QStringListModel* m_empty;
    QString m_folder;
};

} // namespace norvane::gui
