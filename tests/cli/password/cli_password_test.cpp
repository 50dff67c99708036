/*
 * Runs organizer-cli's password generate command in several modes and checks the printed passwords
 * line by line. runCli always puts the subcommand in front of the given options, splits standard
 * output at line breaks and keeps standard error for the usage checks. The exit status is -1 when
 * the program has not finished within 30 seconds.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QStringList lines;
    QString errors;
};

CliRun runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(NORVANE_BINARY_DIR "/src/cli/organizer-cli"),
                  QStringList{"password", "generate"} + args);
    CliRun run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitCode();
    // When nothing is printed the split yields one empty string, which removeLast drops, leaving
    // an empty list.
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    run.lines.removeLast(); // text after the last line break
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

TEST(CliPassword, Random2PrintsDistinctLettersOneALine) {
    // Although 30 characters are asked for, random2 lines are expected to be 25 long with no
    // character repeated.
    const CliRun run = runCli({"--mode", "random2", "--length", "30", "--pieces", "4"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    ASSERT_EQ(run.lines.size(), 4);
    for (const QString& line : run.lines) {
        EXPECT_EQ(line.size(), 25);
        EXPECT_EQ(QSet<QChar>(line.begin(), line.end()).size(), 25);
    }
}

TEST(CliPassword, GenerateConcatenatesTheTickedParts) {
    const CliRun run =
        runCli({"--mode", "generate", "--length", "10", "--pieces", "3", "--numeric", "--alfa"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    ASSERT_EQ(run.lines.size(), 3);
    // Each ticked set yields its own part of the asked length and the parts are joined: ten
    // characters from the numeric set, then ten from the alfa set, which come as letter and digit
    // pairs.
    const QRegularExpression re("\\A[1-9]{10}(?:[A-Ya-z][0-8]){5}\\z");
    for (const QString& line : run.lines)
        EXPECT_TRUE(re.match(line).hasMatch()) << qPrintable(line);
}

TEST(CliPassword, PieceZeroPrintsNothing) {
    // Zero pieces is accepted and prints no lines at all.
    const CliRun run = runCli({"--mode", "random1", "--length", "8", "--pieces", "0"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.lines.isEmpty());
}

TEST(CliPassword, BadArgumentsFailWithUsage) {
    for (const QStringList& args :
         {QStringList{"--mode", "random3"}, QStringList{"--length", "ten"},
          QStringList{"--pieces", "99999999"}, QStringList{"--length"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(run.errors.contains("usage:")) << qPrintable(run.errors);
    }
}
