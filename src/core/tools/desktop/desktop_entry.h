#pragma once

#include <QByteArray>
#include <QString>

namespace norvane::tools {

// The keys of a desktop entry file's "[Desktop Entry]" group that the installed-applications
// list uses, with Name already in the user's language.
struct DesktopEntry {
    QString type;
    QString name;
    QString exec;
    QString flatpakId; // X-Flatpak: the application id of a flatpak export
    bool noDisplay = false;
    bool hidden = false;

    // An application the menus show.
    bool isListed() const { return type == QLatin1String("Application") && !noDisplay && !hidden; }
};

// Reads an entry's bytes. `locale` is the user's message locale ("de_DE.UTF-8@euro" or "C"); the
// best Name[...] for it is taken, else Name. False, with the reason, when the bytes are no usable
// entry (no "[Desktop Entry]" group, no Type or Name).
bool parseDesktopEntry(const QByteArray& bytes, const QString& locale, DesktopEntry& entry,
                       QString* error = nullptr);
// The same for a file; larger files than any real entry are refused unread.
bool readDesktopEntry(const QString& path, const QString& locale, DesktopEntry& entry,
                      QString* error = nullptr);

// The user's message locale from LC_ALL, LC_MESSAGES and LANG, as the desktop reads it.
QString messageLocale();

} // namespace norvane::tools
