#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <sys/inotify.h>
#include <unistd.h>

namespace norvane::test {

// Records what happens to the files of one folder (Linux inotify), to check how a file was
// written: replaced by a rename, or written in place, or changed after it was in place.
class FolderEvents {
public:
    explicit FolderEvents(const QString& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                              IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FolderEvents() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    bool isValid() const { return m_fd >= 0; }

    // The events so far, in order, as "create NAME", "modify NAME", "attrib NAME",
    // "close-write NAME", "moved-to NAME".
    QStringList take() {
        QStringList out;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                const QString name = e->len ? QString::fromLocal8Bit(e->name) : QString();
                if (e->mask & IN_CREATE)
                    out << QStringLiteral("create ") + name;
                if (e->mask & IN_MODIFY)
                    out << QStringLiteral("modify ") + name;
                if (e->mask & IN_ATTRIB)
                    out << QStringLiteral("attrib ") + name;
                if (e->mask & IN_CLOSE_WRITE)
                    out << QStringLiteral("close-write ") + name;
                if (e->mask & IN_MOVED_TO)
                    out << QStringLiteral("moved-to ") + name;
                at += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
        return out;
    }

    // Whether `name` only ever appeared whole and was never touched after that: renamed into
    // place, or (a new file) linked in from an unnamed temporary file, which shows as a creation
    // with no write under the name.
    static bool appearedWhole(const QStringList& events, const QString& name) {
        bool appeared = false;
        for (const QString& e : events) {
            if (!e.endsWith(QLatin1Char(' ') + name))
                continue;
            const bool whole =
                e.startsWith(QLatin1String("moved-to ")) || e.startsWith(QLatin1String("create "));
            if (!whole || appeared)
                return false;
            appeared = true;
        }
        return appeared;
    }

private:
    int m_fd = -1;
};

} // namespace norvane::test
