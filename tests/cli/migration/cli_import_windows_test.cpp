// End-to-end: the real organizer-cli brings a Windows data folder in and prints the report.
#include "support/test_files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
};

// The result of waitForFinished is not checked, and only standard output is kept, so these tests
// see no error text.
CliRun runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(ORGANIZER_CLI), args);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

TEST(CliImportWindows, PrintsTheReportAndSaysWhenSomethingWasKeptAside) {
    QTemporaryDir dir;
    const QString win = dir.filePath("win");
    const QString data = dir.filePath("data");
    // The contacts file holds one non-ASCII byte in a Windows code page; after import the copy in
    // the data folder must carry that character as UTF-8.
    ASSERT_TRUE(norvane::test::writeFile(win + "/Contacts/Contacts.dat",
                                         "2,2\r\n0,0,Name\r\n0,1,Ren\xe9" "e\r\n"));
    ASSERT_TRUE(norvane::test::writeFile(win + "/Passwords.dat", "2,2\r\n0,1,Bank\r\n"));
    ASSERT_TRUE(norvane::test::writeFile(dir.filePath("pw"), "vault words\r\n"));

    // The password file lets the vault records be brought in; the report counts files and records
    // for each kind.
    const CliRun first = runCli(
        {"--data-dir", data, "import-windows", win, "--password-file", dir.filePath("pw")});
    EXPECT_EQ(first.exitCode, 0) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains("Contacts: 1 file(s), 1 record(s) brought in"));
    EXPECT_TRUE(first.out.contains("Password vault: 1 file(s), 1 record(s) brought in"));
    EXPECT_TRUE(norvane::test::fileBytes(data + "/Contacts/Contacts.dat").contains("Ren\xc3\xa9"));

    // An unreadable database added to the same folder makes the second run end with status 3,
    // listing it as kept aside, and without --password-file the report says no password was given.
    ASSERT_TRUE(norvane::test::writeFile(win + "/dbplanner.mdb", QByteArray(4096, '\0')));
    const CliRun second = runCli({"--data-dir", data, "import-windows", win});
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_TRUE(second.out.contains("kept aside, could not be read: dbplanner.mdb"));
    EXPECT_TRUE(second.out.contains("no password was given"));

    // Naming no source folder is a usage error.
    EXPECT_EQ(runCli({"import-windows"}).exitCode, 2);
}

} // namespace
