#pragma once

#include "tools/desktop/installed_applications.h"

#include <QAbstractTableModel>

namespace norvane::gui {

// The installed applications as the list of the "Software Installed" window shows them: name,
// owning package, desktop entry.
class InstalledAppsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setApplications(QVector<tools::InstalledApplication> apps);
    const tools::InstalledApplication* application(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVector<tools::InstalledApplication> m_apps;
};

} // namespace norvane::gui
