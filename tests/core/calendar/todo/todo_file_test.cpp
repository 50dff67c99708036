#include "calendar/todo/todo_file.h"
#include "calendar/todo/todo_json.h"
#include "calendar/todo/todo_lists.h"
#include "calendar/todo/todo_mime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

using namespace norvane::calendar;

namespace {

// Builds file bytes by hand, the way the format is written down, independent of the writer.
struct Bytes {
    // Accumulated output; every builder method appends to it and returns *this so calls can be
    // chained.
    QByteArray b;
    // Appends v as four little-endian bytes.
    Bytes& i32(qint32 v) {
        char x[4];
        qToLittleEndian(v, x);
        b.append(x, 4);
        return *this;
    }
    // Writes only the three-byte field header: the tag, then the payload length as two
    // little-endian bytes. The payload itself comes from a following call.
    Bytes& field(quint8 tag, quint16 length) {
        b.append(char(tag));
        char x[2];
        qToLittleEndian(length, x);
        b.append(x, 2);
        return *this;
    }
    Bytes& u8(quint8 v) {
        b.append(char(v));
        return *this;
    }
    // Copies the double's bits into an integer with memcpy, which reinterprets them without
    // breaking aliasing rules, then writes those eight bytes little-endian.
    Bytes& f64(double v) {
        quint64 raw;
        std::memcpy(&raw, &v, 8);
        char x[8];
        qToLittleEndian(raw, x);
        b.append(x, 8);
        return *this;
    }
    Bytes& raw(const QByteArray& v) {
        b.append(v);
        return *this;
    }
    // The length is the byte count cast to 16 bits, which suits payloads of up to 65535 bytes.
    Bytes& text(quint8 tag, const QByteArray& v) { return field(tag, quint16(v.size())).raw(v); }
};

// The fifteen fields of one item in tag order, as the writer must produce them.
Bytes& item(Bytes& out, const QByteArray& subject, const QByteArray& notes = {}) {
    // Each value mirrors sampleItem, so encoding sampleItem with the same subject and notes must
    // give exactly these bytes. Tag 3 is a zero double, and tags 14 and 15 are empty texts,
    // because sampleItem leaves those members at their defaults. One item takes 4 + 15 × 3 + 47
    // bytes, plus the bytes of its notes and subject.
    return out.i32(15)
        .field(1, 1)
        .u8(1)
        .field(2, 1)
        .u8(40)
        .field(3, 8)
        .f64(0)
        .field(4, 8)
        .f64(41703.5)
        .field(5, 8)
        .f64(41704.25)
        .field(6, 4)
        .i32(-1)
        .text(7, notes)
        .field(8, 1)
        .u8(3)
        .text(9, "Ann")
        .field(10, 1)
        .u8(2)
        .text(11, subject)
        .field(12, 4)
        .i32(7)
        .field(13, 8)
        .f64(1.5)
        .text(14, "")
        .text(15, "");
}

// Gives every member that item() writes a non-default value, so a field written into the wrong
// slot or left out changes the result.
TodoItem sampleItem(const QString& subject, const QStringList& notes = {}) {
    TodoItem t;
    t.complete = true;
    t.completion = 40;
    t.creationDate = 41703.5;
    t.dueDate = 41704.25;
    t.imageIndex = -1;
    t.notes = notes;
    t.priority = 3;
    t.resource = QStringLiteral("Ann");
    t.status = 2;
    t.subject = subject;
    t.tag = 7;
    t.totalTime = 1.5;
    return t;
}

// With no items, the file is only the item count: four zero bytes.
TEST(TodoFileWrite, EmptyListIsTheCountZero) {
    EXPECT_EQ(encodeTodoItems({}), QByteArray(4, '\0'));
}

// Notes are stored as one text in which every line, the last one included, ends in CR LF. The
// second check finds the subject field as it sits in the file: the tag byte, the little-endian
// length, then the text.
TEST(TodoFileWrite, FiveByteSubjectIsTagElevenLengthFive) {
    Bytes expected;
    expected.i32(1);
    item(expected, "Hello", "first\r\nsecond\r\n");
    const QByteArray written = encodeTodoItems({sampleItem("Hello", {"first", "second"})});
    EXPECT_EQ(written.toHex().toStdString(), expected.b.toHex().toStdString());
    EXPECT_TRUE(written.contains(QByteArray("\x0b\x05\x00Hello", 8)));
}

// No bytes at all is a valid empty file, and decoding replaces what the list held instead of
// appending to it.
TEST(TodoFileRead, EmptyFileIsEmptyList) {
    TodoItems items{sampleItem("stale")};
    EXPECT_TRUE(decodeTodoItems({}, items, "x.dat"));
    EXPECT_TRUE(items.isEmpty());
}

TEST(TodoFileRead, UnknownTagIsSkippedByItsLength) {
    Bytes file;
    file.i32(1).i32(2).text(11, "Hello").field(99, 3).raw("abc");
    TodoItems items;
    ASSERT_TRUE(decodeTodoItems(file.b, items, "x.dat"));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].subject, "Hello");
    TodoItem expected;
    expected.subject = "Hello";
    EXPECT_EQ(items[0], expected);
}

