/*
 * Tests the organizer-cli expenses subcommands eval and totals by running the built program. cli
 * keeps its data folder in a function-local static, so every test in the process shares one
 * temporary folder, created on the first call. ExpensesEval is parameterised over EvalCase rows,
 * each giving a name, the arguments, the expected exit status and the exact standard output and
 * error. The totals test builds a sheet through ExpenseSheet, saves it to a file and checks the
 * JSON that the program recomputes from it.
 */
#include "records/expenses/expense_sheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the real organizer-cli on a private data folder.
CliRun cli(const QStringList& args) {
    static QTemporaryDir dataDir;
    QProcess p;
    p.start(QStringLiteral(NORVANE_BINARY_DIR "/src/cli/organizer-cli"),
            QStringList{"--data-dir", dataDir.path()} + args);
    // EXPECT is used rather than ASSERT because this function returns a value, so a timeout is
    // recorded and the partial output still comes back.
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

struct EvalCase {
    const char* name;
    QStringList args;
    int status;
    const char* out;
    const char* err;
};

class ExpensesEval : public testing::TestWithParam<EvalCase> {};

TEST_P(ExpensesEval, PrintsTwoDecimalsOrTheReason) {
    const CliRun r = cli(QStringList{"expenses", "eval"} << GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out.toStdString(), GetParam().out);
    EXPECT_EQ(r.err.toStdString(), GetParam().err);
}

// Each row's name becomes the test's suffix, for example
// Cli/ExpensesEval.PrintsTwoDecimalsOrTheReason/division_by_zero. The rows show that "$1,200.5"
// loses its sign and commas to give 1200.50, that "1" and "200" are joined by a blank and read as
// 1200.00, and that an empty cell gives 0.00.
INSTANTIATE_TEST_SUITE_P(
    Cli, ExpensesEval,
    testing::Values(EvalCase{"formula", {"(10+5)/3"}, 0, "5.00\n", ""},
                    EvalCase{"negative", {"-20"}, 0, "-20.00\n", ""},
                    EvalCase{"grouped_dollars", {"$1,200.5"}, 0, "1200.50\n", ""},
                    EvalCase{"words_joined_by_a_blank", {"1", "200"}, 0, "1200.00\n", ""},
                    EvalCase{"empty_cell", {""}, 0, "0.00\n", ""},
                    EvalCase{"division_by_zero", {"5/0"}, 1, "", "error: division by zero\n"},
                    EvalCase{"letters", {"ten"}, 1, "", "error: unexpected \"t\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpensesTotals, PrintsRecomputedTotalsAsJson) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Expenses.dat");
    norvane::records::ExpenseSheet sheet;
    sheet.writeCaptions();
    sheet.table().setCell(1, 2, "2000");   // income
    sheet.table().setCell(1, 8, "100");    // January
    sheet.table().setCell(3, 8, "50.5");   // March
    sheet.table().setCell(2, 9, "1,200");  // February
    sheet.table().setCell(4, 9, "5/0");    // counts 0
    sheet.table().setCell(13, 9, "$1.00"); // stale total in the file
    ASSERT_TRUE(sheet.save(path).ok);

    const CliRun r = cli({"expenses", "totals", path});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json.size(), 4 + 75 + 1);
    EXPECT_EQ(json["2"].toString(), "$2000.00");
    // Column 8 adds 100 and 50.5 to give $150.50. Column 9 gives $1200.00, because 5/0 counts as 0
    // and the stale $1.00 saved in the file is not added.
    EXPECT_EQ(json["8"].toString(), "$150.50");
    EXPECT_EQ(json["9"].toString(), "$1200.00");
    EXPECT_EQ(json["91"].toString(), "$0.00");
    EXPECT_FALSE(json.contains("17"));
    EXPECT_FALSE(json.contains("1"));
    // The footer holds 13 entries. The first four are the sums of rows 1 to 4: 100, 1200, 50.50,
    // and 0 for the row holding 5/0.
    const QJsonArray footer = json["92"].toArray();
    ASSERT_EQ(footer.size(), 13);
    EXPECT_EQ(footer[0].toString(), "100.00");
    EXPECT_EQ(footer[1].toString(), "1200.00");
    EXPECT_EQ(footer[2].toString(), "50.50");
    EXPECT_EQ(footer[3].toString(), "0.00");
    // The last entry is the recomputed grand sum, 100 + 1200 + 50.50 + 0 = 1350.50, and it is the
    // only footer entry shown with a dollar sign.
    EXPECT_EQ(footer[12].toString(), "$1350.50");
}

TEST(ExpensesTotals, UnreadableFileIsAnError) {
    // A path that cannot be read gives status 1 and an "error: " message, with nothing on standard
    // output.
    const CliRun r = cli({"expenses", "totals", "/nonexistent/Expenses.dat"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith("error: ")) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

TEST(ExpensesTotals, WrongArgumentsShowUsage) {
    // The misspelt "total" is an argument error: status 2, with usage printed on standard error.
    const CliRun r = cli({"expenses", "total"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("usage: organizer-cli expenses eval TEXT"));
}

} // namespace
