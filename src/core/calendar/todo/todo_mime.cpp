#include "calendar/todo/todo_mime.h"

#include "calendar/todo/todo_json.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace norvane::calendar {

namespace {

std::optional<QJsonObject> parseObject(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // A valid document whose top level is an array or a plain value is refused as well.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace

QByteArray encodeTodoItemMime(const TodoItem& item) {
    return QJsonDocument(todoItemToJson(item)).toJson(QJsonDocument::Compact);
}

std::optional<TodoItem> decodeTodoItemMime(const QByteArray& bytes) {
    const auto object = parseObject(bytes);
    if (!object)
        return std::nullopt;
    return todoItemFromJson(*object);
}

QByteArray encodeAppointmentMime(const DroppedAppointment& a) {
    QJsonObject o;
    o.insert(QStringLiteral("subject"), a.subject);
    o.insert(QStringLiteral("notes"), a.notes);
    // Qt::ISODate writes no milliseconds, so a start or end time comes back from decoding to the
    // whole second.
    o.insert(QStringLiteral("start"), a.start.toString(Qt::ISODate));
    o.insert(QStringLiteral("end"), a.end.toString(Qt::ISODate));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<DroppedAppointment> decodeAppointmentMime(const QByteArray& bytes) {
    const auto object = parseObject(bytes);
    if (!object)
        return std::nullopt;
    DroppedAppointment a;
    a.subject = object->value(QStringLiteral("subject")).toString();
    a.notes = object->value(QStringLiteral("notes")).toString();
    // A missing or unparsable "start" or "end" gives an invalid QDateTime, and the appointment is
    // still returned; absent text keys read as empty strings.
    a.start = QDateTime::fromString(object->value(QStringLiteral("start")).toString(), Qt::ISODate);
    a.end = QDateTime::fromString(object->value(QStringLiteral("end")).toString(), Qt::ISODate);
    return a;
}

} // namespace norvane::calendar
