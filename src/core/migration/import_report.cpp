/*
 * Collects the import's outcome per module and turns it into the text the user reads. module()
 * creates entries on demand in first-use order, the count helpers add up the problem lists, and
 * text() lays everything out.
 */
#include "migration/import_report.h"

namespace norvane::migration {

// Finds the entry by exact name or appends a new one. The returned reference points into the
// vector, so it must not be held across a later call that appends a module.
ModuleReport& ImportReport::module(const QString& name) {
    for (ModuleReport& entry : modules)
        if (entry.module == name)
            return entry;
    ModuleReport entry;
    entry.module = name;
    modules.append(entry);
    return modules.last();
}

const ModuleReport* ImportReport::find(const QString& name) const {
    for (const ModuleReport& entry : modules)
        if (entry.module == name)
            return &entry;
    return nullptr;
}

int ImportReport::keptAsideCount() const {
    int count = 0;
    for (const ModuleReport& entry : modules)
        count += entry.keptAside.size();
    return count;
}

int ImportReport::notBroughtInCount() const {
    int count = 0;
    for (const ModuleReport& entry : modules)
        count += entry.notBroughtIn.size();
    return count;
}

// Any fatal message comes first, then the cancel notice, then one header line per module. Each
// header is followed by that module's notes, kept-aside files and files not brought in, each
// indented with "  - ".
QString ImportReport::text() const {
    QStringList out;
    if (!fatal.isEmpty())
        out << fatal;
    if (cancelled)
        out << QStringLiteral("The import was cancelled; what is listed below was brought in "
                              "before that.");
    for (const ModuleReport& entry : modules) {
        out << QStringLiteral("%1: %2 file(s), %3 record(s) brought in")
                   .arg(entry.module)
                   .arg(entry.files)
                   .arg(entry.records);
        for (const QString& note : entry.notes)
            out << QStringLiteral("  - ") + note;
        for (const QString& aside : entry.keptAside)
            out << QStringLiteral("  - kept aside, could not be read: ") + aside;
        for (const QString& left : entry.notBroughtIn)
            out << QStringLiteral("  - not brought in: ") + left;
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace norvane::migration
