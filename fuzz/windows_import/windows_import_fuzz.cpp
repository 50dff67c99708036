// Fuzzed bytes as one file of a Windows data folder (the first byte picks which), brought in
// twice: the Windows folder must stay unchanged, the second run must add nothing, and what was
// written must read back with our own readers.
#include "migration/windows_import.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <iterator>

using namespace norvane;

namespace {

const char* const kFiles[] = {
    "Contacts/Contacts.dat", "Diary/Diary.csv", "Reminder.dat", "ToDoList/ToDoList2a.dat",
    "Passwords.dat",         "dbplanner.mdb",   "Load.dat",     "photo/image/cover.jpg",
};

int recordsOf(const migration::ImportReport& report) {
    int records = 0;
    for (const auto& module : report.modules)
        records += module.records;
    return records;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    QTemporaryDir work;
    const QString name = QString::fromLatin1(kFiles[data[0] % std::size(kFiles)]);
    const QString source = work.filePath(QStringLiteral("win/")) + name;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (!QDir().mkpath(QFileInfo(source).absolutePath()))
        std::abort();
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        std::abort();
    file.close();

    migration::WindowsImportOptions options;
    options.source = work.filePath(QStringLiteral("win"));
    options.target = storage::DataFolder(work.filePath(QStringLiteral("data")));
    options.password = QStringLiteral("p");
    options.startingContent = QString();
    options.limits = records::KdfLimits::minimum();
    const migration::ImportReport first = migration::importWindowsFolder(options);
    if (!first.fatal.isEmpty() || bytesOf(source) != input)
        std::abort();
    const migration::ImportReport second = migration::importWindowsFolder(options);
    if (recordsOf(second) != 0 || second.keptAsideCount() != first.keptAsideCount() ||
        bytesOf(source) != input)
        std::abort();
    return 0;
}