TEST(TodoFileRead, FixedWidthTagsIgnoreTheirLength) {
    // Tag 4 claims 2 bytes but is read as 8; tag 1 claims 9 and is read as 1.
    Bytes file;
    // If the reader followed the claimed lengths, it would take the next header from inside the
    // double; only advancing by each known tag's own width reaches the subject.
    file.i32(1).i32(3).field(4, 2).f64(41000.75).field(1, 9).u8(1).text(11, "x");
    TodoItems items;
    ASSERT_TRUE(decodeTodoItems(file.b, items, "x.dat"));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].creationDate, 41000.75);
    EXPECT_TRUE(items[0].complete);
    EXPECT_EQ(items[0].subject, "x");
}

// Three items, one with an empty middle note line and one all defaults, must come back equal and
// in the same order. The second item also sets the members that sampleItem leaves empty.
TEST(TodoFileRead, KeepsFileOrderAndEveryField) {
    TodoItems items{sampleItem("b", {"one", "", "three"}), sampleItem("a"), TodoItem{}};
    items[1].project = "Home";
    items[1].category = "Ideas";
    items[1].completionDate = 41710.125;
    TodoItems back;
    ASSERT_TRUE(decodeTodoItems(encodeTodoItems(items), back, "x.dat"));
    EXPECT_EQ(back, items);
}

// 0xE9 is a single byte here and is decoded as the Windows-1252 letter é, not as UTF-8, where that
// byte alone would be invalid.
TEST(TodoFileRead, WindowsTextIsReadAsCp1252) {
    Bytes file;
    file.i32(1).i32(1).text(11, "Caf\xe9");
    TodoItems items;
    ASSERT_TRUE(decodeTodoItems(file.b, items, "x.dat"));
    EXPECT_EQ(items[0].subject, QString::fromUtf8("Café"));
}

// Every way a file can end early, plus negative counts: refused, naming the file.
class TodoFileDamaged : public testing::TestWithParam<std::pair<const char*, QByteArray>> {};

// The list starts non-empty, so the last check shows that a refused file also clears the output
// and leaves nothing from a partial read.
TEST_P(TodoFileDamaged, IsRefusedWithTheFileName) {
    TodoItems items{sampleItem("stale")};
    const auto result = decodeTodoItems(GetParam().second, items, "/data/ToDoList/ToDoList5a.dat");
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.message.contains("/data/ToDoList/ToDoList5a.dat"))
        << result.message.toStdString();
    EXPECT_TRUE(items.isEmpty());
}

// Two complete items make 209 bytes: the count, then 104 bytes for "Hello" with its three bytes of
// notes, then 101 for "World". Cuts at 6, 9, 20 and 70 bytes fall in the first item's field count,
// its first field header, the double of tag 3 and the text of tag 9.
QByteArray validFile() {
    Bytes b;
    b.i32(2);
    item(b, "Hello", "n\r\n");
    item(b, "World");
    return b.b;
}

