/*
 * Lets the user pick a folder: a combo box of roots, with the home folder first and then each
 * mounted volume backed by a /dev device, sets the root of a folder tree built on a
 * directories-only file-system model. Choosing a root, moving the tree's current entry and calling
 * setCurrentFolder all end in folderChosen with a path. The constructor shows the first root at
 * once.
 */
#include "gui/media/mp3/mp3_folder_browser.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// The file systems a user keeps files on: pseudo file systems (proc, sysfs, ...) have no
// device behind them and are left out.
QStringList driveRoots() {
    QStringList roots{QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || !volume.device().startsWith("/dev/"))
            continue;
        // A volume mounted at the home folder, or a root reached twice, is listed only once.
        if (!roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    return roots;
}

} // namespace

Mp3FolderBrowser::Mp3FolderBrowser(QWidget* parent)
    : QWidget(parent), m_drives(new QComboBox(this)), m_folders(new QTreeView(this)),
      m_model(new QFileSystemModel(this)) {
    m_drives->setObjectName(QStringLiteral("DriveList"));
    m_drives->addItems(driveRoots());
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    m_folders->setObjectName(QStringLiteral("FolderList"));
    m_folders->setModel(m_model);
    m_folders->setHeaderHidden(true);
    // Only the name column stays visible; the model's further columns from index 1 on are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_folders->hideColumn(column);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_drives);
    layout->addWidget(m_folders, 1);

    connect(m_drives, &QComboBox::currentIndexChanged, this, &Mp3FolderBrowser::showDrive);
    connect(m_folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { Q_EMIT folderChosen(m_model->filePath(index)); });
    showDrive(0);
}

void Mp3FolderBrowser::showDrive(int entry) {
    // The combo box reports -1 when it has no current entry; that case is ignored.
    if (entry < 0)
        return;
    const QString root = m_drives->itemText(entry);
    m_folders->setRootIndex(m_model->setRootPath(root));
    Q_EMIT folderChosen(root);
}

QString Mp3FolderBrowser::currentFolder() const {
    const QModelIndex index = m_folders->currentIndex();
    // With no tree entry chosen, the chosen drive root counts as the current folder.
    return index.isValid() ? m_model->filePath(index) : m_drives->currentText();
}

void Mp3FolderBrowser::setCurrentFolder(const QString& folder) {
    const QModelIndex index = m_model->index(folder);
    // When the folder is unknown to the model or already current, setting the index would not emit
    // currentChanged, so folderChosen is sent directly.
    if (index.isValid() && index != m_folders->currentIndex())
        m_folders->setCurrentIndex(index); // tells folderChosen itself
    else
        Q_EMIT folderChosen(folder);
}

} // namespace norvane::gui
