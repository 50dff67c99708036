#pragma once

#include "support/test_files.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>

namespace norvane::test {

// A data folder as the Windows program leaves it: Windows-1252 text (é is 0xE9, € is 0x80),
// CR LF line ends, Windows paths inside records, and names in other letter cases than the
// program writes them (Windows does not care).
class WindowsFolderFixture {
public:
    WindowsFolderFixture() {
        put("contacts/CONTACTS.DAT", "3,3\r\ncw 0,64\r\ncw 1,120\r\ncw 2,200\r\n"
                                     "0,0,Name\r\n1,0,Town\r\n2,0,Picture\r\n"
                                     "0,1,Ren\xe9"
                                     "e\r\n1,1,K\xf6ln \x80\r\n"
                                     "2,1,C:\\Program Files (x86)\\Norvane Organizer\\photo\\"
                                     "image\\Ren.JPG\r\n");
        put("photo/image/ren.jpg", QByteArray("\xff\xd8\xff\xe0 picture", 12));
        put("Diary/Diary.csv", "Date,Entry\r\n12-13-2026,\"Caf\xe9, 5 \x80\"\r\n");
        put("Reminder.dat", "Call Ren\xe9"
                            "e\r\nPay 10 \x80\r\n");
        put("Passwords.dat", "6,2\r\ncw 0,64\r\ncw 1,64\r\ncw 2,64\r\ncw 3,64\r\ncw 4,64\r\n"
                             "cw 5,64\r\n0,0,Title\r\n0,1,Bank\r\n1,1,ren\xe9"
                             "e\r\n"
                             "3,1,s\xe9same\r\n");
        put("Password.ini", "old\r\n");
        put("CreditCard.dat", "15,2\r\n0,0,Card\r\n0,1,Visa\r\n3,1,4111 1111\r\n");
    }

    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    void put(const QString& relative, const QByteArray& bytes) {
        if (!writeFile(path(relative), bytes))
            qFatal("cannot write the fixture");
    }

    // Every file with its SHA-256, to show the import changed nothing.
    QMap<QString, QByteArray> hashes() const {
        QMap<QString, QByteArray> out;
        QDirIterator it(root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            out.insert(file, QCryptographicHash::hash(fileBytes(file), QCryptographicHash::Sha256));
        }
        return out;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace norvane::test
