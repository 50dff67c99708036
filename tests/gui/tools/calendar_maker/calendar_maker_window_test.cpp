// The calendar maker window: its layout, the stored title and footer, fonts, the framed picture's
// own move and resize handles, and the page it prints or saves (read back with poppler).
#include "gui/calendar/planner/month_view.h"
#include "gui/shell/shell_actions.h"
#include "gui/tools/calendar_maker/calendar_maker_window.h"
#include "gui/tools/calendar_maker/calendar_page_output.h"
#include "gui/tools/calendar_maker/four_month_calendar.h"
#include "gui/tools/calendar_maker/movable_frame.h"
#include "gui/widgets/file_dialogs.h"
#include "support/modal_dialogs.h"
#include "support/page_harness.h"
#include "support/pdf_output.h"

#include <QApplication>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace norvane;
using test::answerNextDialog;

namespace {

// Texts in menu order, so a list comparison checks order as well as names.
QStringList itemTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << a->text();
    return texts;
}

// qFatal ends the run with the missing text named, instead of returning null to a caller that
// would trigger it.
QAction* item(const QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    qFatal("menu item %s not found", qPrintable(text));
    return nullptr;
}

// JPEG keeps a colour only nearly.
bool near(const QColor& a, const QColor& b) {
    // The summed channel difference must stay under 24; for example, (250,5,5) against red
    // (255,0,0) gives 5+5+5 = 15, which counts as near.
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 24;
}

// The box holding every pixel darker than near-white of a picture.
QRect inkBox(const QImage& image) {
    // Starts as a null rect, which united() replaces by the first pixel found, so an all-light
    // image gives a null box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 235)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

} // namespace

class CalendarMakerWindowTest : public QObject, public test::PageHarness {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void windowGeometryAndAreas();
    void openingHidesTheMainWindowOnlyFromTheToolBar_data();
    void openingHidesTheMainWindowOnlyFromTheToolBar();
    void titleAndFooterAreStoredAsOneLine_data();
    void titleAndFooterAreStoredAsOneLine();
    void fontsReachEveryTextOnlyOnOk();
    void framedPictureMovesAndEachEdgeResizes_data();
    void framedPictureMovesAndEachEdgeResizes();
    void openImageRefusesAFileThatIsNoPicture();
    void printedPageFollowsTheScalingRule_data();
    void printedPageFollowsTheScalingRule();
    void pngExportIsTheWindowsOwnRendering();

protected:
    // Aims the harness's named lookups at the calendar maker window, where the find calls below
    // expect their widgets.
    QWidget* searchRoot() const override { return m_window; }

private:
    QString writeCaptionFiles();
    gui::CalendarMakerWindow* m_window = nullptr;
};

void CalendarMakerWindowTest::init() {
    test::MessageLog::install();
    startHarness();
    // Written before the window is built and opened, so the title and footer have stored text to
    // read.
    QVERIFY(test::writeFile(path("Cal_Maker\\Cal1\\Caption.txt"), "Our Year\r\n"));
    QVERIFY(test::writeFile(path("Cal_Maker\\Cal1\\Footer.txt"), "Printed at home\r\n"));
    m_window = static_cast<gui::CalendarMakerWindow*>(
        gui::createCalendarMakerWindow(*m_shell, m_main.get()));
    // The main window must be shown so the opening test can see the tool bar path hide it.
    m_main->show();
}

void CalendarMakerWindowTest::cleanup() {
    gui::setOpenFileHookForTests({});
    gui::setSaveFileHookForTests({});
    stopHarness(); // the window goes with its main window
    // stopHarness destroys the window with its main window, so the pointer is cleared.
    m_window = nullptr;
    test::MessageLog::uninstall();
}

