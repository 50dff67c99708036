#pragma once

#include "groupware/groupware_contact.h"
#include "storage/io_result.h"

#include <QVector>

namespace norvane::groupware {

// The contacts folder: a vdir, one vCard 3.0 file per contact named after its UID, as khard,
// vdirsyncer and other programs keep it.
class ContactFolder {
public:
    explicit ContactFolder(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    // Writes the contact as a new card (a UID is made when it has none); `filePath` gets the
    // card's path.
    storage::IoResult add(GroupwareContact contact, QString* filePath = nullptr) const;

    // Every contact of the folder, sorted by file name. Files that hold no card are skipped and
    // counted in `unreadable`. A missing folder is an empty one.
    QVector<GroupwareContact> contacts(int* unreadable = nullptr) const;

private:
    QString m_path;
};

} // namespace norvane::groupware
