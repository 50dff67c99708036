/*
 * Runs organizer-cli's table, commatext and datafolder commands end to end on files in a temporary
 * folder. TableDump and TableDumpError are parameterised over DumpCase and ErrorCase values: each
 * writes the case's bytes under the given name, runs table dump and compares the printed JSON or
 * the start of the error text. The CliTest helpers write, path and read all build paths under the
 * same QTemporaryDir, so a name written by one is found by the others. Convert results are checked
 * by reading the written files back and, for the grid format, by dumping them again.
 */
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// End-to-end: the real organizer-cli on temporary files.

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray out, err;
};

// Both streams are read once the wait returns, whether or not the process finished within two
// minutes.
CliRun runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(ORGANIZER_CLI), args);
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

class CliTest : public testing::Test {
protected:
    // Open and write results are not checked; the returned name is the full path that the tests
    // pass to the command.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.path() + "/" + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    QTemporaryDir m_dir;
};

} // namespace

struct DumpCase {
    const char* name;
    const char* fileName;
    // Raw bytes written under fileName; the extension picks how the command reads them, matched
    // regardless of case as t.DAT shows.
    QByteArray file;
    // Further command arguments, such as --multiline.
    QStringList extra;
    // Expected standard output without its final line break, which the test adds.
    QByteArray json;
};

class TableDump : public CliTest, public testing::WithParamInterface<DumpCase> {};

TEST_P(TableDump, PrintsTheTable) {
    const DumpCase& c = GetParam();
    const CliRun run = runCli(QStringList{"table", "dump", write(c.fileName, c.file)} + c.extra);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, c.json + "\n");
}