void CalendarMakerWindowTest::windowGeometryAndAreas() {
    QVERIFY(!m_window->isVisible()); // built at start, shown when asked for
    // The false argument means the call did not come from the tool bar, so the main window stays
    // shown.
    QVERIFY(m_shell->triggerAction(QString::fromLatin1(gui::actions::OpenCalendarMaker), false));
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The picture sits at (4,4), so the 652 x 848 page plus a 4-pixel border on each side gives
    // 660 x 856.
    QCOMPARE(m_window->size(), QSize(652 + 8, 848 + 8));
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);

    auto* picture = find<QLabel>("Image2_Cal_Maker");
    QCOMPARE(picture->geometry(), QRect(4, 4, 652, 293));
    QCOMPARE(picture->toolTip(), QStringLiteral("Right Click Anywhere."));
    auto* frame = find<gui::MovableFrame>("Panel5");
    QCOMPARE(frame->parentWidget(), picture);
    QCOMPARE(frame->geometry(), QRect(72, 56, 529, 169));
    QVERIFY(!frame->isVisible());
    QCOMPARE(find<QLabel>("Image1")->toolTip(), QStringLiteral("Right Click"));

    const QDate today = QDate::currentDate();
    const struct {
        const char* name;
        int width;
        QString text;
    } bar[] = {{"Label1_Cal_Maker", 129, QLocale(QLocale::English).monthName(today.month())},
               {"Label2_Cal_Maker", 394, QStringLiteral("Our Year")},
               {"TitleLabel_Cal_Maker", 129, QString::number(today.year())}};
    // The bar's three labels sit side by side under the picture at y = 4 + 293 = 297. Their x
    // positions are 4, 133 and 527, and the last one ends at 656 = 4 + 652.
    int left = 4;
    for (const auto& label : bar) {
        auto* l = find<QLabel>(label.name);
        QCOMPARE(l->mapTo(m_window, QPoint()), QPoint(left, 4 + 293));
        QCOMPARE(l->size(), QSize(label.width, 40));
        QCOMPARE(l->text(), label.text);
        // Either the font family differs from the application's or it asks for a serif, so a label
        // left at the default font fails.
        QVERIFY(l->font().family() != QApplication::font().family() ||
                l->font().styleHint() == QFont::Serif);
        left += label.width;
    }
    QCOMPARE(find<QLabel>("Label2_Cal_Maker")->toolTip(),
             QStringLiteral("Click here to change the title"));

    auto* planner = find<gui::MonthView>("PlannerMonthView1_Cal");
    auto* calendars = find<gui::FourMonthCalendar>("StringsCalendar1_Cal_Maker");
    QVERIFY(!planner->isVisible());
    // The planner's first weekday is 7, and week numbers are hidden.
    QCOMPARE(planner->firstWeekday(), 7);
    QVERIFY(!planner->showWeekNumbers());
    QCOMPARE(calendars->date(), today);
    QCOMPARE(calendars->monthShown(3), QDate(today.year(), today.month(), 1).addMonths(3));
    // The calendars take the height left under picture, bar and footer: 848 - 293 - 40 - 48 = 467.
    QCOMPARE(calendars->geometry(), QRect(0, 0, 652, 848 - 293 - 40 - 48));
    m_window->setMonthPlannerVisible(true);
    // QTRY waits for the layout to settle; the planner takes 456 of the 467 pixels and pushes the
    // calendars down, leaving them 11.
    QTRY_COMPARE(planner->geometry(), QRect(0, 0, 652, 456));
    QTRY_COMPARE(calendars->geometry(), QRect(0, 456, 652, 848 - 293 - 40 - 48 - 456));

    auto* footer = find<QLabel>("Label3_Footer");
    // The footer's top is at 4 + 848 - 48 = 804, the last 48 pixels of the page.
    QCOMPARE(footer->geometry(), QRect(4, 4 + 848 - 48, 652, 48));
    QCOMPARE(footer->text(), QStringLiteral("Printed at home"));
    QCOMPARE(footer->toolTip(), QStringLiteral("Click here to change the footer"));

    QCOMPARE(
        itemTexts(m_window->windowMenu()),
        QStringList({"Open Image", "Fonts", "Month Calendar Show", "Month Calendar Hide",
                     "Frame Show", "Frame Hide", "Print", "Save as PDF", "Save as PNG", "Exit"}));
    QCOMPARE(itemTexts(m_window->frameMenu()),
             QStringList({"Open Image", "Left Side Size", "Right Side Size", "Top Side Size",
                          "Bottom Side Size"}));
    item(m_window->windowMenu(), "Frame Show")->trigger();
    QVERIFY(frame->isVisible());
    item(m_window->windowMenu(), "Frame Hide")->trigger();
    QVERIFY(!frame->isVisible());
}

