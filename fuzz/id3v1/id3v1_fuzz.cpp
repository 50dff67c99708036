// Feeds arbitrary bytes to the ID3v1 reader as the tag panel uses it: the last 128 bytes are read
// as a tag, the tag is written back and read again, and a file holding the bytes gets a new tag
// whose writing must leave every byte before the tag as it was.
#include "media/mp3/id3v1_file.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using norvane::media::Id3v1File;
using norvane::media::Id3v1Tag;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void roundTrip(const QByteArray& bytes) {
    Id3v1Tag tag;
    if (!Id3v1Tag::parse(bytes.right(Id3v1Tag::kSize), tag))
        return;
    (void)tag.genreName();
    (void)tag.versionText();
    const QByteArray written = tag.toBytes();
    check(written.size() == Id3v1Tag::kSize);
    Id3v1Tag again;
    check(Id3v1Tag::parse(written, again));
    check(again == tag);
    check(again.toBytes() == written);
}

void throughAFile(const QByteArray& bytes) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.mp3"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(bytes) == bytes.size());
    }
    const Id3v1File::ReadResult read = Id3v1File::read(path);
    check(bool(read.io));
    Id3v1Tag tag = read.hasTag ? read.tag : Id3v1Tag{};
    tag.title = QStringLiteral("fuzz");
    check(bool(Id3v1File::write(path, tag)));
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    const qsizetype audio = read.hasTag ? bytes.size() - Id3v1Tag::kSize : bytes.size();
    check(after.size() == audio + Id3v1Tag::kSize);
    check(after.left(audio) == bytes.left(audio));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    roundTrip(bytes);
    throughAFile(bytes);
    return 0;
}
