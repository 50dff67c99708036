/*
 * ScratchFolder gives each test its own temporary folder, which is deleted with the object, and
 * writes or reads whole files inside it by name. tableCells flattens a table so a test can compare
 * all of it in one expectation.
 */
#pragma once

#include "storage/record_table.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Small helpers shared by the storage tests: a scratch folder and raw file bytes.
class ScratchFolder {
public:
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // Overwrites any file of that name and returns the full path, so a test can hand it straight
    // to a reader.
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path(name);
    }

    QByteArray read(const QString& name) const {
        QFile file(path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    // QTemporaryDir removes the folder and its files when the ScratchFolder is destroyed.
    QTemporaryDir m_dir;
};

// Row-major order: for a 2 by 3 table the list runs (0,0), (1,0), (0,1) and so on, six entries in
// all.
inline QStringList tableCells(const norvane::storage::RecordTable& table) {
    QStringList out;
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            out << table.cell(c, r);
    return out;
}

// QString printing for failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toUtf8().toStdString() << '"';
}