void CalendarMakerWindowTest::openingHidesTheMainWindowOnlyFromTheToolBar_data() {
    QTest::addColumn<bool>("fromToolBar");
    QTest::addRow("tool bar") << true;
    QTest::addRow("tool menu") << false;
}

void CalendarMakerWindowTest::openingHidesTheMainWindowOnlyFromTheToolBar() {
    QFETCH(bool, fromToolBar);
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_window->setFrameVisible(true);
    // Opening from the tool bar hides the main window; opening from the tool menu leaves it shown.
    m_shell->triggerAction(QString::fromLatin1(gui::actions::OpenCalendarMaker), fromToolBar);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_main->isVisible(), !fromToolBar);
    // Each opening starts a fresh page.
    QVERIFY(!find<gui::MovableFrame>("Panel5")->isVisible());

    // Exit hides the calendar maker and must bring the main window back in both cases.
    item(m_window->windowMenu(), "Exit")->trigger();
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_main->isVisible());
}

void CalendarMakerWindowTest::titleAndFooterAreStoredAsOneLine_data() {
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("dialogTitle");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("expectedFile");
    QTest::addRow("title") << QByteArray("Label2_Cal_Maker")
                           << QByteArray("Cal_Maker\\Cal1\\Caption.txt")
                           << QStringLiteral("Add Title Caption")
                           << QStringLiteral("Garden Calendar")
                           << QByteArray("Garden Calendar\r\n");
    QTest::addRow("footer") << QByteArray("Label3_Footer")
                            << QByteArray("Cal_Maker\\Cal1\\Footer.txt")
                            << QStringLiteral("Add Footer Caption") << QStringLiteral("From Ann")
                            << QByteArray("From Ann\r\n");
    // An empty answer changes nothing: the label keeps its text and the file still holds the line
    // init wrote.
    QTest::addRow("empty answer") << QByteArray("Label2_Cal_Maker")
                                  << QByteArray("Cal_Maker\\Cal1\\Caption.txt")
                                  << QStringLiteral("Add Title Caption") << QString()
                                  << QByteArray("Our Year\r\n");
}

void CalendarMakerWindowTest::titleAndFooterAreStoredAsOneLine() {
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, file);
    QFETCH(QString, dialogTitle);
    QFETCH(QString, answer);
    QFETCH(QByteArray, expectedFile);
    // Opening reads the stored files, which is why the later reopen after clearing the label shows
    // them again.
    m_window->open(false);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto* target = find<QLabel>(label.constData());
    const QString before = target->text();

    QString seenTitle, seenPrompt;
    // Fills in and accepts the input dialog the next click opens, recording its title and prompt
    // for the checks below.
    answerNextDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        QVERIFY(dialog);
        seenTitle = dialog->windowTitle();
        seenPrompt = dialog->labelText();
        dialog->setTextValue(answer);
        dialog->accept();
    });
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(seenTitle, dialogTitle);
    // Both rows, title and footer, expect this same prompt text.
    QCOMPARE(seenPrompt, QStringLiteral("What Title Caption would you like to add"));
    QCOMPARE(target->text(), answer.isEmpty() ? before : answer);
    QCOMPARE(target->alignment() & Qt::AlignVCenter, Qt::AlignVCenter);
    // The answer is stored as a single line ended by CR LF.
    QCOMPARE(test::fileBytes(path(file.constData())), expectedFile);

    // The next opening reads it back.
    m_window->exit();
    target->setText(QString());
    m_window->open(false);
    // trimmed() drops the CR LF, so the label shows just the stored line.
    QCOMPARE(target->text(), QString::fromUtf8(expectedFile).trimmed());
}

