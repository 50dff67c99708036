// organizer-cli calendar import/export over a temporary data folder.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int status;
    QByteArray out, err;
};

// Each run gets up to 60 seconds. The exit status and both streams are returned as they are.
CliRun cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(ORGANIZER_CLI), args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QJsonObject json(const CliRun& r) {
    // Output that is not a JSON object gives an empty object, whose lookups then fail the count
    // checks.
    return QJsonDocument::fromJson(r.out).object();
}

TEST(CalendarCommand, ImportsOnceReportsCountsAndExportsARange) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString fixture = QStringLiteral(NORVANE_TEST_DATA "/icalendar/weekly.ics");
    // The import is limited to the year 2027. The identical argument list is reused below.
    const QStringList import = {"--data-dir", data,         "calendar", "import",    fixture,
                                "--from",     "2027-01-01", "--to",     "2027-12-31"};
    CliRun r = cli(import);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(json(r).value("added").toInt(), 7);
    // A second identical import adds nothing and reports all 7 events as skipped, so importing the
    // same file twice does not duplicate events.
    r = cli(import);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(json(r).value("added").toInt(), 0);
    EXPECT_EQ(json(r).value("skipped").toInt(), 7);

    const QString out = dir.filePath(QStringLiteral("january.ics"));
    r = cli({"--data-dir", data, "calendar", "export", out, "--from", "2027-01-01", "--to",
             "2027-01-31"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(json(r).value("exported").toInt(), 3);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The number of BEGIN:VEVENT lines in the written file must agree with the 3 that the JSON
    // reports.
    EXPECT_EQ(file.readAll().count("BEGIN:VEVENT"), 3);
}

TEST(CalendarCommand, ABadFileFailsNamingTheLineAndAddsNothing) {
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.ics"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20270101T100000Z\r\nEND:VCALENDAR\r\n");
    file.close();
    const QString data = dir.filePath(QStringLiteral("data"));
    CliRun r = cli({"--data-dir", data, "calendar", "import", bad});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("Line 4: END:VCALENDAR does not close BEGIN:VEVENT of line 2"))
        << r.err.toStdString();
    // Exporting the whole book after the failed import finds 0 events, so nothing from the bad
    // file was stored.
    r = cli({"--data-dir", data, "calendar", "export", dir.filePath(QStringLiteral("all.ics"))});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(json(r).value("exported").toInt(), 0);
    // --from given without --to is an argument error, status 2, which differs from the file
    // error's status 1.
    EXPECT_EQ(cli({"--data-dir", data, "calendar", "import", bad, "--from", "2027-02-01"}).status,
              2);
}

} // namespace
