#pragma once

#include "tools/desktop/installed_applications.h"

#include <QString>
#include <QStringList>

namespace norvane::tools {

// How one application would be removed: the package and the exact command, run without a shell.
// An application whose package is not known gets a plan that runs nothing.
struct UninstallPlan {
    QString application;
    QString package;
    QString program; // empty: nothing can be run
    QStringList arguments;
    QString message; // the question to ask, or why nothing can be done

    bool canRun() const { return !program.isEmpty(); }
    // The command as the user reads it.
    QString commandLine() const;
};

// Debian packages go through the package manager behind the desktop's privilege prompt
// (pkexec apt-get remove), flatpak applications through flatpak for their installation. Text from
// the desktop entry is never part of the command; a package name that is not a valid name
// (which no real package has) gives a plan that runs nothing.
UninstallPlan planUninstall(const InstalledApplication& app);

} // namespace norvane::tools
