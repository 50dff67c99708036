/*
 * Reads and writes the 128-byte ID3v1 tag at the end of a file with plain POSIX calls. read()
 * takes the last 128 bytes and lets Id3v1Tag::parse() decide whether they are a tag. write() finds
 * where the tag goes with tagOffset(), writes it with pwrite, undoes a partial append, and syncs
 * before closing. FileDescriptor and WritableForAWhile undo their effects on every return path.
 * Since fd is declared after writable, the descriptor is closed before the old mode is put back.
 */
#include "media/mp3/id3v1_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvane::media {

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closing can report a delayed write error, so a writer checks it.
    bool close() {
        // The member is cleared first, so the destructor never closes the same descriptor a second
        // time.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Gives a read-only file its owner's write permission for as long as it lives.
class WritableForAWhile {
public:
    explicit WritableForAWhile(const QByteArray& path) : m_path(path) {
        struct stat st {};
        // Nothing is changed when the file cannot be examined or its owner can already write it.
        if (::stat(m_path.constData(), &st) != 0 || (st.st_mode & S_IWUSR))
            return;
        // Only the permission bits are kept, so the same mode can be handed back to chmod()
        // unchanged.
        m_mode = st.st_mode & 07777;
        m_changed = ::chmod(m_path.constData(), m_mode | S_IWUSR) == 0;
    }
    ~WritableForAWhile() {
        // The old mode is restored only when this object changed it.
        if (m_changed)
            ::chmod(m_path.constData(), m_mode);
    }
    WritableForAWhile(const WritableForAWhile&) = delete;
    WritableForAWhile& operator=(const WritableForAWhile&) = delete;

private:
    QByteArray m_path;
    mode_t m_mode = 0;
    bool m_changed = false;
};

// Moves all `size` bytes at `at` with pread or pwrite, through short transfers and interrupts.
template <typename Byte, typename Transfer>
bool transferAt(Transfer transfer, int fd, Byte* data, size_t size, off_t at) {
    while (size > 0) {
        const ssize_t n = transfer(fd, data, size, at);
        // An interrupted call moved nothing and is simply made again.
        if (n < 0 && errno == EINTR)
            continue;
        // A return of 0 counts as failure: a read at end of file or a write that moves no bytes
        // would otherwise loop forever.
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
        at += n;
    }
    return true;
}

bool readAt(int fd, char* data, size_t size, off_t at) {
    return transferAt(::pread, fd, data, size, at);
}

bool writeAt(int fd, const char* data, size_t size, off_t at) {
    return transferAt(::pwrite, fd, data, size, at);
}

// Where the tag goes: over the old tag, or after the last byte.
bool tagOffset(int fd, off_t size, off_t& at) {
    at = size;
    // A file shorter than a tag cannot hold one, so the tag is appended: a 100-byte file gives at
    // = 100.
    if (size < Id3v1Tag::kSize)
        return true;
    char head[3];
    if (!readAt(fd, head, sizeof head, size - Id3v1Tag::kSize))
        return false;
    // A 5,000,000-byte file ending in a tag gives at = 4,999,872, so the old tag is overwritten in
    // place.
    if (head[0] == 'T' && head[1] == 'A' && head[2] == 'G')
        at = size - Id3v1Tag::kSize;
    return true;
}

bool writeTag(const QByteArray& path, const QByteArray& bytes) {
    struct stat st {};
    // Non-regular files are refused before their mode is touched.
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const WritableForAWhile writable(path);
    FileDescriptor fd(::open(path.constData(), O_RDWR | O_CLOEXEC));
    // The size comes from the opened descriptor, so the offset belongs to the file actually
    // written even if the path changed after the first stat.
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
        return false;
    off_t at = 0;
    if (!tagOffset(fd.get(), st.st_size, at))
        return false;
    if (!writeAt(fd.get(), bytes.constData(), size_t(bytes.size()), at)) {
        // A half-appended tag would be read as audio: take the file back to its old length.
        if (at == st.st_size)
            (void)::ftruncate(fd.get(), st.st_size);
        return false;
    }
    // Both the sync and the close must succeed, as either can report a write that did not reach
    // the disc.
    return ::fsync(fd.get()) == 0 && fd.close();
}

} // namespace

Id3v1File::ReadResult Id3v1File::read(const QString& path) {
    ReadResult result;
    const QByteArray name = QFile::encodeName(path);
    FileDescriptor fd(::open(name.constData(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        result.io =
            storage::IoResult::failure(QStringLiteral("Can not read data from the file: ") + path);
        return result;
    }
    // A file shorter than a tag is read without error and with hasTag left false.
    if (st.st_size < Id3v1Tag::kSize)
        return result;
    QByteArray bytes(Id3v1Tag::kSize, '\0');
    if (!readAt(fd.get(), bytes.data(), size_t(bytes.size()), st.st_size - Id3v1Tag::kSize)) {
        result.io =
            storage::IoResult::failure(QStringLiteral("Can not read data from the file: ") + path);
        return result;
    }
    // The bytes are read whether or not they begin with "TAG"; parse() makes that decision.
    result.hasTag = Id3v1Tag::parse(bytes, result.tag);
    return result;
}

storage::IoResult Id3v1File::write(const QString& path, const Id3v1Tag& tag) {
    // The path is turned into local bytes here, so names that are not valid UTF-8 are found on
    // disc as they are.
    if (!writeTag(QFile::encodeName(path), tag.toBytes()))
        return storage::IoResult::failure(QStringLiteral("Can not save tag to the file: ") + path);
    return storage::IoResult::success();
}

} // namespace norvane::media
