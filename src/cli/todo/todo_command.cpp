#include "calendar/todo/todo_file.h"
#include "calendar/todo/todo_json.h"
#include "cli/cli_command.h"
#include "cli/json_output.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <cstdio>

namespace norvane::cli {

namespace {

// The array is written an item at a time: a list of millions of items must not first become one
// JSON document in memory.
void printItems(const calendar::TodoItems& items) {
    QByteArray out("[");
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i)
            out += ',';
        out += QJsonDocument(calendar::todoItemToJson(items[i])).toJson(QJsonDocument::Compact);
        if (out.size() > 1 << 16) {
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
            out.clear();
        }
    }
    out += "]\n";
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fflush(stdout);
}

} // namespace

// organizer-cli todo dump FILE: the items of a to-do list file as a JSON array. FILE is a path,
// or a catalogue path inside the data folder ("ToDoList\\ToDoList2a.dat").
int runTodoCommand(const CommandInput& input) {
    const QStringList& args = input.arguments;
    if (args.size() != 2 || args[0] != QLatin1String("dump")) {
        printError(QStringLiteral("usage: organizer-cli todo dump FILE"));
        return 2;
    }
    QString path = args[1];
    if (!QFileInfo::exists(path) && input.dataFolder.exists(path))
        path = input.dataFolder.path(path);
    calendar::TodoItems items;
    if (const auto read = calendar::ReadTodoFile(items, path); !read) {
        printError(read.message);
        return 1;
    }
    printItems(items);
    return 0;
}

} // namespace norvane::cli