void CalendarMakerWindowTest::fontsReachEveryTextOnlyOnOk() {
    m_window->open(false);
    const char* const targets[] = {"Label1_Cal_Maker",      "Label2_Cal_Maker",
                                   "TitleLabel_Cal_Maker",  "Label3_Footer",
                                   "PlannerMonthView1_Cal", "StringsCalendar1_Cal_Maker"};
    // Fonts are kept in target order, so before[i] matches targets[i].
    QList<QFont> before;
    for (const char* name : targets)
        before << find<QWidget>(name)->font();

    QFont chosen(QStringLiteral("DejaVu Sans Mono"), 17);
    chosen.setItalic(true);
    answerNextDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<QFontDialog*>(w);
        QVERIFY(dialog);
        // Index 4 is the planner, so the dialog is expected to open at the planner's point size.
        QCOMPARE(dialog->currentFont().pointSize(), before[4].pointSize()); // the planner's
        dialog->setCurrentFont(chosen);
        // Rejecting after choosing must leave every target's font as it was.
        dialog->reject();
    });
    item(m_window->windowMenu(), "Fonts")->trigger();
    for (int i = 0; i < int(std::size(targets)); ++i)
        QCOMPARE(find<QWidget>(targets[i])->font(), before[i]);

    answerNextDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<QFontDialog*>(w);
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    // Accepting the same choice gives all six targets its family, 17 points and italic.
    item(m_window->windowMenu(), "Fonts")->trigger();
    for (const char* name : targets) {
        const QFont font = find<QWidget>(name)->font();
        QCOMPARE(font.family(), chosen.family());
        QCOMPARE(font.pointSize(), 17);
        QVERIFY(font.italic());
    }
}

void CalendarMakerWindowTest::framedPictureMovesAndEachEdgeResizes_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QPoint>("mouseTo"); // in the picture area
    QTest::addColumn<QRect>("expected");
    // The drag row moves the frame 20 up and 20 left from (72,56) to (52,36). Each resize row
    // moves one edge to the mouse point in picture coordinates: for example, left to x = 100 keeps
    // the right edge at 72 + 529 = 601, giving width 501.
    QTest::addRow("drag") << QString() << QPoint(0, 0) << QRect(52, 36, 529, 169);
    QTest::addRow("left") << QStringLiteral("Left Side Size") << QPoint(100, 90)
                          << QRect(100, 56, 501, 169);
    QTest::addRow("right") << QStringLiteral("Right Side Size") << QPoint(400, 90)
                           << QRect(72, 56, 328, 169);
    QTest::addRow("top") << QStringLiteral("Top Side Size") << QPoint(300, 20)
                         << QRect(72, 20, 529, 205);
    QTest::addRow("bottom") << QStringLiteral("Bottom Side Size") << QPoint(300, 280)
                            << QRect(72, 56, 529, 224);
    // Dragging the right edge to x = 10 would give 10 - 72 = -62 pixels, so the width is held at
    // the frame's minimum side instead.
    QTest::addRow("no smaller than a handle")
        << QStringLiteral("Right Side Size") << QPoint(10, 90)
        << QRect(72, 56, gui::MovableFrame::kMinimumSide, 169);
}

