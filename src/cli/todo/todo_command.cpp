#include "calendar/todo/todo_file.h"
#include "calendar/todo/todo_json.h"
#include "cli/cli_command.h"
#include "cli/json_output.h"

#include <QFileInfo>
#include <QJsonArray>

namespace norvane::cli {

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
    QJsonArray out;
    for (const calendar::TodoItem& item : items)
        out.append(calendar::todoItemToJson(item));
    printJson(out);
    return 0;
}

} // namespace norvane::cli
