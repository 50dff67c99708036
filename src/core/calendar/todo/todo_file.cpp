#include "calendar/todo/todo_file.h"

#include "storage/file_text.h"
#include "storage/read_limits.h"
#include "storage/text_list.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <optional>

namespace norvane::calendar {

namespace {

// Tag numbers run 1 to 15 in the order encodeTodoItems writes them; Category, the largest, sizes
// the texts buffer in decodeTodoItems.
enum Tag : quint8 {
    Complete = 1,
    Completion,
    CompletionDate,
    CreationDate,
    DueDate,
    ImageIndex,
    Notes,
    Priority,
    Resource,
    Status,
    Subject,
    TagField,
    TotalTime,
    Project,
    Category,
};

// The largest value the 16-bit length field can hold, so textField splits texts at this size.
constexpr int maxFieldBytes = 0xFFFF;
// Far more items than any list is given by hand; a larger count is a damaged file.
constexpr qint32 mostItems = 1000000;
// An item is at least its field count, a field at least its tag and length.
constexpr qsizetype leastItemBytes = 4;
constexpr qsizetype leastFieldBytes = 3;

// Appends fields to a byte buffer and counts each header, so encodeTodoItems can write the real
// field count even when a text was split into several fields.
class Writer {
public:
    QByteArray bytes;
    int fields = 0;