void CalendarMakerWindowTest::framedPictureMovesAndEachEdgeResizes() {
    QFETCH(QString, menuItem);
    QFETCH(QPoint, mouseTo);
    QFETCH(QRect, expected);
    m_window->open(false);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    item(m_window->windowMenu(), "Frame Show")->trigger();
    auto* frame = find<gui::MovableFrame>("Panel5");
    auto* picture = find<QLabel>("Image2_Cal_Maker");
    const QPoint grab(100, 50);
    if (menuItem.isEmpty()) {
        // Held down on the framed picture and moved 20 pixels up and left.
        QTest::mousePress(frame, Qt::LeftButton, {}, grab);
        QTest::mouseMove(frame, grab + QPoint(-20, -20));
        QTest::mouseRelease(frame, Qt::LeftButton, {}, grab + QPoint(-20, -20));
    } else {
        item(m_window->frameMenu(), menuItem)->trigger();
        // The menu item puts the frame into resize mode; the following click ends it.
        QVERIFY(frame->isResizing());
        // Rows give points in the picture's coordinates, so they are mapped into the frame's
        // before moving there.
        QTest::mouseMove(frame, frame->mapFrom(picture, mouseTo));
        QTest::mouseClick(frame, Qt::LeftButton, {}, frame->mapFrom(picture, mouseTo));
        QVERIFY(!frame->isResizing());
    }
    QCOMPARE(frame->geometry(), expected);

    // Escape during a resize puts the frame back.
    item(m_window->frameMenu(), "Left Side Size")->trigger();
    // The left edge is moved toward x = 10 before Escape, so only a proper restore leaves the
    // expected rect.
    QTest::mouseMove(frame, frame->mapFrom(picture, QPoint(10, 100)));
    QTest::keyClick(frame, Qt::Key_Escape);
    QCOMPARE(frame->geometry(), expected);
}

void CalendarMakerWindowTest::openImageRefusesAFileThatIsNoPicture() {
    m_window->open(false);
    const QString photo = writePicture("photo.jpg", Qt::red);
    const QString notPicture = m_dir->filePath("notes.jpg");
    QVERIFY(test::writeFile(notPicture, "just some words"));
    QString askedFolder;
    QString answer = photo;
    gui::setOpenFileHookForTests([&](const QString&, const QString& folder, const QString&) {
        askedFolder = folder;
        return answer;
    });
    item(m_window->windowMenu(), "Open Image")->trigger();
    // The open dialog starts in the data folder's Cal_Maker folder.
    QCOMPARE(askedFolder, path("Cal_Maker"));
    auto* picture = find<QLabel>("Image2_Cal_Maker");
    // Compared with near() because the picture passed through JPEG.
    QVERIFY(near(picture->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red)));

    answer = notPicture;
    item(m_window->windowMenu(), "Open Image")->trigger();
    // A file that does not load as a picture yields one message naming it, and the shown picture
    // stays red.
    QCOMPARE(messages().size(), 1);
    QVERIFY2(messages().first().contains("notes.jpg"), qPrintable(messages().first()));
    QVERIFY(near(picture->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red)));

    // The frame menu's item fills the framed picture only.
    answer = writePicture("blue.jpg", Qt::blue);
    item(m_window->frameMenu(), "Open Image")->trigger();
    QVERIFY(near(find<QLabel>("Image1")->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue)));
    QVERIFY(near(picture->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red)));
}

void CalendarMakerWindowTest::printedPageFollowsTheScalingRule_data() {
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QSizeF>("pageSize");  // points
    QTest::addColumn<QSizeF>("drawnSize"); // points
    // A4 in points. Portrait draws the 660 x 856 window across the page width, so its height is
    // about 595.3 / 660 * 856 = 772. Landscape fits the page height of about 595.3, so its width
    // is about 595.3 / 856 * 660 = 459.
    const qreal w = 595.276, h = 841.89;   // A4
    QTest::addRow("portrait: page width")
        << QPageLayout::Portrait << QSizeF(w, h) << QSizeF(w, w / 660 * 856);
    QTest::addRow("landscape: page height")
        << QPageLayout::Landscape << QSizeF(h, w) << QSizeF(w / 856 * 660, w);
}

