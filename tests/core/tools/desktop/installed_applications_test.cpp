/*
 * Tests how installed applications are found and removed. The desktop entries come from the XDG
 * data folders, a Debian package owner is taken from dpkg ".list" files, and each uninstall plan
 * is a fixed argument list. The tests also cover the process-based CommandRunner and end with a
 * check of this machine's entries against dpkg-query. The fixture points the XDG variables at
 * temporary folders before each test and clears them afterwards.
 */
#include "support/test_files.h"
#include "tools/desktop/command_runner.h"
#include "tools/desktop/desktop_entry.h"
#include "tools/desktop/installed_applications.h"
#include "tools/desktop/uninstall_plan.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane::tools;
using norvane::test::writeFile;

namespace {

// A minimal listed entry whose Exec equals its name; extra keys are appended after Exec.
QByteArray app(const char* name, const char* extra = "") {
    return QByteArray("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=" + name + "\n" +
           extra;
}

// A desktop as three folders: the user's, a flatpak export and a system one, with a dpkg
// database that knows one of the system entries.
class InstalledApplicationsTest : public ::testing::Test {
protected:
    // Members are initialized in declaration order, so dir exists before the paths below are built
    // from it.
    QTemporaryDir dir;
    QString home = dir.filePath("home");
    QString system = dir.filePath("usr/share");
    QString other = dir.filePath("opt/share");
    QString dpkg = dir.filePath("dpkg/info");

    void SetUp() override {
        qputenv("XDG_DATA_HOME", home.toUtf8());
        // The trailing "/" on the second data folder is expected back without a doubled slash.
        qputenv("XDG_DATA_DIRS", (system + ":" + other + "/").toUtf8());
        const QString sys = system + "/applications/";
        // The calculator's German name is what the de_DE listing shows. An entry in a subfolder
        // gets an id joined by '-' ("kde-editor.desktop"). The NoDisplay entry and the unparsable
        // file are left out.
        ASSERT_TRUE(writeFile(sys + "calc.desktop", app("Calculator", "Name[de]=Rechner\n")));
        ASSERT_TRUE(writeFile(sys + "kde/editor.desktop", app("editor")));
        ASSERT_TRUE(writeFile(sys + "helper.desktop", app("Helper", "NoDisplay=true\n")));
        ASSERT_TRUE(writeFile(sys + "broken.desktop", "not an entry at all"));
        ASSERT_TRUE(writeFile(sys + "notes.desktop", app("Notes")));
        // The user's mine.desktop, in an earlier folder, shadows this system copy, just as the
        // first data folder's calc.desktop shadows the one in opt/share.
        ASSERT_TRUE(writeFile(sys + "mine.desktop", app("Shadowed system copy")));
        ASSERT_TRUE(writeFile(other + "/applications/calc.desktop", app("Second calculator")));
        ASSERT_TRUE(writeFile(home + "/applications/mine.desktop", app("My tool")));
        ASSERT_TRUE(
            writeFile(home + "/flatpak/exports/share/applications/org.example.Paint.desktop",
                      app("Paint", "X-Flatpak=org.example.Paint\n")));
        // The package name is the file name without ".list" and without the ":amd64" suffix. The
        // editor list has no final newline, and other.list owns no entry.
        ASSERT_TRUE(writeFile(dpkg + "/calc-pkg:amd64.list",
                              "/.\n/usr\n" + (sys + "calc.desktop\n").toUtf8()));
        ASSERT_TRUE(writeFile(dpkg + "/editor-pkg.list", (sys + "kde/editor.desktop").toUtf8()));
        ASSERT_TRUE(writeFile(dpkg + "/other.list", "/usr/bin/other\n"));
    }
    void TearDown() override {
        // Cleared so later tests see the real environment again.
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
    }

    // The applications of the fixture only (the system's flatpak folder may add its own).
    QVector<InstalledApplication> listed(const QString& locale = "C") {
        QVector<InstalledApplication> apps;
        // Keeps only entries under the fixture because the system flatpak folder is always
        // searched too, then looks up owners in the fixture's dpkg folder.
        for (const auto& a : listInstalledApplications(applicationFolders(), locale))
            if (a.entryPath.startsWith(dir.path()))
                apps.append(a);
        findDebianPackages(apps, dpkg);
        return apps;
    }
};

TEST_F(InstalledApplicationsTest, FoldersComeUserFirstThenFlatpakThenTheDataDirs) {
    const QStringList folders = applicationFolders();
    ASSERT_GE(folders.size(), 5);
    EXPECT_EQ(folders[0], home + "/applications");
    EXPECT_EQ(folders[1], home + "/flatpak/exports/share/applications");
    // This system-wide flatpak folder is fixed, not derived from the environment.
    EXPECT_EQ(folders[2], "/var/lib/flatpak/exports/share/applications");
    EXPECT_EQ(folders.mid(3), (QStringList{system + "/applications", other + "/applications"}));
}

TEST_F(InstalledApplicationsTest, ListsVisibleEntriesSortedWithTheirOwners) {
    const auto apps = listed("de_DE.UTF-8");
    QStringList rows;
    for (const auto& a : apps)
        rows.append(a.name + "|" + a.id + "|" + a.package);
    // The order shows a case-insensitive sort by name: "editor" comes before "My tool", although a
    // case-sensitive order would put the uppercase 'M' first.
    EXPECT_EQ(rows, (QStringList{"editor|kde-editor.desktop|editor-pkg", "My tool|mine.desktop|",
                                 "Notes|notes.desktop|",
                                 "Paint|org.example.Paint.desktop|org.example.Paint",
                                 "Rechner|calc.desktop|calc-pkg"}));
    EXPECT_EQ(apps[0].source, AppSource::Debian);
    EXPECT_EQ(apps[1].source, AppSource::Unknown);
    EXPECT_EQ(apps[3].source, AppSource::FlatpakUser);
    // exec is the Exec value written by app(), and entryPath is the first folder's copy.
    EXPECT_EQ(apps[4].exec, "Calculator");
    EXPECT_EQ(apps[4].entryPath, system + "/applications/calc.desktop");
}

struct PlanCase {
    const char* name;
    AppSource source;
    const char* package;
    const char* command; // empty: nothing runs
};

void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

// Package names that look like options or contain shell text give no command at all, as does an
// unknown source.
const PlanCase kPlans[] = {
    {"debian", AppSource::Debian, "calc-pkg", "pkexec /usr/bin/apt-get remove --yes calc-pkg"},
    {"flatpak of the user", AppSource::FlatpakUser, "org.example.Paint",
     "flatpak uninstall --noninteractive --user org.example.Paint"},
    {"flatpak of the system", AppSource::FlatpakSystem, "org.example.Paint",
     "flatpak uninstall --noninteractive --system org.example.Paint"},
    {"unknown", AppSource::Unknown, "", ""},
    {"option as package", AppSource::Debian, "--purge", ""},
    {"shell text as package", AppSource::Debian, "vim; rm -rf ~", ""},
    {"shell text as flatpak id", AppSource::FlatpakUser, "a.b $(reboot)", ""},
};

class UninstallPlans : public ::testing::TestWithParam<PlanCase> {};

// A runner that records what would run; no package is ever removed by a test.
struct RecordingRunner : CommandRunner {
    QStringList ran;
    // Joins the program and arguments with spaces and reports success straight away through the
    // callback.
    void run(const QString& program, const QStringList& arguments, Done done) override {
        ran.append((QStringList{program} + arguments).join(' '));
        CommandResult r;
        r.started = true;
        r.exitCode = 0;
        done(r);
    }
};

TEST_P(UninstallPlans, NameThePackageAndTheExactCommand) {
    const PlanCase& c = GetParam();
    InstalledApplication app;
    app.name = "Tool";
    app.entryPath = "/usr/share/applications/tool.desktop";
    app.source = c.source;
    app.package = c.package;
    const UninstallPlan plan = planUninstall(app);
    // A non-empty expected command means the plan must be runnable.
    EXPECT_EQ(plan.canRun(), *c.command != 0);
    if (plan.canRun()) {
        EXPECT_EQ(plan.commandLine(), c.command);
        // The package is passed as the single last argument, never split or quoted.
        EXPECT_EQ(plan.arguments.last(), c.package); // one argument, never split or quoted
        EXPECT_TRUE(plan.message.contains(c.package));
        EXPECT_TRUE(plan.message.contains(c.command));
    } else {
        EXPECT_TRUE(plan.message.contains("Nothing was run"));
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, UninstallPlans, ::testing::ValuesIn(kPlans));

TEST(CommandRunner, RunsAProgramWithoutAShellAndReportsItsOutput) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // QProcess needs an event loop. argc and argv must stay valid for the whole life of the
    // QCoreApplication.
    QCoreApplication app(argc, argv);
    ProcessCommandRunner runner;
    CommandResult result;
    bool done = false;
    // The shell characters come back literally in the output, which shows no shell took part.
    runner.run("/bin/echo", {"a;b", "$(x)"}, [&](const CommandResult& r) {
        result = r;
        done = true;
    });
    // Runs events until the callback fires.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.output, "a;b $(x)\n");
    done = false;
    // A program that cannot start must give a report instead of an exit code.
    runner.run("/nonexistent/program", {}, [&](const CommandResult& r) {
        result = r;
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(result.succeeded());
    EXPECT_TRUE(result.report().startsWith("The command could not be started"));
}

// The real desktop of this machine: every owner found agrees with dpkg's own answer.
TEST(InstalledApplicationsHere, OwnersAgreeWithDpkg) {
    // Uses the real folders, the real locale and dpkg's default database.
    auto apps = listInstalledApplications(applicationFolders(), messageLocale());
    findDebianPackages(apps);
    int checked = 0;
    for (const auto& a : apps) {
        if (a.source != AppSource::Debian)
            continue;
        QProcess dpkgQuery;
        dpkgQuery.start("dpkg-query", QStringList{"-S", a.entryPath});
        // Waits up to 20 seconds.
        ASSERT_TRUE(dpkgQuery.waitForFinished(20000));
        // dpkg-query prints "package: path", or "package:arch: path", so the owner is the text
        // before the first colon.
        const QString owner =
            QString::fromUtf8(dpkgQuery.readAllStandardOutput()).section(':', 0, 0);
        EXPECT_EQ(a.package, owner) << a.entryPath.toStdString();
        ++checked;
    }
    // The test is skipped if no application from a Debian package was found on this machine.
    if (checked == 0)
        GTEST_SKIP() << "no application of a Debian package on this machine";
}

} // namespace
