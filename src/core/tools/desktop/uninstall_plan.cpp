/*
 * Turns an installed application into an UninstallPlan: a program and argument list (pkexec
 * apt-get remove for Debian, flatpak uninstall with --user or --system for flatpak) plus the
 * question to ask. The package name is checked against a pattern before it enters any argument
 * list. A failed check or an Unknown source gives nothingToRun's plan, whose empty program makes
 * canRun() false.
 */
#include "tools/desktop/uninstall_plan.h"

#include <QRegularExpression>

namespace norvane::tools {

namespace {

// Lowercase letters, digits and + . -, starting with a letter or digit and at least two characters
// long; an empty or one-character name fails.
bool isDebianPackageName(const QString& name) {
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9][a-z0-9+.-]+$"));
    return valid.match(name).hasMatch();
}

// At least two dot-separated parts, each starting with a letter or underscore:
// "org.gnome.Calculator" passes, "Calculator" does not.
bool isFlatpakId(const QString& id) {
    static const QRegularExpression valid(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+$"));
    return valid.match(id).hasMatch();
}

// Program and arguments stay empty, so canRun() is false; the message names the entry path so the
// user sees which file had no owner.
UninstallPlan nothingToRun(const InstalledApplication& app) {
    UninstallPlan plan;
    plan.application = app.name;
    plan.message = QStringLiteral("No installed package is known to own \"%1\" (%2), so it cannot "
                                  "be uninstalled from here. Nothing was run.")
                       .arg(app.name, app.entryPath);
    return plan;
}

} // namespace

// Joined with plain spaces for display; arguments that contain spaces are not quoted, so the text
// is for reading, not for a shell.
QString UninstallPlan::commandLine() const {
    return (QStringList{program} + arguments).join(QLatin1Char(' '));
}

UninstallPlan planUninstall(const InstalledApplication& app) {
    UninstallPlan plan;
    plan.application = app.name;
    plan.package = app.package;
    switch (app.source) {
    case AppSource::Debian:
        if (!isDebianPackageName(app.package))
            return nothingToRun(app);
        plan.program = QStringLiteral("pkexec");
        plan.arguments = {QStringLiteral("/usr/bin/apt-get"), QStringLiteral("remove"),
                          QStringLiteral("--yes"), app.package};
        plan.message = QStringLiteral("Uninstall \"%1\"?\n\nIt belongs to the Debian package "
                                      "\"%2\", which will be removed with:\n%3\n\nThe system "
                                      "will ask for an administrator's password.");
        break;
    case AppSource::FlatpakSystem:
    case AppSource::FlatpakUser:
        if (!isFlatpakId(app.package))
            return nothingToRun(app);
        plan.program = QStringLiteral("flatpak");
        plan.arguments = {QStringLiteral("uninstall"), QStringLiteral("--noninteractive"),
                          app.source == AppSource::FlatpakUser ? QStringLiteral("--user")
                                                               : QStringLiteral("--system"),
                          app.package};
        plan.message = QStringLiteral("Uninstall \"%1\"?\n\nIt is the flatpak application "
                                      "\"%2\", which will be removed with:\n%3");
        break;
    case AppSource::Unknown:
        return nothingToRun(app);
    }
    // Both templates take %1 name, %2 package and %3 command line, so this one call fills either;
    // commandLine() can be used here because program and arguments are already set.
    plan.message = plan.message.arg(app.name, app.package, plan.commandLine());
    return plan;
}

} // namespace norvane::tools