// Grid files start with a columns,rows header, cw lines set a column width, and each cell line is
// column,row,text, so 1,2,x lands in the third row's second cell; widths not set come out as 64. A
// tab and backspace pair in grid text becomes CR LF with --multiline and cuts the cell off without
// it. A .txt file split on semicolons gives three columns, and a Windows-1252 byte comes out as
// UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableDump,
    testing::Values(
        DumpCase{
            "CsvWithQuotes",
            "t.csv",
            "Name,Size\r\n\"Smith, John\",\"5\"\" disk\"\r\n",
            {},
            R"({"columns":2,"rows":2,"widths":[64,64],"cells":[["Name","Size"],["Smith, John","5\" disk"]]})"},
        DumpCase{"SemicolonCsv",
                 "t.txt",
                 "a;b;c",
                 {},
                 R"({"columns":3,"rows":1,"widths":[64,64,64],"cells":[["a","b","c"]]})"},
        DumpCase{"GridFile",
                 "t.dat",
                 "2,3\r\ncw 0,37\r\ncw 1,0\r\n0,0,#\r\n1,2,x\r\n",
                 {},
                 R"({"columns":2,"rows":3,"widths":[37,0],"cells":[["#",""],["",""],["","x"]]})"},
        DumpCase{"GridMultiLine",
                 "t.dat",
                 "1,2\r\n0,1,a\t\bb\r\n",
                 {"--multiline"},
                 R"({"columns":1,"rows":2,"widths":[64],"cells":[[""],["a\r\nb"]]})"},
        DumpCase{"GridSingleLine",
                 "t.DAT",
                 "1,2\r\n0,1,a\t\bb\r\n",
                 {},
                 R"({"columns":1,"rows":2,"widths":[64],"cells":[[""],["a"]]})"},
        DumpCase{"Windows1252",
                 "t.csv",
                 "Caf\xe9",
                 {},
                 "{\"columns\":1,\"rows\":1,\"widths\":[64],\"cells\":[[\"Caf\xc3\xa9\"]]}"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    const char* fileName;
    QByteArray file; // empty name: no file written
    QString message; // %1 is the path
};

class TableDumpError : public CliTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(TableDumpError, PrintsTheMessageAndFails) {
    const ErrorCase& c = GetParam();
    // isNull, not isEmpty, decides whether to write: the EmptyCsv case's empty literal is not null
    // and writes an empty file, while QByteArray() writes none.
    const QString file = c.file.isNull() ? path(c.fileName) : write(c.fileName, c.file);
    const CliRun run = runCli({"table", "dump", file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    // Only the start of standard error is compared, with the file's path put in for %1; standard
    // output must stay empty.
    EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(c.message.arg(file)))
        << run.err.toStdString();
}

// The huge header must be refused from its stated size alone, and the NUL case passes an explicit
// length so the bytes after the NUL are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableDumpError,
    testing::Values(ErrorCase{"Missing", "none.dat", QByteArray(), "Cannot open file \"%1\". "},
                    ErrorCase{"ZeroRows", "z.dat", "3,0\r\n",
                              "File contains no data or corrupt file %1"},
                    ErrorCase{"EmptyCsv", "e.csv", "", "File is empty"},
                    // Once took half a gigabyte and never finished.
                    ErrorCase{"HugeHeader", "h.dat", "65535,16777216\r\n0,0,x\r\n",
                              "Cannot read file \"%1\". It has 65535 columns"},
                    ErrorCase{"CsvTextAfterNul", "n.csv", QByteArray("a,b\r\n\0c,d\r\n", 11),
                              "Cannot read file \"%1\". It holds text after"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliTest, ConvertWritesEveryFormat) {
    // The vertical tab inside the quoted field is the in-cell line break that each output format
    // must carry in its own way.
    const QString in = write("in.csv", "Title,Notes\r\n<b>x</b>,\"one\x0btwo\"\r\n");
    for (const char* out : {"o.dat", "o.csv", "o.html", "o.xlsx"}) {
        const CliRun run = runCli({"table", "convert", in, path(out), "--multiline"});
        EXPECT_EQ(run.exitCode, 0) << out << run.err.toStdString();
    }
    EXPECT_EQ(read("o.csv"), QByteArray("Title,Notes\r\n<b>x</b>,\"one\x0btwo\"\r\n"));
    // The grid output writes each column width as 64, the cell lines row by row in column,row
    // order, and the break as a tab and backspace pair.
    EXPECT_EQ(read("o.dat"),
              QByteArray("2,2\r\ncw 0,64\r\ncw 1,64\r\n0,0,Title\r\n1,0,Notes\r\n0,1,<b>x</b>\r\n"
                         "1,1,one\t\btwo\r\n"));
    EXPECT_TRUE(read("o.html").contains("<td>&lt;b&gt;x&lt;/b&gt;</td>"));
    // An xlsx file is a zip archive, so only its leading signature is checked.
    EXPECT_TRUE(read("o.xlsx").startsWith("PK"));

    // Dumping the grid file back with --multiline turns the stored break into CR LF.
    const CliRun back = runCli({"table", "dump", path("o.dat"), "--multiline"});
    EXPECT_EQ(QJsonDocument::fromJson(back.out).object()["cells"].toArray()[1].toArray()[1],
              "one\r\ntwo");
}

TEST_F(CliTest, ConvertRejectsUnknownTypeAndUnwritablePath) {
    const QString in = write("in.csv", "a,b\r\n");
    // An unknown extension fails with status 1 and the message names the output file.
    CliRun run = runCli({"table", "convert", in, path("o.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("o.pdf"));
    run = runCli({"table", "convert", in, path("no/where.html")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(run.err).trimmed(), "Cannot Create file " + path("no/where.html"));
}

TEST_F(CliTest, CommaText) {
    // A quoted item keeps its space and a trailing comma yields a final empty item; join quotes
    // only the item that needs it, and a lone empty item is written as a pair of quotes.
    CliRun run = runCli({"commatext", "split", "\"a b\",c,"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "[\"a b\",\"c\",\"\"]\n");
    run = runCli({"commatext", "join", "a b", "c"});
    EXPECT_EQ(run.out, "\"a b\",c\n");
    run = runCli({"commatext", "join", ""});
    EXPECT_EQ(run.out, "\"\"\n");
    run = runCli({"commatext", "nonsense"});
    EXPECT_EQ(run.exitCode, 2);
}

TEST_F(CliTest, UsageErrors) {
    EXPECT_EQ(runCli({"table"}).exitCode, 2);
    EXPECT_EQ(runCli({"table", "dump"}).exitCode, 2);
    EXPECT_EQ(runCli({"table", "convert", "a"}).exitCode, 2);
}

TEST_F(CliTest, DataFolderPrepareFillsANewFolder) {
    // The folder does not exist yet; prepare creates it with its subfolders and files and prints
    // the relative paths it created as a JSON array.
    const QString root = path("new/data");
    const CliRun run = runCli({"--data-dir", root, "datafolder", "prepare"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray created = QJsonDocument::fromJson(run.out).array();
    EXPECT_TRUE(created.contains("Contacts/Contacts.dat"));
    EXPECT_TRUE(QFile::exists(root + "/Contacts/Contacts.dat"));
    EXPECT_TRUE(QFileInfo(root + "/Card_Photos/photos").isDir());

    // A second prepare on the same folder creates nothing and prints an empty array.
    const CliRun again = runCli({"--data-dir", root, "datafolder", "prepare"});
    EXPECT_EQ(again.out, "[]\n");
    const CliRun info = runCli({"--data-dir", root, "datafolder", "info"});
    EXPECT_EQ(QJsonDocument::fromJson(info.out).object()["root"].toString(), root);
}
