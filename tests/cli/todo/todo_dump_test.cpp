#include "calendar/todo/todo_file.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::calendar;

namespace {

struct CliRun {
    int status;
    QByteArray out, err;
};

CliRun cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(ORGANIZER_CLI), args);
    // Status and output are read once the wait returns, at most 30 seconds later, whether or not
    // the program finished.
    p.waitForFinished(30000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(TodoDump, PrintsEveryFieldByName) {
    QTemporaryDir dir;
    TodoItem t;
    t.complete = true;
    t.completion = 55;
    // Dates are plain doubles and must come back unchanged, fractions included.
    t.completionDate = 41705.125;
    t.creationDate = 41703.5;
    t.dueDate = 0;
    t.imageIndex = 3;
    t.notes = {"a", "b"};
    t.priority = 4;
    t.resource = "Ann";
    t.status = 3;
    t.subject = "Dentist";
    t.tag = -9;
    t.totalTime = 2.25;
    t.project = "P";
    t.category = "C";
    QDir(dir.path()).mkpath("ToDoList");
    ASSERT_TRUE(WriteTodoFile({t, TodoItem{}}, dir.filePath("ToDoList/ToDoList4a.dat")));

    for (const QStringList& args :
         {QStringList{"todo", "dump", dir.filePath("ToDoList/ToDoList4a.dat")},
          QStringList{"--data-dir", dir.path(), "todo", "dump", "ToDoList\\ToDoList4a.dat"}}) {
        const CliRun r = cli(args);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QJsonArray items = QJsonDocument::fromJson(r.out).array();
        ASSERT_EQ(items.size(), 2);
        const QJsonObject o = items[0].toObject();
        EXPECT_EQ(o.value("Complete").toBool(), true);
        EXPECT_EQ(o.value("Completion").toInt(), 55);
        EXPECT_EQ(o.value("CompletionDate").toDouble(), 41705.125);
        EXPECT_EQ(o.value("CreationDate").toDouble(), 41703.5);
        EXPECT_EQ(o.value("DueDate").toDouble(), 0.0);
        EXPECT_EQ(o.value("ImageIndex").toInt(), 3);
        EXPECT_EQ(o.value("Notes").toArray(), QJsonArray({"a", "b"}));
        EXPECT_EQ(o.value("Priority").toInt(), 4);
        EXPECT_EQ(o.value("Resource").toString(), "Ann");
        EXPECT_EQ(o.value("Status").toInt(), 3);
        EXPECT_EQ(o.value("Subject").toString(), "Dentist");
        EXPECT_EQ(o.value("Tag").toInt(), -9);
        EXPECT_EQ(o.value("TotalTime").toDouble(), 2.25);
        EXPECT_EQ(o.value("Project").toString(), "P");
        EXPECT_EQ(o.value("Category").toString(), "C");
        // Exactly fifteen keys: no field may be missing and none added.
        EXPECT_EQ(o.size(), 15);
    }
}

TEST(TodoDump, DamagedFileFailsNamingIt) {
    QTemporaryDir dir;
    QFile f(dir.filePath("bad.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Six bytes that the reader cannot take as a whole to-do file.
    f.write(QByteArray("\x02\x00\x00\x00\x0f\x00", 6));
    f.close();
    const CliRun r = cli({"todo", "dump", dir.filePath("bad.dat")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(dir.filePath("bad.dat").toUtf8()));
    EXPECT_EQ(cli({"todo", "list"}).status, 2);
}

} // namespace
