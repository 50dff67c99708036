/*
 * Lists the ".mp3" files of one folder through a file-system model, and swaps in an empty string
 * model to show an empty list. The file-system model is attached when a folder is set, and the
 * selection signal is wired at that moment because each setModel gives the view a fresh selection
 * model.
 */
#include "gui/media/mp3/mp3_file_list.h"

#include <QDir>
#include <QFileSystemModel>
#include <QStringListModel>

namespace norvane::gui {

namespace {

const QStringList& mp3Mask() {
    static const QStringList mask{QStringLiteral("*.mp3")};
    return mask;
}

} // namespace

Mp3FileList::Mp3FileList(QWidget* parent)
    : QListView(parent), m_model(new QFileSystemModel(this)), m_empty(new QStringListModel(this)) {
    m_model->setFilter(QDir::Files | QDir::Hidden | QDir::System);
    m_model->setNameFilters(mp3Mask());
    // With disabling turned off, names that do not match the mask are hidden rather than shown
    // greyed out.
    m_model->setNameFilterDisables(false);
    m_model->setReadOnly(true);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_empty);
}

void Mp3FileList::attachModel() {
    // Returning early keeps a second currentChanged connection off the same selection model; after
    // clearList the model is attached and wired again.
    if (model() == m_model)
        return;
    setModel(m_model);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { Q_EMIT currentPathChanged(currentPath()); });
}

void Mp3FileList::setFolder(const QString& folder) {
    m_folder = folder;
    attachModel();
    setRootIndex(m_model->setRootPath(folder));
}

void Mp3FileList::clearList() {
    setModel(m_empty);
}

bool Mp3FileList::isCleared() const {
    // Also true before any folder was set, since the constructor starts on the empty model.
    return model() != m_model;
}

QString Mp3FileList::currentPath() const {
    if (isCleared() || !currentIndex().isValid())
        return {};
    return m_model->filePath(currentIndex());
}

QStringList Mp3FileList::paths() const {
    if (isCleared() || m_folder.isEmpty())
        return {};
    const QDir dir(m_folder);
    QStringList result;
    const QStringList names = dir.entryList(mp3Mask(), QDir::Files | QDir::Hidden | QDir::System,
                                            QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        result.append(dir.filePath(name));
    return result;
}

} // namespace norvane::gui
