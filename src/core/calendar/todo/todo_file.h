#pragma once

#include "calendar/todo/todo_item.h"
#include "storage/io_result.h"

#include <QByteArray>
#include <QVector>

namespace norvane::calendar {

using TodoItems = QVector<TodoItem>;

// The binary to-do list file, little-endian: a 32-bit item count, then per item a 32-bit field
// count and that many fields (1-byte tag, 16-bit length, value), written in tag order 1 to 15.
//
// A text longer than 65,535 bytes does not fit one length field: it is written as several fields
// of the same tag, one after the other, each up to 65,535 bytes, and reading joins a text tag
// that repeats directly. Files whose texts fit are written exactly as before (15 fields).
QByteArray encodeTodoItems(const TodoItems& items);
// `path` only names the file in messages. A file that ends early, declares a negative count or
// more items than its bytes can hold, or has bytes after its last item (other than NUL padding) is
// refused: `items` is left empty and nothing of the file is guessed, so it is never saved over.
storage::IoResult decodeTodoItems(const QByteArray& bytes, TodoItems& items, const QString& path);

// Reading empties the list first; an empty file is an empty list.
storage::IoResult ReadTodoFile(TodoItems& items, const QString& path);
storage::IoResult WriteTodoFile(const TodoItems& items, const QString& path);

} // namespace norvane::calendar
