#include "calendar/todo/todo_json.h"

#include <QJsonArray>

namespace norvane::calendar {

QJsonObject todoItemToJson(const TodoItem& item) {
    QJsonObject o;
    o.insert(QStringLiteral("Complete"), item.complete);
    o.insert(QStringLiteral("Completion"), int(item.completion));
    o.insert(QStringLiteral("CompletionDate"), item.completionDate);
    o.insert(QStringLiteral("CreationDate"), item.creationDate);
    o.insert(QStringLiteral("DueDate"), item.dueDate);
    o.insert(QStringLiteral("ImageIndex"), item.imageIndex);
    o.insert(QStringLiteral("Notes"), QJsonArray::fromStringList(item.notes));
    o.insert(QStringLiteral("Priority"), int(item.priority));
    o.insert(QStringLiteral("Resource"), item.resource);
    o.insert(QStringLiteral("Status"), int(item.status));
    o.insert(QStringLiteral("Subject"), item.subject);
    o.insert(QStringLiteral("Tag"), item.tag);
    o.insert(QStringLiteral("TotalTime"), item.totalTime);
    o.insert(QStringLiteral("Project"), item.project);
    o.insert(QStringLiteral("Category"), item.category);
    return o;
}

TodoItem todoItemFromJson(const QJsonObject& o) {
    TodoItem item;
    auto byte = [&](const char* key, std::uint8_t fallback) {
        const QJsonValue v = o.value(QLatin1String(key));
        // Numbers outside 0 to 255 are clamped, so 300 becomes 255 and -4 becomes 0; a missing or
        // non-number value keeps the fallback.
        return v.isDouble() ? std::uint8_t(qBound(0, v.toInt(), 255)) : fallback;
    };
    auto number = [&](const char* key, double fallback) {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isDouble() ? v.toDouble() : fallback;
    };
    // A missing or non-string value becomes an empty string, which is also the new-item default.
    auto text = [&](const char* key) { return o.value(QLatin1String(key)).toString(); };
    // Only a JSON boolean counts; a number or a string leaves complete false.
    item.complete = o.value(QStringLiteral("Complete")).toBool(false);
    item.completion = byte("Completion", item.completion);
    item.completionDate = number("CompletionDate", item.completionDate);
    item.creationDate = number("CreationDate", item.creationDate);
    item.dueDate = number("DueDate", item.dueDate);
    // ImageIndex and Tag are read as doubles and cast to 32 bits; missing values keep the defaults
    // -1 and 0.
    item.imageIndex = std::int32_t(number("ImageIndex", item.imageIndex));
    const QJsonValue notes = o.value(QStringLiteral("Notes"));
    if (notes.isArray()) {
        for (const QJsonValue& line : notes.toArray())
            item.notes.append(line.toString());
    } else if (notes.isString()) {
        item.notes = notes.toString().split(QLatin1Char('\n'));
    }
    item.priority = byte("Priority", item.priority);
    item.resource = text("Resource");
    item.status = byte("Status", item.status);
    item.subject = text("Subject");
    item.tag = std::int32_t(number("Tag", item.tag));
    item.totalTime = number("TotalTime", item.totalTime);
    item.project = text("Project");
    item.category = text("Category");
    return item;
}

} // namespace norvane::calendar
