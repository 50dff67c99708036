/*
 * Parses desktop entry files into the fields the applications list needs. The text is split into
 * lines, and only keys of the [Desktop Entry] group are kept, with their escapes undone. Name is
 * then replaced by the best Name[...] for the user's locale. readDesktopEntry caps the file size
 * before handing the bytes to parseDesktopEntry, and messageLocale supplies the locale from the
 * environment.
 */
#include "tools/desktop/desktop_entry.h"

#include <QFile>
#include <QHash>
#include <QList>

namespace norvane::tools {

namespace {

// 1 MiB; readDesktopEntry refuses anything larger before reading it.
constexpr qint64 kMaxEntryBytes = 1 << 20;

// \s \n \t \r and \\ as the desktop entry format escapes them; others stay as written.
QString unescape(QStringView value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's':
            out.append(QLatin1Char(' '));
            break;
        case 'n':
            out.append(QLatin1Char('\n'));
            break;
        case 't':
            out.append(QLatin1Char('\t'));
            break;
        case 'r':
            out.append(QLatin1Char('\r'));
            break;
        case '\\':
            out.append(QLatin1Char('\\'));
            break;
        // An unknown escape keeps both the backslash and the character, so "a\;b" stays as
        // written.
        default:
            out.append(QLatin1Char('\\'));
            out.append(next);
        }
    }
    return out;
}

// The Name[...] keys to try, best first: lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER,
// lang.
QStringList localeKeys(const QString& locale) {
    QString l = locale;
    // For "de_DE.UTF-8@euro" the modifier is "@euro", l becomes "de_DE" after the modifier and
    // then the encoding are cut, lang is "de", and the keys are de_DE@euro, de_DE, de@euro, de.
    const qsizetype at = l.indexOf(QLatin1Char('@'));
    const QString modifier = at >= 0 ? l.mid(at) : QString();
    if (at >= 0)
        l.truncate(at);
    if (const qsizetype dot = l.indexOf(QLatin1Char('.')); dot >= 0)
        l.truncate(dot);
    // C, POSIX or an empty locale name no language, so only the plain Name is used.
    if (l.isEmpty() || l == QLatin1String("C") || l == QLatin1String("POSIX"))
        return {};
    const QString lang = l.section(QLatin1Char('_'), 0, 0);
    QStringList keys;
    // Without a country, l equals lang and only lang@MODIFIER and lang are tried.
    if (l != lang) {
        if (!modifier.isEmpty())
            keys.append(l + modifier);
        keys.append(l);
    }
    if (!modifier.isEmpty())
        keys.append(lang + modifier);
    keys.append(lang);
    return keys;
}

bool isTrue(const QString& value) {
    // Only the exact word true counts after trimming; "True" or "1" do not.
    return value.trimmed() == QLatin1String("true");
}

} // namespace

bool parseDesktopEntry(const QByteArray& bytes, const QString& locale, DesktopEntry& entry,
                       QString* error) {
    const auto fail = [error](const char* why) {
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    };
    const QString text = QString::fromUtf8(bytes);
    QHash<QString, QString> keys; // of the [Desktop Entry] group; the first of a repeated key
    bool inGroup = false;
    bool sawGroup = false;
    // Lines are split at LF only; trimming also drops the CR of a CR LF line end.
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header stops key collection, and a later [Desktop Entry] header
            // resumes it.
            inGroup = line == QLatin1String("[Desktop Entry]");
            sawGroup = sawGroup || inGroup;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq <= 0 skips lines without "=" and lines that start with it, which have no key.
        if (!inGroup || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toString();
        if (!keys.contains(key))
            keys.insert(key, unescape(line.mid(eq + 1).trimmed()));
    }
    if (!sawGroup)
        return fail("no [Desktop Entry] group");
    DesktopEntry e;
    e.type = keys.value(QStringLiteral("Type"));
    e.name = keys.value(QStringLiteral("Name"));
    // An empty localized value falls through to the next key instead of emptying the name.
    for (const QString& l : localeKeys(locale)) {
        const QString localized = keys.value(QStringLiteral("Name[%1]").arg(l));
        if (!localized.isEmpty()) {
            e.name = localized;
            break;
        }
    }
    if (e.type.isEmpty())
        return fail("no Type key");
    // A name that unescapes to spaces only, such as "\s", counts as missing.
    if (e.name.trimmed().isEmpty())
        return fail("no Name key");
    e.exec = keys.value(QStringLiteral("Exec"));
    e.flatpakId = keys.value(QStringLiteral("X-Flatpak"));
    e.noDisplay = isTrue(keys.value(QStringLiteral("NoDisplay")));
    e.hidden = isTrue(keys.value(QStringLiteral("Hidden")));
    // entry is assigned only on success, so a failed parse leaves the caller's entry untouched.
    entry = e;
    return true;
}

bool readDesktopEntry(const QString& path, const QString& locale, DesktopEntry& entry,
                      QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.size() > kMaxEntryBytes) {
        if (error)
            *error = QStringLiteral("larger than any desktop entry");
        return false;
    }
    // The read is bounded too, so a file that grew after the size check still yields at most that
    // many bytes.
    return parseDesktopEntry(file.read(kMaxEntryBytes), locale, entry, error);
}

QString messageLocale() {
    // The first non-empty variable wins, in POSIX priority order: LC_ALL over LC_MESSAGES over
    // LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    // With none of them set, "C" makes parseDesktopEntry use the plain Name.
    return QStringLiteral("C");
}

} // namespace norvane::tools