    void i32(qint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    }
    // The length is cut to 16 bits; every caller passes at most maxFieldBytes.
    void header(quint8 tag, int length) {
        bytes.append(char(tag));
        char b[2];
        qToLittleEndian(quint16(length), b);
        bytes.append(b, 2);
        ++fields;
    }
    void byteField(quint8 tag, quint8 v) {
        header(tag, 1);
        bytes.append(char(v));
    }
    void intField(quint8 tag, qint32 v) {
        header(tag, 4);
        i32(v);
    }
    // The double's bits are copied unchanged and stored little-endian, so a date read from a file
    // is written back with the same bit pattern.
    void doubleField(quint8 tag, double v) {
        header(tag, 8);
        quint64 raw;
        std::memcpy(&raw, &v, 8);
        char b[8];
        qToLittleEndian(raw, b);
        bytes.append(b, 8);
    }
    void textField(quint8 tag, const QByteArray& text) {
        // An empty text still takes one field; a long one continues in further fields.
        qsizetype at = 0;
        do {
            // Example: 70,000 bytes give one field of 65,535 bytes and one of 4,465; an empty text
            // gives a single field of length 0.
            const qsizetype n = qMin<qsizetype>(maxFieldBytes, text.size() - at);
            header(tag, int(n));
            bytes.append(text.constData() + at, n);
            at += n;
        } while (at < text.size());
    }
};

// Every line, the last included, ends with CR LF, so the lines "a" and "b" become "a\r\nb\r\n"
// before encoding.
QByteArray notesBytes(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return storage::encodeFileText(text);
}

// Holds a reference, so the byte array must outlive the Reader; every read either returns its
// value or nothing, never moving past the end.
class Reader {
public:
    Reader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool take(qsizetype n, const char** out) {
        // Compares n with the bytes left instead of adding n to the position, so a huge n cannot
        // overflow; on failure the position does not move.
        if (n < 0 || m_bytes.size() - m_at < n)
            return false;
        *out = m_bytes.constData() + m_at;
        m_at += n;
        return true;
    }
    std::optional<qint32> i32() {
        const char* p;
        if (!take(4, &p))
            return std::nullopt;
        return qFromLittleEndian<qint32>(p);
    }
    std::optional<quint16> u16() {
        const char* p;
        if (!take(2, &p))
            return std::nullopt;
        return qFromLittleEndian<quint16>(p);
    }
    std::optional<quint8> u8() {
        const char* p;
        if (!take(1, &p))
            return std::nullopt;
        return quint8(*p);
    }
    std::optional<double> f64() {
        const char* p;
        if (!take(8, &p))
            return std::nullopt;
        const quint64 raw = qFromLittleEndian<quint64>(p);
        double v;
        std::memcpy(&v, &raw, 8);
        return v;
    }
    bool atEnd() const { return m_at >= m_bytes.size(); }
    qsizetype remaining() const { return m_bytes.size() - m_at; }
    qsizetype position() const { return m_at; }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

QString truncatedMessage(const QString& path) {
    return QStringLiteral("The to-do list file \"%1\" ends before its last item. It was not read "
                          "and is kept as it is.")
        .arg(path);
}

QString damagedMessage(const QString& path, const QString& what) {
    return QStringLiteral("The to-do list file \"%1\" is damaged (%2). It was not read and is kept "
                          "as it is.")
        .arg(path, what);
}

} // namespace

// The outer count is the list size; each item's own count comes from its Writer, 15 when every
// text fits one field and more when one was split.
QByteArray encodeTodoItems(const TodoItems& items) {
    Writer out;
    out.i32(qint32(items.size()));
    for (const TodoItem& item : items) {
        Writer fields;
        fields.byteField(Complete, item.complete ? 1 : 0);
        fields.byteField(Completion, item.completion);
        fields.doubleField(CompletionDate, item.completionDate);
        fields.doubleField(CreationDate, item.creationDate);
        fields.doubleField(DueDate, item.dueDate);
        fields.intField(ImageIndex, item.imageIndex);
        fields.textField(Notes, notesBytes(item.notes));
        fields.byteField(Priority, item.priority);
        fields.textField(Resource, storage::encodeFileText(item.resource));
        fields.byteField(Status, item.status);
        fields.textField(Subject, storage::encodeFileText(item.subject));
        fields.intField(TagField, item.tag);
        fields.doubleField(TotalTime, item.totalTime);
        fields.textField(Project, storage::encodeFileText(item.project));
        fields.textField(Category, storage::encodeFileText(item.category));
        out.i32(fields.fields);
        out.bytes += fields.bytes;
    }
    return out.bytes;
}

storage::IoResult decodeTodoItems(const QByteArray& bytes, TodoItems& items, const QString& path) {
    items.clear();
    // An empty file is read as an empty list, not as a truncated one.
    if (bytes.isEmpty())
        return storage::IoResult::success();
    Reader in(bytes);
    const auto count = in.i32();
    if (!count)
        return storage::IoResult::failure(truncatedMessage(path));
    if (*count < 0)
        return storage::IoResult::failure(
            damagedMessage(path, QStringLiteral("item count %1").arg(*count)));
    if (*count > mostItems)
        return storage::IoResult::failure(
            damagedMessage(path, QStringLiteral("item count %1, more than the %2 a list holds")
                                     .arg(*count)
                                     .arg(mostItems)));
    // Each item needs at least its 4-byte field count, so with 12 bytes left a count above 3
    // cannot fit; it is refused as truncated before any item is built.
    if (*count > in.remaining() / leastItemBytes)
        return storage::IoResult::failure(truncatedMessage(path));

    TodoItems read;
    for (qint32 i = 0; i < *count; ++i) {
        const auto fieldCount = in.i32();
        if (!fieldCount)
            return storage::IoResult::failure(truncatedMessage(path));
        if (*fieldCount < 0)
            return storage::IoResult::failure(damagedMessage(
                path, QStringLiteral("item %1 has field count %2").arg(i + 1).arg(*fieldCount)));
        // The same bound per field: each takes at least 3 bytes of tag and length, so 30 remaining
        // bytes allow at most 10 fields.
        if (*fieldCount > in.remaining() / leastFieldBytes)
            return storage::IoResult::failure(truncatedMessage(path));
        TodoItem item;
        // Raw bytes of the text tags; a tag that repeats directly continues its text.
        QByteArray texts[Category + 1];
        // -1 matches no tag, so an item's first text field always starts a fresh buffer.
        int lastTag = -1;
        for (qint32 f = 0; f < *fieldCount; ++f) {
            const auto tag = in.u8();
            const auto length = in.u16();
            if (!tag || !length)
                return storage::IoResult::failure(truncatedMessage(path));
            bool ok = true;
            switch (*tag) {
            case Complete:
            case Completion:
            case Priority:
            case Status: {
                // Number tags read their value by its own size; the stored length field is not
                // used for them.
                const auto v = in.u8();
                ok = bool(v);
                if (!ok)
                    break;
                if (*tag == Complete)
                    item.complete = *v != 0;
                else if (*tag == Completion)
                    item.completion = *v;
                else if (*tag == Priority)
                    item.priority = *v;
                else
                    item.status = *v;
                break;
            }
            case CompletionDate:
            case CreationDate:
            case DueDate:
            case TotalTime: {
                const auto v = in.f64();
                ok = bool(v);
                if (!ok)
                    break;
                if (*tag == CompletionDate)
                    item.completionDate = *v;
                else if (*tag == CreationDate)
                    item.creationDate = *v;
                else if (*tag == DueDate)
                    item.dueDate = *v;
                else
                    item.totalTime = *v;
                break;
            }
            case ImageIndex:
            case TagField: {
                const auto v = in.i32();
                ok = bool(v);
                if (ok)
                    (*tag == ImageIndex ? item.imageIndex : item.tag) = *v;
                break;
            }
            case Notes:
            case Resource:
            case Subject:
            case Project:
            case Category: {
                const char* p;
                ok = in.take(*length, &p);
                if (!ok)
                    break;
                // A text tag seen again after a different tag starts over, so only its last run of
                // consecutive fields survives: Subject, Notes, Subject keeps only the second
                // subject.
                if (lastTag != *tag)
                    texts[*tag].clear();
                texts[*tag].append(p, *length);
                break;
            }
            // Unknown tag numbers are skipped by their stored length, so such fields do not stop
            // the read.
            default: {
                const char* p;
                ok = in.take(*length, &p);
                break;
            }
            }
            // Any read past the end, whether of a value or of a skipped field, refuses the whole
            // file as truncated.
            if (!ok)
                return storage::IoResult::failure(truncatedMessage(path));
            lastTag = *tag;
        }
        // Texts are decoded only now, so bytes split across fields of one tag are joined before
        // decoding; the notes are then split back into lines.
        item.notes = storage::splitFileLines(storage::decodeFileText(texts[Notes]));
        item.resource = storage::decodeFileText(texts[Resource]);
        item.subject = storage::decodeFileText(texts[Subject]);
        item.project = storage::decodeFileText(texts[Project]);
        item.category = storage::decodeFileText(texts[Category]);
        read.append(std::move(item));
    }
    // Bytes after the last item would be lost at the next save (an item count written too low):
    // only NUL padding may follow.
    const QByteArrayView rest = QByteArrayView(bytes).sliced(in.position());
    if (storage::nulPaddedTextEnd(rest) != 0)
        return storage::IoResult::failure(
            damagedMessage(path, QStringLiteral("%1 bytes after its last item").arg(rest.size())));
    items = std::move(read);
    return storage::IoResult::success();
}

// Clearing first means a failed file read also leaves the list empty; a read error is returned as
// storage gives it.
storage::IoResult ReadTodoFile(TodoItems& items, const QString& path) {
    items.clear();
    QByteArray bytes;
    if (auto r = storage::readFileBytes(path, bytes); !r)
        return r;
    return decodeTodoItems(bytes, items, path);
}

storage::IoResult WriteTodoFile(const TodoItems& items, const QString& path) {
    // The list folder may be missing in a folder copied by hand; the file is what matters.
    QDir().mkpath(QFileInfo(path).path());
    return storage::saveFileAtomically(path, encodeTodoItems(items));
}

} // namespace norvane::calendar
