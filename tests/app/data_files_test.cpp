// The catalogue of data files: every declared file has its place in the start-up or shutdown
// order, and every file a module hands to the shell is declared there.
#include "app/file_sequence.h"
#include "app/module_registry.h"
#include "app/organizer.h"
#include "gui/shell/basic_shell_context.h"
#include "storage/data_files.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace norvane;
using storage::DataFile;
using storage::DataFileEntry;

class DataFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyNameHasOneEntry();
    void stepsAreOneOrderWithoutGaps();
    void everyDeclaredFileIsInTheOrders();
    void everyRegisteredFileIsDeclared_data();
    void everyRegisteredFileIsDeclared();
};

void DataFilesTest::initTestCase() {
    qputenv("NORVANE_SKIP_DIALOGS", "1");
}

void DataFilesTest::everyNameHasOneEntry() {
    QSet<int> names;
    QSet<QString> paths;
    for (const DataFileEntry& entry : storage::DataFiles) {
        QVERIFY2(!names.contains(int(entry.file)), entry.relativePath);
        QVERIFY2(!paths.contains(QString::fromLatin1(entry.relativePath)), entry.relativePath);
        names.insert(int(entry.file));
        paths.insert(QString::fromLatin1(entry.relativePath));
        QCOMPARE(storage::findDataFile(QString::fromLatin1(entry.relativePath)), &entry);
        QCOMPARE(storage::dataFileEntry(entry.file).relativePath, entry.relativePath);
        QVERIFY2(qstrlen(entry.module) > 0, entry.relativePath);
    }
    // The enumeration runs from its first name to its last without holes.
    QCOMPARE(names.size(), int(DataFile::HomePageAddress) + 1);
    QVERIFY(!storage::findDataFile(QStringLiteral("Nowhere.dat")));
}

void DataFilesTest::stepsAreOneOrderWithoutGaps() {
    for (int DataFileEntry::*step : {&DataFileEntry::startupStep, &DataFileEntry::shutdownStep}) {
        QList<int> steps;
        for (const DataFileEntry& entry : storage::DataFiles)
            if (entry.*step > 0)
                steps.append(entry.*step);
        std::sort(steps.begin(), steps.end());
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(steps[i], i + 1);
    }
}

void DataFilesTest::everyDeclaredFileIsInTheOrders() {
    const QStringList& reads = app::startupFileOrder();
    const QStringList& writes = app::shutdownFileOrder();
    int declaredReads = 0, declaredWrites = 0;
    for (const DataFileEntry& entry : storage::DataFiles) {
        const QString path = QString::fromLatin1(entry.relativePath);
        QVERIFY2(entry.startupStep > 0 || entry.shutdownStep > 0, entry.relativePath);
        if (entry.startupStep > 0) {
            ++declaredReads;
            QCOMPARE(reads.indexOf(path), entry.startupStep - 1);
        } else
            QVERIFY2(!reads.contains(path), entry.relativePath);
        if (entry.shutdownStep > 0) {
            ++declaredWrites;
            QCOMPARE(writes.indexOf(path), entry.shutdownStep - 1);
        } else
            QVERIFY2(!writes.contains(path), entry.relativePath);
    }
    // Nothing in the orders that the catalogue does not declare.
    QCOMPARE(reads.size(), declaredReads);
    QCOMPARE(writes.size(), declaredWrites);
}

void DataFilesTest::everyRegisteredFileIsDeclared_data() {
    QTest::addColumn<QString>("module");
    for (const app::ModulePageEntry& page : app::modulePages())
        if (page.factory)
            QTest::addRow("%s", page.objectName) << QString::fromLatin1(page.objectName);
    for (const app::SecondaryWindowEntry& window : app::secondaryWindows())
        if (window.factory)
            QTest::addRow("%s", window.objectName) << QString::fromLatin1(window.objectName);
    QTest::addRow("Shell") << QStringLiteral("Shell");
}

void DataFilesTest::everyRegisteredFileIsDeclared() {
    QFETCH(QString, module);
    QTemporaryDir dir;
    // The shell's own files come from the running program; each module's from its page alone.
    app::Organizer organizer{storage::DataFolder(dir.path()), QString()};
    gui::BasicShellContext moduleShell{storage::DataFolder(dir.path())};
    gui::BasicShellContext& shell = module == "Shell" ? organizer.shell() : moduleShell;
    auto host = std::make_unique<QWidget>();
    shell.setMainWindow(host.get());
    for (const app::ModulePageEntry& page : app::modulePages())
        if (module == QLatin1String(page.objectName))
            page.factory(shell, host.get());
    for (const app::SecondaryWindowEntry& window : app::secondaryWindows())
        if (module == QLatin1String(window.objectName))
            window.factory(shell, host.get());

    // Windows and file tools that keep no files of their own. The card gallery lists its folder
    // when shown; the calendar maker reads its title and footer when it opens, not at start-up.
    static const QStringList withoutFiles{
        "TPrint_Pr", "vCard_Creator",    "TRental1",       "MP3_Player",         "Thumbs",
        "Rename",    "TSoftware",        "Business_Cards", "TCalendarMakerMain", "TBusiness_Card",
        "About",     "Movie_Collection", "World_Time"};
    QVERIFY(!shell.allStoredFiles().isEmpty() || withoutFiles.contains(module));
    for (const gui::StoredFile& file : shell.allStoredFiles())
        QVERIFY2(storage::findDataFile(file.relativePath),
                 qPrintable(file.relativePath + " is not in the catalogue"));
    host.reset();
}

QTEST_MAIN(DataFilesTest)
#include "data_files_test.moc"
