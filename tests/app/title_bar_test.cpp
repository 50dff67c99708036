// How the title bar's own buttons look after being used: a module menu button after its drop-down
// closed, the round "Norvane" button with the keyboard focus.
#include "app/main_window.h"
#include "app/title_bar.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/form_styles.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace norvane;

namespace {

struct Window {
    QTemporaryDir dir;
    gui::BasicShellContext shell{storage::DataFolder(dir.path())};
    app::MainWindow window{shell};
};

// Pixels of the text colour in the middle band of a button, where its label is drawn.
int labelPixels(QWidget* button, const QColor& text) {
    const QImage image = button->grab().toImage();
    int count = 0;
    for (int y = image.height() / 3; y < 2 * image.height() / 3; ++y)
        for (int x = image.width() / 4; x < 3 * image.width() / 4; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - text.red()) + qAbs(c.green() - text.green()) +
                    qAbs(c.blue() - text.blue()) <
                60)
                ++count;
        }
    return count;
}

} // namespace

class TitleBarTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuButtonLooksUntouchedAfterItsMenu_data();
    void menuButtonLooksUntouchedAfterItsMenu();
    void norvaneButtonKeepsItsLabelWithFocus_data();
    void norvaneButtonKeepsItsLabelWithFocus();
};

void TitleBarTest::menuButtonLooksUntouchedAfterItsMenu_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("style");
    QTest::addRow("slide show, dark") << "AdvGlowMenuButton6"
                                      << "tsOffice2010Black";
    QTest::addRow("slide show, light") << "AdvGlowMenuButton6"
                                       << "tsOffice2003Blue";
}

void TitleBarTest::menuButtonLooksUntouchedAfterItsMenu() {
    QFETCH(QString, button);
    QFETCH(QString, style);
    Window w;
    w.window.applyFormStyle(style);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QToolButton* b = w.window.titleBar()->button(button);
    QVERIFY(b && b->menu());
    QCursor::setPos(w.window.mapToGlobal(QPoint(w.window.width() / 2, w.window.height() - 20)));
    QTest::qWait(20);
    const QImage untouched = b->grab().toImage();

    // Over the button, open the drop-down from its arrow, then choose in the menu, away from
    // the button.
    QTest::mouseMove(b, b->rect().center());
    QTRY_VERIFY(b->testAttribute(Qt::WA_UnderMouse));
    QMenu* menu = b->menu();
    bool shown = false;
    QTimer::singleShot(100, menu, [&] {
        shown = menu->isVisible();
        QAction* last = menu->actions().last();
        const QPoint at = menu->actionGeometry(last).center();
        QCursor::setPos(menu->mapToGlobal(at));
        QTest::mouseMove(menu, at);
        // Under X11 the button is not told that the mouse left it for the menu.
        b->setAttribute(Qt::WA_UnderMouse, true);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    });
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(b->width() - 4, b->height() / 2));
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(shown);
    QTest::qWait(20);
    QVERIFY(!b->isDown());
    QVERIFY(!b->testAttribute(Qt::WA_UnderMouse));
    QCOMPARE(b->grab().toImage(), untouched);
}

void TitleBarTest::norvaneButtonKeepsItsLabelWithFocus_data() {
    QTest::addColumn<QString>("style");
    for (const char* style : {"tsOffice2010Black", "tsOffice2003Blue", "tsTerminal"})
        QTest::addRow("%s", style) << QString::fromLatin1(style);
}

void TitleBarTest::norvaneButtonKeepsItsLabelWithFocus() {
    QFETCH(QString, style);
    Window w;
    w.window.applyFormStyle(style);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QToolButton* norvane = w.window.titleBar()->button("AdvShapeButton2");
    const QColor text = gui::formStyleTitlePalette(style).color(QPalette::ButtonText);
    w.window.activateWindow();
    w.window.setFocus();
    const int withoutFocus = labelPixels(norvane, text);
    QVERIFY(withoutFocus > 20);
    norvane->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(norvane->hasFocus());
    QVERIFY2(labelPixels(norvane, text) >= withoutFocus,
             qPrintable(QStringLiteral("%1 label pixels with focus, %2 without")
                            .arg(labelPixels(norvane, text))
                            .arg(withoutFocus)));
}

QTEST_MAIN(TitleBarTest)
#include "title_bar_test.moc"
