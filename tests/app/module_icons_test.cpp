// The module icons come from the freedesktop icon theme: every module of the registry has one
// under the fallback theme (offscreen there is no desktop theme), and the tool bar, menus,
// navigation bar and launcher show them.
#include "app/main_window.h"
#include "app/module_registry.h"
#include "app/navigation_bar.h"
#include "app/title_bar.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/module_icons.h"
#include "gui/tools/launcher/launcher_pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

using namespace norvane;

class ModuleIconsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The offscreen platform has no desktop theme, so setting up the themes must leave the light
    // fallback theme active.
    void initTestCase() {
        gui::setUpIconThemes();
        QVERIFY2(QIcon::themeName() == QLatin1String(gui::kFallbackIconTheme),
                 qPrintable(QIcon::themeName()));
    }

    // Rows cover each module page, each secondary window, and every icon key containing a slash.
    // Each row name is its key.
    void everyModuleHasAThemeIcon_data() {
        QTest::addColumn<QString>("key");
        for (const app::ModulePageEntry& page : app::modulePages())
            QTest::addRow("%s", page.objectName) << QString::fromLatin1(page.objectName);
        for (const app::SecondaryWindowEntry& window : app::secondaryWindows())
            QTest::addRow("%s", window.objectName) << QString::fromLatin1(window.objectName);
        for (const QString& key : gui::moduleIconKeys())
            if (key.contains(QLatin1Char('/')))
                QTest::addRow("%s", qPrintable(key)) << key;
    }
    // The key is checked under both fallback themes. A white background selects the light one and
    // black selects the dark one, as fallbackFollowsTheBackground shows. The 22-pixel pixmap
    // proves the icon actually renders and is not merely named.
    void everyModuleHasAThemeIcon() {
        QFETCH(QString, key);
        const QString name = gui::moduleIconName(key);
        QVERIFY2(!name.isEmpty(), "no icon name");
        for (const char* theme : {gui::kFallbackIconTheme, gui::kFallbackIconThemeDark}) {
            gui::followIconBackground(theme == gui::kFallbackIconTheme ? Qt::white : Qt::black);
            const QIcon icon = gui::moduleIcon(key);
            QVERIFY2(!icon.isNull(), qPrintable(name + QStringLiteral(" missing in ") + theme));
            QVERIFY(!icon.pixmap(22, 22).isNull());
        }
    }

    // Only module pages are checked here. The first page to use an icon name owns it, and a second
    // page using it fails with both names.
    void modulesDoNotShareIcons() {
        QHash<QString, QString> owner;
        for (const app::ModulePageEntry& page : app::modulePages()) {
            const QString name = gui::moduleIconName(QString::fromLatin1(page.objectName));
            QVERIFY2(!owner.contains(name), qPrintable(name + QStringLiteral(": ") + owner[name] +
                                                       QStringLiteral(" and ") + page.objectName));
            owner.insert(name, QString::fromLatin1(page.objectName));
        }
    }

    // The rows cover a background near each end and one on each side of the middle. Dark grey 0x3a
    // picks the dark theme and pale blue picks the light one.
    void fallbackFollowsTheBackground_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("theme");
        QTest::addRow("black") << QColor(Qt::black)
                               << QString::fromLatin1(gui::kFallbackIconThemeDark);
        QTest::addRow("dark grey")
            << QColor(0x3a, 0x3a, 0x3a) << QString::fromLatin1(gui::kFallbackIconThemeDark);
        QTest::addRow("pale blue")
            << QColor(0xd5, 0xe4, 0xf2) << QString::fromLatin1(gui::kFallbackIconTheme);
        QTest::addRow("white") << QColor(Qt::white) << QString::fromLatin1(gui::kFallbackIconTheme);
    }
    void fallbackFollowsTheBackground() {
        QFETCH(QColor, background);
        QFETCH(QString, theme);
        gui::followIconBackground(background);
        QCOMPARE(gui::fallbackIconTheme(), theme);
        // Without a desktop theme the fallback is the whole theme.
        QCOMPARE(QIcon::themeName(), theme);
    }

    // What the user sees: no button of the quick access bar or module bar, no navigation item
    // and no tool menu item without an icon, and the quick access icons all differ.
    void shellShowsTheIcons() {
        // A bare shell over an empty temporary data folder. The window is never shown, because
        // only icons are inspected.
        QTemporaryDir dir;
        gui::BasicShellContext shell{storage::DataFolder(dir.path())};
        app::MainWindow window{shell};
        auto* quick = window.findChild<QToolBar*>(QStringLiteral("AdvQuickAccessToolBar1"));
        QVERIFY(quick);
        QHash<QString, QString> quickIcons;
        for (QToolButton* button : quick->findChildren<QToolButton*>()) {
            if (button->objectName().isEmpty())
                continue; // the bar's own extension button
            QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
            // Icons are told apart by theme name, and a repeated name fails with both buttons
            // named.
            const QString name = button->icon().name();
            QVERIFY2(!quickIcons.contains(name),
                     qPrintable(name + QStringLiteral(": ") + quickIcons[name] +
                                QStringLiteral(" and ") + button->objectName()));
            quickIcons.insert(name, button->objectName());
        }
        // The lower bound keeps a bar that lost its buttons from passing with nothing checked.
        QVERIFY(quickIcons.size() >= 20);
        auto* modules = window.findChild<QToolBar*>(QStringLiteral("AdvToolBar6"));
        QVERIFY(modules);
        for (QToolButton* button : modules->findChildren<QToolButton*>())
            if (!button->objectName().isEmpty())
                QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        auto* box = window.findChild<QToolBox*>();
        QVERIFY(box);
        for (int i = 0; i < box->count(); ++i)
            QVERIFY2(!box->itemIcon(i).isNull(), qPrintable(box->itemText(i)));
        auto* toolMenu = window.findChild<QMenu*>(QStringLiteral("AdvPopupMenu8"));
        QVERIFY(toolMenu);
        // Only actions inside the tool menu's submenus are counted. There must be at least 20 so
        // an empty menu does not pass.
        int checked = 0;
        for (QMenu* sub : toolMenu->findChildren<QMenu*>())
            for (QAction* action : sub->actions()) {
                QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
                ++checked;
            }
        QVERIFY(checked >= 20);
    }

    void launcherShowsTheIcons() {
        QTemporaryDir dir;
        gui::BasicShellContext shell{storage::DataFolder(dir.path())};
        app::MainWindow window{shell};
        window.openLauncher();
        QWidget* launcher = nullptr;
        // The launcher is found among the top-level widgets by its object name. If several match,
        // the last one wins.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("TForm1"))
                launcher = top;
        QVERIFY(launcher);
        const QList<QAbstractButton*> icons = launcher->findChildren<QAbstractButton*>();
        QCOMPARE(icons.size(), 15);
        // Each tile differs from the same tile painted without an icon.
        for (QAbstractButton* icon : icons) {
            // Both images are in ARGB32 so the comparison is of pixels. The bare tile is painted
            // with a null icon, so any difference comes from the icon.
            const QImage shown = icon->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QImage bare(shown.size(), QImage::Format_ARGB32);
            bare.fill(Qt::transparent);
            QPainter p(&bare);
            gui::paintLauncherTile(p, bare.rect(), icon->palette(), QIcon());
            p.end();
            QVERIFY2(shown != bare, qPrintable(icon->objectName()));
        }
        // The launcher is a top-level window, so it is closed here rather than left open after the
        // test.
        launcher->close();
    }
};

QTEST_MAIN(ModuleIconsTest)
#include "module_icons_test.moc"
