#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::migration {

// What the import did for one module: files and records brought in, and what stayed out.
struct ModuleReport {
    QString module;           // "Contacts", "Planner", "Password vault" ...
    int files = 0;            // files brought into the data folder (or merged into its databases)
    int records = 0;          // rows, items, appointments or cards added
    QStringList notes;        // things the user should know (kept beside, already there ...)
    QStringList keptAside;    // "<file>: <why>", copied under Imported/unreadable
    QStringList notBroughtIn; // readable, but left in the Windows folder: "<file>: <why>"

    bool clean() const { return keptAside.isEmpty() && notBroughtIn.isEmpty(); }
};

// The import's whole outcome, one entry per module in the order they were brought in.
struct ImportReport {
    QVector<ModuleReport> modules;
    QString fatal; // set when nothing could be done (no such folder, cancelled ...)
    bool cancelled = false;

    ModuleReport& module(const QString& name);
    const ModuleReport* find(const QString& name) const;
    int keptAsideCount() const;
    int notBroughtInCount() const;
    // The report as the user reads it: one paragraph per module.
    QString text() const;
};

} // namespace norvane::migration
