#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace norvane::migration {

// A data folder copied from the Windows program, indexed once. Windows names files without
// regard to letter case, so a copy may say "contacts\CONTACTS.DAT" where the program wrote
// "Contacts\Contacts.dat": every look-up here ignores case and takes "\" and "/" alike.
class WindowsFolder {
public:
    explicit WindowsFolder(QString root);

    const QString& root() const { return m_root; }
    bool exists() const { return m_exists; }

    // The real path of a file named by its relative path; empty when the copy has none.
    QString find(QStringView relative) const;
    // Every file, as relative paths with "/" in the copy's own letter case, sorted.
    const QStringList& files() const { return m_files; }

    // The relative path (with "/") of the file a Windows path in a record names, when the copy
    // holds it: "C:\Program Files (x86)\Norvane Organizer\photo\image\a.jpg" -> "photo/image/a.jpg"
    // whatever folder the program was installed in. Empty for anything else.
    // Every file found this way is remembered, so the files records point at come along.
    QString relativeOfWindowsPath(QStringView text) const;
    QStringList referencedFiles() const;

    static QString key(QStringView relative);

private:
    QString m_root;
    bool m_exists = false;
    QStringList m_files;
    QHash<QString, QString> m_byKey; // key -> relative path as found
    mutable QSet<QString> m_referenced;
};

} // namespace norvane::migration
