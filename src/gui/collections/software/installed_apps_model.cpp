/*
 * A read-only, flat table model over a vector of installed applications, with three columns:
 * program, package and desktop entry. `setApplications` swaps the whole list inside a model reset.
 * `application` returns the entry for a row, or null when the row is out of range; `data` relies
 * on that check.
 */
#include "gui/collections/software/installed_apps_model.h"

namespace norvane::gui {

// Reset brackets make attached views drop every old index before the vector is replaced.
void InstalledAppsModel::setApplications(QVector<tools::InstalledApplication> apps) {
    beginResetModel();
    m_apps = std::move(apps);
    endResetModel();
}

const tools::InstalledApplication* InstalledAppsModel::application(int row) const {
    // Gives null for an invalid index (row -1) or a row past the end.
    return row >= 0 && row < m_apps.size() ? &m_apps[row] : nullptr;
}

int InstalledAppsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and in a flat table a cell has no children.
    return parent.isValid() ? 0 : int(m_apps.size());
}

int InstalledAppsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant InstalledAppsModel::data(const QModelIndex& index, int role) const {
    const tools::InstalledApplication* app = application(index.row());
    // Only display and tooltip roles carry data; any other role, or a bad row, yields an empty
    // variant.
    if (!app || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    switch (index.column()) {
    case 0:
        // The program column shows the name and shows the `exec` line as its tooltip.
        return role == Qt::ToolTipRole ? app->exec : app->name;
    case 1:
        // An empty package reads "(unknown)" for both the display and tooltip roles.
        return app->package.isEmpty() ? QStringLiteral("(unknown)") : app->package;
    case 2:
        return app->entryPath;
    default:
        return {};
    }
}

QVariant InstalledAppsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* captions[] = {"Program", "Package", "Desktop entry"};
    // The section indexes `captions`; any section outside 0–2 gives an invalid variant.
    return section >= 0 && section < 3 ? QString::fromLatin1(captions[section]) : QVariant();
}

} // namespace norvane::gui
