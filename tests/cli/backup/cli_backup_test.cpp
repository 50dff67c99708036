/*
 * Runs the built organizer-cli as a child process on files in a temporary folder and reads its
 * answers. runCli starts the program, waits up to two minutes, parses standard output as one JSON
 * object and keeps standard error for failure messages, while writeFile and readFile set up and
 * compare the data. The first test chains create, verify and restore on one archive, so each step
 * depends on the one before it. The second expects status 1 for a file that is not an archive and
 * status 2 for restore given no paths.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// End-to-end: the real organizer-cli backs up a data folder, checks and restores the archive.

namespace {

struct CliRun {
    int exitCode = -1;
    QJsonObject json;
    QByteArray err;
};

CliRun runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(ORGANIZER_CLI), args);
    process.waitForFinished(120000);
    // Output that is not a JSON object gives an empty object, so the value() lookups return
    // undefined values and the count checks fail rather than crash.
    return {process.exitCode(), QJsonDocument::fromJson(process.readAllStandardOutput()).object(),
            process.readAllStandardError()};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // mkpath first creates the parent folders, such as data/Diary, which do not exist in a fresh
    // temporary folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

TEST(CliBackup, CreateVerifyRestore) {
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    writeFile(data + "/Diary/Diary.csv", "\"12/13/2026\",\"snow\"\r\n");
    writeFile(data + "/Quick.csv", "x");
    const QString archive = dir.filePath("b.tar.zst");

    const CliRun made = runCli({"--data-dir", data, "backup", "create", archive});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_EQ(made.json.value("files").toInt(), 2);
    // 22 is the sum of both files: the Diary line is 12 bytes for the quoted date, 1 for the
    // comma, 6 for the quoted word and 2 for CRLF, which makes 21, plus 1 byte for Quick.csv.
    EXPECT_EQ(made.json.value("bytes").toInt(), 22);

    // verify is run without --data-dir and is given only the archive.
    const CliRun checked = runCli({"backup", "verify", archive});
    EXPECT_EQ(checked.exitCode, 0);
    EXPECT_TRUE(checked.json.value("ok").toBool());

    const CliRun restored = runCli({"backup", "restore", archive, dir.filePath("back")});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    // The restored Diary file must match the original byte for byte, including its CRLF ending.
    EXPECT_EQ(readFile(dir.filePath("back/Diary/Diary.csv")), readFile(data + "/Diary/Diary.csv"));
}

TEST(CliBackup, DamagedArchiveFailsWithTheReason) {
    QTemporaryDir dir;
    writeFile(dir.filePath("b.tar.zst"), "not an archive");
    const CliRun checked = runCli({"backup", "verify", dir.filePath("b.tar.zst")});
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_TRUE(checked.err.contains("b.tar.zst")) << checked.err.toStdString();
    EXPECT_EQ(runCli({"backup", "restore"}).exitCode, 2);
}
