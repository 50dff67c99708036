#include "media/rename/no_replace_rename.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvane::media {

namespace {

// File systems without RENAME_NOREPLACE still refuse a hard link over an existing name, so a
// file moves by link and unlink; a folder cannot, and is refused rather than risked.
int linkThenUnlink(const char* from, const char* to) {
    struct stat st {};
    if (::lstat(from, &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return ENOTSUP;
    if (::link(from, to) != 0)
        return errno;
    if (::unlink(from) != 0) {
        const int error = errno;
        ::unlink(to);
        return error;
    }
    return 0;
}

} // namespace

bool renameWithoutReplacing(const QString& from, const QString& to, QString* reason) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int error = 0;
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) !=
        0) {
        error = errno;
        if (error == EINVAL || error == ENOSYS || error == ENOTSUP)
            error = linkThenUnlink(source.constData(), target.constData());
    }
    if (error != 0 && reason)
        *reason = QString::fromLocal8Bit(std::strerror(error));
    return error == 0;
}

} // namespace norvane::media