// Each case is named after its first member, so a failure shows which input was refused. The two
// beyond_the_data cases claim far more items or fields than their bytes could hold.
// count_past_any_list is complete: 4000004 zero bytes are exactly 1000001 items with a field count
// of zero, so only a limit on the item count itself can refuse it. Any trailing byte other than
// zero padding is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, TodoFileDamaged,
    testing::Values(
        std::pair{"short_count", QByteArray("\x01\x00", 2)},
        std::pair{"no_items", Bytes().i32(1).b},
        std::pair{"cut_in_field_count", validFile().left(6)},
        std::pair{"cut_in_field_header", validFile().left(9)},
        std::pair{"cut_in_double", validFile().left(20)},
        std::pair{"cut_in_text", validFile().left(70)},
        std::pair{"second_item_missing", validFile().left(validFile().size() / 2 + 2)},
        std::pair{"last_byte_missing", validFile().chopped(1)},
        std::pair{"text_runs_past_end", Bytes().i32(1).i32(1).field(11, 500).raw("abc").b},
        std::pair{"unknown_runs_past_end", Bytes().i32(1).i32(1).field(77, 9).raw("ab").b},
        std::pair{"negative_item_count", Bytes().i32(-1).b},
        std::pair{"negative_field_count", Bytes().i32(1).i32(-5).b},
        // The count says one item but two follow: the second would be lost at the next save.
        std::pair{"count_lower_than_items", QByteArray(validFile()).replace(0, 1, "\x01")},
        std::pair{"bytes_after_last_item", validFile() + "x"},
        std::pair{"text_after_nul_padding", validFile() + QByteArray(16, '\0') + "x"},
        std::pair{"count_beyond_the_data", Bytes().i32(0x7fffffff).i32(0).b},
        std::pair{"field_count_beyond_the_data", Bytes().i32(1).i32(0x10000000).b},
        std::pair{"count_past_any_list", Bytes().i32(1000001).b + QByteArray(4000004, '\0')}),
    [](const auto& info) { return std::string(info.param.first); });

// Zeros after the data (or a file of zeros) are padding, not items.
TEST(TodoFileRead, NulPaddingAfterTheItemsIsTolerated) {
    TodoItems items;
    // The 512 zero bytes after the two items are read as padding, and both items are kept.
    ASSERT_TRUE(decodeTodoItems(validFile() + QByteArray(512, '\0'), items, "x.dat"));
    EXPECT_EQ(items.size(), 2);
    // A file of only zeros reads as an item count of zero followed by padding, so it gives an
    // empty list.
    ASSERT_TRUE(decodeTodoItems(QByteArray(512, '\0'), items, "x.dat"));
    EXPECT_TRUE(items.isEmpty());
}

// The subject is over 65535 bytes, and so are twenty thousand note lines joined with CR LF.
// Neither fits one 16-bit length, so the round trip shows that the writer spreads them over extra
// fields and the reader joins them again.
TEST(TodoFileLongText, ComesBackWholeAndShortTextsStayAsBefore) {
    QString longSubject(70000, QLatin1Char('s'));
    longSubject += QString::fromUtf8("é"); // a two-byte character across nothing in particular
    QStringList longNotes;
    for (int i = 0; i < 20000; ++i)
        longNotes.append(QStringLiteral("line %1").arg(i));
    TodoItems items{sampleItem(longSubject, longNotes), sampleItem("short")};
    const QByteArray bytes = encodeTodoItems(items);
    TodoItems back;
    ASSERT_TRUE(decodeTodoItems(bytes, back, "x.dat"));
    EXPECT_EQ(back, items);

    // The long item needs extra fields, the short one keeps exactly fifteen.
    EXPECT_GT(qFromLittleEndian<qint32>(bytes.constData() + 4), 15);
    Bytes shortOnly;
    shortOnly.i32(1);
    item(shortOnly, "short");
    // Splitting long text must not change how short items are written: a short item alone still
    // matches the hand-built fifteen fields.
    EXPECT_EQ(encodeTodoItems({sampleItem("short")}), shortOnly.b);
}