void CalendarMakerWindowTest::printedPageFollowsTheScalingRule() {
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QSizeF, pageSize);
    QFETCH(QSizeF, drawnSize);
    m_window->open(false);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QString pdf = m_dir->filePath("calendar.pdf");
    bool printed = false;
    test::printToPdf(pdf, [&](QPrinter* printer) {
        // Zero margins, so the drawn area should start at the page's top-left corner.
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
        printed = gui::printCalendarPage(m_window, printer);
    });
    QVERIFY(printed);
    const test::PdfInfo info = test::pdfInfo(pdf);
    QCOMPARE(info.pages, 1);
    QVERIFY(qAbs(info.size.width() - pageSize.width()) < 1);
    QVERIFY(qAbs(info.size.height() - pageSize.height()) < 1);

    // Rendered at 72 dpi one pixel is one point; the window's dark border marks the drawn area.
    QProcess render;
    // Renders the PDF to one PNG named page.png in the harness folder, using the pdftoppm tool.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, m_dir->filePath("page")});
    QVERIFY(render.waitForFinished(30000));
    const QImage page(m_dir->filePath("page.png"));
    QVERIFY(!page.isNull());
    const QRect box = inkBox(page);
    // A top-left within one pixel of (0,0) means the drawing starts at the page corner.
    QVERIFY2(box.topLeft().manhattanLength() <= 1, qPrintable(QString::number(box.x())));
    QVERIFY2(qAbs(box.width() - drawnSize.width()) <= 2, qPrintable(QString::number(box.width())));
    QVERIFY2(qAbs(box.height() - drawnSize.height()) <= 2,
             qPrintable(QString::number(box.height())));
    // In colour: the highlighted day of the calendars keeps its hue.
    bool coloured = false;
    // Samples every second pixel inside the drawn area; a saturation above 80 on Qt's 0 to 255
    // scale shows that colour survived printing.
    for (int y = box.top(); y < box.bottom() && !coloured; y += 2)
        for (int x = box.left(); x < box.right() && !coloured; x += 2)
            coloured = QColor(page.pixel(x, y)).hsvSaturation() > 80;
    QVERIFY(coloured);
}

void CalendarMakerWindowTest::pngExportIsTheWindowsOwnRendering() {
    m_window->open(false);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // A window lying over the calendar maker must not end up in the picture.
    QWidget cover;
    // A green window 50 pixels inside the calendar maker on each side, shown on top so it would
    // appear in a screen capture.
    cover.setGeometry(m_window->geometry().adjusted(50, 50, -50, -50));
    cover.setAutoFillBackground(true);
    QPalette p = cover.palette();
    p.setColor(QPalette::Window, QColor(0, 255, 0));
    cover.setPalette(p);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));

    const QString png = m_dir->filePath("calendar");
    gui::setSaveFileHookForTests(
        [&](const QString&, const QString&, const QString&) { return png; });
    item(m_window->windowMenu(), "Save as PNG")->trigger();
    // The hook's path has no extension, and the command adds .png.
    const QImage saved(png + QStringLiteral(".png"));
    QVERIFY(!saved.isNull());
    // The saved image must match the window's own grab pixel for pixel, converted to the saved
    // file's format so the comparison is fair.
    const QImage expected = m_window->grab().toImage().convertToFormat(saved.format());
    QCOMPARE(saved.size(), expected.size());
    QCOMPARE(saved, expected);
    // Checking every fourth pixel for the cover's exact green confirms it did not end up in the
    // picture.
    for (int y = 0; y < saved.height(); y += 4)
        for (int x = 0; x < saved.width(); x += 4)
            QVERIFY(saved.pixelColor(x, y) != QColor(0, 255, 0));

    // The same rendering goes into a PDF.
    gui::setSaveFileHookForTests(
        [&](const QString&, const QString&, const QString&) { return m_dir->filePath("cal.pdf"); });
    item(m_window->windowMenu(), "Save as PDF")->trigger();
    QCOMPARE(test::pdfInfo(m_dir->filePath("cal.pdf")).pages, 1);
    // Neither save may report a message.
    QVERIFY(messages().isEmpty());
}

QTEST_MAIN(CalendarMakerWindowTest)
#include "calendar_maker_window_test.moc"
