// Writes a picture of every module page and secondary window, in a dark and a light form style,
// for people to look over: page_screenshots OUTPUT_FOLDER [STYLE...]
#include "app/main_window.h"
#include "app/module_registry.h"
#include "app/organizer.h"
#include "app/shutdown_prompt.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/form_styles.h"
#include "gui/widgets/message_boxes.h"

#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <cstdio>

using namespace norvane;

namespace {

// Several passes, because events posted while handling one pass, such as layout and repaint after
// a page or style change, need another to take effect before the grab.
void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Each written path goes to stdout; a failed write is reported on stderr and turns into exit code
// 1 at the end.
bool save(QWidget* window, const QString& path) {
    settle();
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "page_screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    // Usage errors exit with 2, failures while writing pictures with 1.
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: page_screenshots OUTPUT_FOLDER [STYLE...]\n");
        return 2;
    }
    const QDir out(args.takeFirst());
    const QStringList styles =
        args.isEmpty() ? QStringList{"tsOffice2010Black", "tsOffice2003Blue"} : args;
    // All styles are checked first, so an unknown name stops with 2 before any picture is written.
    for (const QString& style : styles)
        if (!gui::findFormStyle(style)) {
            std::fprintf(stderr, "page_screenshots: unknown style %s\n", qPrintable(style));
            return 2;
        }

    // A fresh data folder with the starting content, so the pictures show what a new user sees.
    QTemporaryDir data, starting;
    if (!storage::DataFolder(data.path()).prepare(storage::DataFolder::startingContentDir()))
        return 1;
    // Message boxes are swallowed and the shutdown prompt always answers CloseAnyway, so nothing
    // waits for input.
    gui::setMessageBoxHookForTests([](const QString&, const QString&) {});
    app::setShutdownPromptForTests(
        [](const QStringList&) { return app::ShutdownChoice::CloseAnyway; });
    app::Organizer organizer(storage::DataFolder(data.path()), starting.path());
    organizer.start();
    app::MainWindow* window = organizer.window();

    bool ok = true;
    for (const QString& style : styles) {
        organizer.shell().setFormStyle(style);
        QDir().mkpath(out.filePath(style));
        for (const app::ModulePageEntry& page : app::modulePages()) {
            window->showPage(QString::fromLatin1(page.objectName));
            // The index is padded to two digits, so index 3 gives "03_" and the files sort in page
            // order.
            ok &= save(window, out.filePath(QStringLiteral("%1/%2_%3.png")
                                                .arg(style)
                                                .arg(page.index, 2, 10, QLatin1Char('0'))
                                                .arg(QString::fromLatin1(page.objectName))));
        }
        for (const app::SecondaryWindowEntry& entry : app::secondaryWindows()) {
            QWidget* secondary =
                organizer.shell().secondaryWindow(QString::fromLatin1(entry.objectName));
            secondary->show();
            ok &= save(secondary,
                       out.filePath(QStringLiteral("%1/window_%2.png")
                                        .arg(style, QString::fromLatin1(entry.objectName))));
            // Hidden again so it does not cover the next window or the next style's pages.
            secondary->hide();
        }
    }
    // Termination does not prompt; the exit code reflects only the pictures, not the organizer's
    // own exit code.
    organizer.terminate();
    return ok ? 0 : 1;
}