TEST(TodoFileLongText, ExactlyTheLimitIsOneField) {
    // 65535 is the largest value the 16-bit length can hold, so that many one-byte characters
    // still fit in one field and the count stays fifteen.
    const QString subject(65535, QLatin1Char('x'));
    const QByteArray bytes = encodeTodoItems({sampleItem(subject)});
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 4), 15);
    TodoItems back;
    ASSERT_TRUE(decodeTodoItems(bytes, back, "x.dat"));
    EXPECT_EQ(back[0].subject, subject);
}

class TodoFolder : public testing::Test {
protected:
    // Each test gets a fresh temporary directory, which is removed afterwards, so files never
    // carry over between cases.
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void put(const QString& name, const TodoItems& items) {
        QDir().mkpath(QFileInfo(path(name)).path());
        ASSERT_TRUE(WriteTodoFile(items, path(name)));
    }
    QByteArray bytesOf(const QString& name) const {
        QFile f(path(name));
        // Returns an empty array when the file cannot be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(TodoFolder, ReadTodoFileNamesMissingFile) {
    TodoItems items;
    const auto r = ReadTodoFile(items, path("nope.dat"));
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.message.contains(path("nope.dat")));
}

// Thirty bytes of validFile stop inside the first item, so load fails. The save is then refused,
// reported through skipped, and the file's bytes stay as they were.
TEST_F(TodoFolder, UnreadableFileIsNeverOverwritten) {
    QFile f(path("ToDoList5a.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(validFile().left(30));
    f.close();
    TodoList list;
    EXPECT_FALSE(list.load(path("ToDoList5a.dat")));
    list.items.append(sampleItem("new"));
    bool skipped = false;
    EXPECT_FALSE(list.save(path("ToDoList5a.dat"), &skipped));
    EXPECT_TRUE(skipped);
    EXPECT_EQ(bytesOf("ToDoList5a.dat"), validFile().left(30));
}

TEST_F(TodoFolder, ListNeverReadKeepsItsFile) {
    put("ToDoList8a.dat", {sampleItem("user's")});
    const QByteArray before = bytesOf("ToDoList8a.dat");
    TodoList list; // start-up stopped before this list was read
    bool skipped = false;
    // Without a successful load the list refuses to save, even though its empty item list would
    // make a valid file. Once load succeeds, clearing the list and saving does write, giving the
    // four-zero-byte empty file.
    EXPECT_FALSE(list.save(path("ToDoList8a.dat"), &skipped));
    EXPECT_TRUE(skipped);
    EXPECT_EQ(bytesOf("ToDoList8a.dat"), before);
    ASSERT_TRUE(list.load(path("ToDoList8a.dat")));
    list.items.clear();
    EXPECT_TRUE(list.save(path("ToDoList8a.dat")));
    EXPECT_EQ(bytesOf("ToDoList8a.dat"), QByteArray(4, '\0'));
}

// A missing file, unlike an unreadable one, does not block saving. Load reports failure, but save
// then creates the file with exactly the encoded items.
TEST_F(TodoFolder, MissingFileIsCreatedAtSave) {
    TodoList list;
    EXPECT_FALSE(list.load(path("ToDoList3a.dat")));
    list.items.append(sampleItem("new"));
    EXPECT_TRUE(list.save(path("ToDoList3a.dat")));
    EXPECT_EQ(bytesOf("ToDoList3a.dat"), encodeTodoItems(list.items));
}

// Which of the three files exist before loading, and the subject of the single item expected, if
// any.
struct FallbackCase {
    const char* name;
    bool own, legacy, monday;
    const char* expectedSubject; // nullptr: empty list
};

// Combines the folder fixture with parameters, so each case gets its own temporary directory.
class AppointmentsFallback : public TodoFolder, public testing::WithParamInterface<FallbackCase> {};

// Each flag writes a one-item file whose subject names that file, so the loaded subject shows
// which file was read. Loading succeeds even when no file exists.
TEST_P(AppointmentsFallback, ReadsOwnFileElseLegacyNeverMonday) {
    const auto& c = GetParam();
    if (c.own)
        put("ToDoList/ToDoList1a.dat", {sampleItem("own")});
    if (c.legacy)
        put("ToDoList.dat", {sampleItem("legacy")});
    if (c.monday)
        put("ToDoList/ToDoList1.dat", {sampleItem("monday")});
    TodoList list;
    ASSERT_TRUE(loadAppointmentsList(list, path("ToDoList/ToDoList1a.dat"), path("ToDoList.dat")));
    if (!c.expectedSubject) {
        EXPECT_TRUE(list.items.isEmpty());
    } else {
        ASSERT_EQ(list.items.size(), 1);
        EXPECT_EQ(list.items[0].subject, c.expectedSubject);
    }
    // The next save goes to the list's own file, and the legacy file stays untouched.
    const QByteArray legacyBefore = bytesOf("ToDoList.dat");
    list.items.append(sampleItem("added"));
    ASSERT_TRUE(list.save(path("ToDoList/ToDoList1a.dat")));
    TodoList again;
    // After the save the own file exists, so this load reads it rather than the legacy file and
    // returns exactly the saved items.
    ASSERT_TRUE(loadAppointmentsList(again, path("ToDoList/ToDoList1a.dat"), path("ToDoList.dat")));
    EXPECT_EQ(again.items, list.items);
    EXPECT_EQ(bytesOf("ToDoList.dat"), legacyBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppointmentsFallback,
                         testing::Values(FallbackCase{"own_wins", true, true, true, "own"},
                                         FallbackCase{"legacy_when_own_missing", false, true, true,
                                                      "legacy"},
                                         FallbackCase{"never_monday", false, false, true, nullptr},
                                         FallbackCase{"nothing", false, false, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second category list gives the subject, notes and resource their own labels. The first note
// line follows its label and later lines stand alone, an empty line separates the subject from the
// notes, and a due date of zero prints as None.
TEST(TodoLists, SummaryUsesTheListLabels) {
    TodoItem t = sampleItem("Rome", {"Pack", "Tickets"});
    t.creationDate = toTodoDate(QDateTime(QDate(2014, 3, 5), QTime(9, 0)));
    t.dueDate = 0;
    const QStringList lines = todoSummaryLines(categoryLists()[1], t);
    EXPECT_EQ(lines, (QStringList{"Destination:  Rome", "", "Vacation Plans:  Pack", "Tickets",
                                  "People Going:  Ann", "Creation:    March, 05, 2014",
                                  "Due Date:   None"}));
}

// Dates are day counts with the fraction as the time of day: .5 is noon and .75 is 18:00. The
// fraction counts forward even below zero, so -1.25 is 06:00 on the day before day zero.
TEST(TodoLists, DatesAndTexts) {
    EXPECT_EQ(todoListDateText(0), "None");
    EXPECT_EQ(todoListDateText(41703.5), "Wed,Mar,5,2014");
    EXPECT_EQ(fromTodoDate(41703.5), QDateTime(QDate(2014, 3, 5), QTime(12, 0)));
    EXPECT_EQ(toTodoDate(QDateTime(QDate(2014, 3, 5), QTime(18, 0))), 41703.75);
    EXPECT_EQ(fromTodoDate(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(priorityText(0), "Lowest");
    EXPECT_EQ(priorityText(4), "Highest");
    EXPECT_EQ(statusText(2), "In progress");
    EXPECT_EQ(statusText(3), "Deferred");
}

TEST(TodoMime, ItemAndAppointmentRoundTrip) {
    const TodoItem t = sampleItem("Dentist", {"bring card"});
    EXPECT_EQ(decodeTodoItemMime(encodeTodoItemMime(t)), t);
    const DroppedAppointment a{"Meeting", "room 4\nagenda",
                               QDateTime(QDate(2026, 12, 14), QTime(10, 0)),
                               QDateTime(QDate(2026, 12, 14), QTime(10, 30))};
    const auto back = decodeAppointmentMime(encodeAppointmentMime(a));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->subject, a.subject);
    EXPECT_EQ(back->start, a.start);
    EXPECT_EQ(back->end, a.end);
    const TodoItem dropped = todoItemFromAppointment(*back);
    EXPECT_EQ(dropped.subject, "Meeting");
    EXPECT_EQ(dropped.notes, (QStringList{"room 4", "agenda"}));
    EXPECT_FALSE(decodeAppointmentMime("not json"));
}

} // namespace
