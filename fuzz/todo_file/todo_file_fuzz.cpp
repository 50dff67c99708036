// Reads fuzzed bytes as a to-do list file; a list that reads is saved into a temporary folder and
// must read back item for item (dates compared bit for bit, NaNs included).
#include "calendar/todo/todo_file.h"

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace norvane::calendar;

namespace {

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool same(const TodoItem& a, const TodoItem& b) {
    TodoItem x = a, y = b;
    if (!sameBits(a.completionDate, b.completionDate) ||
        !sameBits(a.creationDate, b.creationDate) || !sameBits(a.dueDate, b.dueDate) ||
        !sameBits(a.totalTime, b.totalTime))
        return false;
    x.completionDate = x.creationDate = x.dueDate = x.totalTime = 0;
    y.completionDate = y.creationDate = y.dueDate = y.totalTime = 0;
    return x == y;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TodoItems items;
    if (!decodeTodoItems(bytes, items, QStringLiteral("fuzz.dat")))
        return 0;
    const QString path = folder.filePath(QStringLiteral("ToDoList1a.dat"));
    if (!WriteTodoFile(items, path))
        std::abort();
    TodoItems back;
    if (!ReadTodoFile(back, path) || back.size() != items.size())
        std::abort();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (!same(items[i], back[i]))
            std::abort();
    return 0;
}
