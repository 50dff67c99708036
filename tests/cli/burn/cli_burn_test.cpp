/*
 * Runs the organizer-cli burn subcommand end to end, using "stdio:" drive names that point at
 * image files in a temporary folder. runBurn puts "burn" before the given arguments, can set a
 * working directory, and splits standard error into non-empty lines, since progress messages
 * arrive there while the final result goes to standard output. volumeIdOf reads an image's volume
 * id through the external isoinfo tool. The fixture writes a two-file source tree before each
 * test, with one file inside a subfolder whose name has a blank in it.
 */
#include "support/test_files.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString output;
    QStringList errorLines;
};

CliRun runBurn(const QStringList& args, const QString& workDir = {}) {
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(NORVANE_BINARY_DIR "/src/cli/organizer-cli"),
                  QStringList{"burn"} + args);
    CliRun run;
    // On a timeout the run keeps exitCode -1 and empty output, so every expected status fails.
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errorLines =
        QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return run;
}

QString volumeIdOf(const QString& image) {
    QProcess isoinfo;
    isoinfo.start("isoinfo", {"-d", "-i", image});
    isoinfo.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(isoinfo.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Volume id: "))
            return line.mid(11);
    return {};
}

class CliBurn : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(norvane::test::writeFile(m_dir.filePath("src/Season 1/ep1.txt"), "one\n"));
        ASSERT_TRUE(norvane::test::writeFile(m_dir.filePath("src/ep0.txt"), "zero\n"));
    }
    QTemporaryDir m_dir;
};

TEST_F(CliBurn, NoRecorderPrintsAnEmptyJsonList) {
    const CliRun run = runBurn({"drives"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errorLines.join('\n'));
    EXPECT_EQ(run.output, "[]\n");
}

TEST_F(CliBurn, WriteReportsProgressAndBlankErases) {
    // A relative file-backed drive and source, as typed in a shell.
    const CliRun write =
        runBurn({"write", "--drive", "stdio:disc.iso", "--volume", "Series", "--finalize", "src"},
                m_dir.path());
    ASSERT_EQ(write.exitCode, 0) << qPrintable(write.errorLines.join('\n'));
    EXPECT_EQ(write.output, "Burning Done\n");
    const QStringList& e = write.errorLines;
    ASSERT_FALSE(e.isEmpty());
    EXPECT_EQ(e.first(), "Preparing to Burn DVD");
    // These comparisons fix the order of the progress messages, not their exact positions in the
    // list.
    EXPECT_LT(e.indexOf("Importing ep1.txt"), e.indexOf("Preparing image ep1.txt"));
    EXPECT_LT(e.indexOf("Preparing image ep1.txt"), e.indexOf("Validating media"));
    EXPECT_LT(e.indexOf("Validating media"), e.indexOf("Completed"));
    // At least one timing line must have all three fields as whole seconds, separated by three
    // blanks.
    EXPECT_TRUE(e.filter(QRegularExpression("^Elapsed time: \\d+ s   Estimated time: \\d+ s   "
                                            "Remaining time: \\d+ s$"))
                    .size() > 0);
    EXPECT_EQ(volumeIdOf(m_dir.filePath("disc.iso")), "Series");

    const CliRun blank = runBurn({"blank", "--drive", "stdio:" + m_dir.filePath("disc.iso")});
    ASSERT_EQ(blank.exitCode, 0) << qPrintable(blank.errorLines.join('\n'));
    EXPECT_EQ(blank.errorLines.value(0), "Erasing Media");
    EXPECT_EQ(blank.output, "");
    // After blanking, isoinfo no longer reports a volume id for the image.
    EXPECT_EQ(volumeIdOf(m_dir.filePath("disc.iso")), "");
}

TEST_F(CliBurn, LongVolumeNameIsAnnouncedAsCut) {
    const CliRun run = runBurn({"write", "--drive", "stdio:" + m_dir.filePath("v.iso"), "--volume",
                                "The Complete Collection of Everything", m_dir.filePath("src")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errorLines.join('\n'));
    // The name is cut to its first 32 characters, "The Complete Collection of Every". The same
    // text is then read back as the image's volume id.
    EXPECT_EQ(run.errorLines.value(0),
              "The volume name on the disc will be: The Complete Collection of Every");
    EXPECT_EQ(volumeIdOf(m_dir.filePath("v.iso")), "The Complete Collection of Every");
}

TEST_F(CliBurn, FailureGivesTheMessageAndNoBurningDone) {
    struct Case {
        QStringList args;
        QString message;
    };
    // The cases are a missing source folder, an image inside a folder that does not exist, and a
    // blank of such an image. Each case gives its expected piece of message text.
    const QList<Case> cases = {
        {{"write", "--drive", "stdio:" + m_dir.filePath("x.iso"), "--volume", "X",
          m_dir.filePath("gone")},
         "does not exist"},
        {{"write", "--drive", "stdio:" + m_dir.filePath("no/dir/x.iso"), "--volume", "X",
          m_dir.filePath("src")},
         "exist"},
        {{"blank", "--drive", "stdio:" + m_dir.filePath("no/dir/x.iso")}, "exist"},
    };
    for (const Case& c : cases) {
        const CliRun run = runBurn(c.args);
        EXPECT_EQ(run.exitCode, 1) << qPrintable(c.args.join(' '));
        EXPECT_EQ(run.output, "");
        // value() on index size-1 returns an empty string when there are no error lines, so the
        // check fails instead of reading out of range.
        EXPECT_TRUE(run.errorLines.value(run.errorLines.size() - 1).contains(c.message))
            << qPrintable(run.errorLines.join('\n'));
    }
}

TEST_F(CliBurn, BadArgumentsShowUsage) {
    // The cases are no subcommand, an unknown subcommand, write without --drive, write without a
    // --volume, blank without --drive, and blank with an extra --fast. Each must give status 2 and
    // print usage on standard output.
    for (const QStringList& args :
         {QStringList{}, QStringList{"burnit"}, QStringList{"write", "--volume", "X", "src"},
          QStringList{"write", "--drive", "stdio:/tmp/x.iso", "src"}, QStringList{"blank"},
          QStringList{"blank", "--drive", "d", "--fast"}}) {
        const CliRun run = runBurn(args);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(run.output.contains("usage:")) << qPrintable(args.join(' '));
    }
}

} // namespace
