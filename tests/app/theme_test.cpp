// The form style boxes: their stored check marks across runs, the click rules, and readable
// palettes.
#include "app/main_window.h"
#include "app/organizer.h"
#include "app/shutdown_prompt.h"
#include "app/theme_panel.h"
#include "gui/calendar/planner/item_editor_dialog.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/form_styles.h"
#include "gui/widgets/message_boxes.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

using namespace norvane;

namespace {

// Tests the form style check boxes and the palettes behind them, starting a real Organizer per
// test over one data folder shared by all tests. init clears the theme panel's settings, so each
// test starts as a first start unless it writes settings itself. The stored marks, the click rules
// and the style the shell applies are then read back from the window. Other tests check the
// palettes directly: contrast of 4.5 or more, styles reaching windows built before or after the
// choice, and a readable appointment colour button. kNumbers lists the fifteen box numbers; 10, 13
// and 17 have no box.
const int kNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 18};

// Settings key holding box n's mark; the number fills both %1 places, in the group and in the
// box's object name.
QString key(int n) {
    return QStringLiteral("Software/Norvane Organizer/%1/AdvOfficeCheckBox%1_Theme/Checked").arg(n);
}

// Returns null when no box has that number, which boxesAndCaptions relies on for 10, 13 and 17.
QCheckBox* box(app::Organizer& org, int n) {
    return org.window()->findChild<QCheckBox*>(QStringLiteral("AdvOfficeCheckBox%1_Theme").arg(n));
}

QColor windowColour(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void firstStartChecksEveryBox();
    void boxesAndCaptions();
    void clickRules_data();
    void clickRules();
    void marksPersistAcrossRuns();
    void storedValues_data();
    void storedValues();
    void everyPaletteIsReadable_data();
    void everyPaletteIsReadable();
    void styleReachesEveryWindow_data();
    void styleReachesEveryWindow();
    void contrastOfColourPairs_data();
    void contrastOfColourPairs();
    void appointmentColourButtonStaysReadable_data();
    void appointmentColourButtonStaysReadable();

private:
    std::unique_ptr<app::Organizer> startOrganizer();

    QTemporaryDir m_config, m_data, m_starting;
};

void ThemeTest::initTestCase() {
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    gui::setMessageBoxHookForTests([](const QString&, const QString&) {});
    app::setShutdownPromptForTests(
        [](const QStringList&) { return app::ShutdownChoice::CloseAnyway; });
    // The data folder is prepared once and shared by every test; only the theme settings are reset
    // between tests.
    QVERIFY(storage::DataFolder(m_data.path()).prepare(storage::DataFolder::startingContentDir()));
}

void ThemeTest::init() {
    // Clearing and syncing leaves no stored marks, so each test begins like a first start.
    auto settings = app::ThemePanel::openSettings();
    settings->clear();
    settings->sync();
}

std::unique_ptr<app::Organizer> ThemeTest::startOrganizer() {
    // Builds a new Organizer over the shared data folder and the empty starting folder. The caller
    // owns it, and destroying it ends that run.
    auto org =
        std::make_unique<app::Organizer>(storage::DataFolder(m_data.path()), m_starting.path());
    org->start();
    return org;
}

void ThemeTest::firstStartChecksEveryBox() {
    auto org = startOrganizer();
    // With no stored marks every box starts checked, and the first-start style sets the main
    // window's palette.
    for (int n : kNumbers)
        QVERIFY2(box(*org, n)->isChecked(), qPrintable(QString::number(n)));
    QCOMPARE(org->shell().formStyle(), QStringLiteral("tsOffice2010Black"));
    QCOMPARE(windowColour(org->window()),
             gui::formStylePalette("tsOffice2010Black").color(QPalette::Window));
    // Closing the window writes the marks out, and every key then reads "1".
    QVERIFY(org->window()->close());
    // A separate QSettings in INI format reads the same file, to see exactly what was stored.
    QSettings ini(app::ThemePanel::openSettings()->fileName(), QSettings::IniFormat);
    for (int n : kNumbers)
        QCOMPARE(ini.value(key(n)).toString(), QStringLiteral("1"));
}

void ThemeTest::boxesAndCaptions() {
    auto org = startOrganizer();
    auto* panel = org->window()->findChild<QWidget*>("AdvSmoothPanel117_Theme");
    // The panel starts hidden, yet already holds exactly 15 boxes, one for each entry of kNumbers.
    QVERIFY(panel && panel->isHidden());
    QCOMPARE(panel->findChildren<QCheckBox*>().size(), 15);
    // Captions are compared exactly, trailing spaces included.
    QCOMPARE(box(*org, 1)->text(), QStringLiteral("Office 2003 style on a blue XP theme "));
    QCOMPARE(box(*org, 14)->text(), QStringLiteral("Terminal "));
    QCOMPARE(box(*org, 18)->text(), QStringLiteral("Office 2010 Blackstyle"));
    for (int unused : {10, 13, 17})
        QVERIFY(!box(*org, unused));
}

void ThemeTest::clickRules_data() {
    // number is the box to click, startChecked its mark just before the click, and style the style
    // the shell must use afterwards.
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("startChecked");
    QTest::addColumn<QString>("style");
    // Per these rows, box 5 gives the same style whichever way it is clicked.
    QTest::addRow("unchecking box 15") << 15 << true << "tsOffice2007Luna";
    QTest::addRow("checking box 14") << 14 << false << "tsTerminal";
    QTest::addRow("checking box 1") << 1 << false << "tsOffice2003Blue";
    QTest::addRow("checking box 5") << 5 << false << "tsOffice2007Luna";
    QTest::addRow("unchecking box 5") << 5 << true << "tsOffice2007Luna";
    QTest::addRow("checking box 8") << 8 << false << "tsWindowsXP";
}

void ThemeTest::clickRules() {
    QFETCH(int, number);
    QFETCH(bool, startChecked);
    QFETCH(QString, style);
    auto org = startOrganizer();
    // The mark is set before the spy exists, so any style change it causes is not counted; only
    // the click's change is.
    box(*org, number)->setChecked(startChecked);
    QSignalSpy announced(&org->shell(), &gui::ShellContext::formStyleChanged);
    box(*org, number)->click();
    QCOMPARE(box(*org, number)->isChecked(), !startChecked);
    QCOMPARE(org->shell().formStyle(), style);
    const QColor expected = gui::formStylePalette(style).color(QPalette::Window);
    QCOMPARE(windowColour(org->window()), expected);
    // Both secondary windows take the same window colour as the main window.
    for (const char* name : {"TPrint_Pr", "TRental1"})
        QCOMPARE(windowColour(org->shell().secondaryWindow(name)), expected);
    QCOMPARE(gui::cardStyleFor(org->shell().formStyle()), style == "tsOffice2007Luna"
                                                              ? QStringLiteral("clsOffice2007Luna")
                                                              : gui::cardStyleFor(style));
    // Clicking one box leaves every other box checked, so the boxes do not act as a radio group.
    for (int n : kNumbers)
        if (n != number)
            QVERIFY(box(*org, n)->isChecked());
    // When the click ends on the first-start style, which was already current, the signal count is
    // not checked.
    if (style != "tsOffice2010Black")
        QCOMPARE(announced.size(), 1);
}

void ThemeTest::marksPersistAcrossRuns() {
    {
        auto org = startOrganizer();
        // On this first start box 18 is checked, so the click unchecks it, and closing stores that
        // mark.
        box(*org, 18)->click();
        QVERIFY(org->window()->close());
    }
    auto org = startOrganizer();
    // The next run reads the stored marks: box 18 stays unchecked, box 16 is still checked, and
    // the shell applies a different style from that set of marks.
    QVERIFY(!box(*org, 18)->isChecked());
    QVERIFY(box(*org, 16)->isChecked());
    QCOMPARE(org->shell().formStyle(), QStringLiteral("tsOffice2010Silver"));
    QCOMPARE(windowColour(org->window()),
             gui::formStylePalette("tsOffice2010Silver").color(QPalette::Window));
}

void ThemeTest::storedValues_data() {
    // The columns are the text stored for box 12 and whether that box must read as checked.
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checked");
    QTest::addRow("one") << "1" << true;
    // Only "0" reads as unchecked; any other text, the empty one included, reads as checked.
    QTest::addRow("zero") << "0" << false;
    QTest::addRow("another number") << "7" << true;
    QTest::addRow("letters") << "abc" << true;
    QTest::addRow("empty") << "" << true;
}

void ThemeTest::storedValues() {
    QFETCH(QString, value);
    QFETCH(bool, checked);
    {
        auto settings = app::ThemePanel::openSettings();
        // Every other box is stored as "0", so box 12 is the only box that can start checked.
        for (int n : kNumbers)
            settings->setValue(key(n), n == 12 ? value : QStringLiteral("0"));
    }
    auto org = startOrganizer();
    QCOMPARE(box(*org, 12)->isChecked(), checked);
    QVERIFY(!box(*org, 14)->isChecked());
    // When box 12 is the only checked box, its style is the one the shell applies.
    if (checked)
        QCOMPARE(org->shell().formStyle(), QStringLiteral("tsWindows7"));
}

void ThemeTest::everyPaletteIsReadable_data() {
    QTest::addColumn<QString>("style");
    // Checked while the rows are built, so a change in the number of styles fails before any row
    // runs.
    QCOMPARE(gui::formStyles().size(), 15);
    // Each row is named after one style.
    for (const gui::FormStyleColours& s : gui::formStyles())
        QTest::addRow("%s", s.name) << QString::fromLatin1(s.name);
}

void ThemeTest::everyPaletteIsReadable() {
    QFETCH(QString, style);
    const QPalette p = gui::formStylePalette(style);
    const QPalette title = gui::formStyleTitlePalette(style);
    // There are seven foreground and background pairs, and each must reach a contrast ratio of
    // 4.5. The title bar pair comes from the separate title palette.
    const struct {
        const char* what;
        QColor fg, bg;
    } pairs[] = {
        {"window text", p.color(QPalette::WindowText), p.color(QPalette::Window)},
        {"text", p.color(QPalette::Text), p.color(QPalette::Base)},
        {"alternate rows", p.color(QPalette::Text), p.color(QPalette::AlternateBase)},
        {"buttons", p.color(QPalette::ButtonText), p.color(QPalette::Button)},
        {"selection", p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)},
        {"tool tips", p.color(QPalette::ToolTipText), p.color(QPalette::ToolTipBase)},
        {"title bar", title.color(QPalette::WindowText), title.color(QPalette::Window)},
    };
    // On failure the message names the pair, both colours and the ratio found.
    for (const auto& pair : pairs)
        QVERIFY2(gui::contrastRatio(pair.fg, pair.bg) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3 = %4")
                                .arg(pair.what, pair.fg.name(), pair.bg.name())
                                .arg(gui::contrastRatio(pair.fg, pair.bg))));
    // Each style must also map to a contact card style.
    QVERIFY(!gui::cardStyleFor(style).isEmpty());
}

void ThemeTest::styleReachesEveryWindow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("openedBefore"); // built before the style was chosen
    // Six kinds in three styles give 18 rows; only the terminal rows build their window before the
    // style is chosen.
    for (const char* kind :
         {"message box", "dialog", "menu", "drop-down list", "tool tip", "appointment editor"}) {
        QTest::addRow("%s, dark", kind) << kind << "tsOffice2010Black" << false;
        QTest::addRow("%s, terminal, open while chosen", kind) << kind << "tsTerminal" << true;
        QTest::addRow("%s, light", kind) << kind << "tsOffice2003Olive" << false;
    }
}

// Windows nobody colours by hand (boxes, dialogs, menus, drop-down lists, tool tips) take the
// chosen style, also when they were already open as it was chosen.
void ThemeTest::styleReachesEveryWindow() {
    QFETCH(QString, kind);
    QFETCH(QString, style);
    QFETCH(bool, openedBefore);
    auto org = startOrganizer();
    QWidget* main = org->window();
    // Builds one window of the row's kind with the main window as parent. Both "drop-down list"
    // and "tool tip" fall through to a plain combo box.
    const auto build = [&]() -> std::unique_ptr<QWidget> {
        if (kind == "message box")
            return std::make_unique<QMessageBox>(QMessageBox::Information, "Norvane OrganiZer",
                                                 "Saved", QMessageBox::Ok, main);
        if (kind == "dialog")
            return std::make_unique<QDialog>(main);
        if (kind == "menu")
            return std::make_unique<QMenu>(main);
        if (kind == "appointment editor")
            return std::make_unique<gui::ItemEditorDialog>(
                calendar::Appointment{}, gui::ItemEditorDialog::Mode::DayWeek, main);
        if (kind == "label with a style sheet") {
            auto label = std::make_unique<QLabel>(QStringLiteral("Reminder"), main);
            label->setStyleSheet(QStringLiteral("font-weight: bold"));
            label->ensurePolished();
            return label;
        }
        return std::make_unique<QComboBox>(main);
    };
    // When openedBefore is set, the window exists before setFormStyle and must be updated in
    // place. Otherwise it is built afterwards and takes the palette as it is created.
    std::unique_ptr<QWidget> window = openedBefore ? build() : nullptr;
    org->shell().setFormStyle(style);
    // Open windows hear of the new palette through the event loop.
    QCoreApplication::processEvents();
    if (!window)
        window = build();
    // A drop-down list is judged by its popup view's own palette, and a tool tip by the
    // application-wide tool tip palette.
    QPalette shown = window->palette();
    if (kind == "drop-down list")
        shown = static_cast<QComboBox*>(window.get())->view()->palette();
    if (kind == "tool tip")
        shown = QToolTip::palette();
    const QPalette expected = gui::formStylePalette(style);
    // Six roles must match the style's palette exactly, and tool tips must also match its tool tip
    // text colour.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                     QPalette::Text, QPalette::Button, QPalette::ButtonText})
        QCOMPARE(shown.color(role), expected.color(role));
    if (kind == "tool tip")
        QCOMPARE(shown.color(QPalette::ToolTipText), expected.color(QPalette::ToolTipText));
}

void ThemeTest::contrastOfColourPairs_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // 21 is the highest ratio, black against white, and 1 the lowest, a colour against itself.
    QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::addRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::addRow("same colour") << QColor("#3B3B3B") << QColor("#3B3B3B") << 1.0;
    // The two greys fall just on either side of the 4.5 ratio the palette tests demand.
    QTest::addRow("grey just under the line") << QColor("#777777") << QColor(Qt::white) << 4.48;
    QTest::addRow("grey just over the line") << QColor("#767676") << QColor(Qt::white) << 4.54;
    QTest::addRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::addRow("white on pale yellow") << QColor(Qt::white) << QColor("#FBE694") << 1.24;
    QTest::addRow("red on dark grey") << QColor(Qt::red) << QColor("#2E2E2E") << 3.40;
}

void ThemeTest::contrastOfColourPairs() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The ratio must be within 0.01 of the expected value; the message prints the ratio found.
    QVERIFY2(qAbs(gui::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(gui::contrastRatio(a, b))));
    // Swapping the two colours must give the same ratio, so the order of the arguments does not
    // matter.
    QCOMPARE(gui::contrastRatio(b, a), gui::contrastRatio(a, b));
}

void ThemeTest::appointmentColourButtonStaysReadable_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("style");
    // Five colours in two styles give ten rows, so each colour is tried under both styles.
    for (const char* colour : {"#FFFFFF", "#FFFF80", "#000080", "#808080", "#FF0000"})
        for (const char* style : {"tsOffice2010Black", "tsOffice2003Blue"})
            QTest::addRow("%s in %s", colour, style) << QColor(colour) << style;
}

// The colour button shows the appointment's colour behind its caption; the caption keeps a
// readable colour whatever was chosen.
void ThemeTest::appointmentColourButtonStaysReadable() {
    QFETCH(QColor, colour);
    QFETCH(QString, style);
    // The style is set for the whole application, because this editor has no Organizer and no
    // parent window.
    gui::applyFormStyleToApplication(style);
    calendar::Appointment appointment;
    appointment.color = colour;
    gui::ItemEditorDialog editor(appointment, gui::ItemEditorDialog::Mode::Month);
    auto* button = editor.findChild<QPushButton*>("Colour");
    QVERIFY(button);
    editor.show();
    // The palette is read after the editor is shown, so it is the one in effect on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QPalette p = button->palette();
    // The button's background must be exactly the appointment's colour.
    QCOMPARE(p.color(QPalette::Button), colour);
    // The caption's colour must reach 4.5 against that colour in both styles.
    QVERIFY2(gui::contrastRatio(p.color(QPalette::ButtonText), colour) >= 4.5,
             qPrintable(p.color(QPalette::ButtonText).name()));
    // Puts one fixed style back for the rows and tests that follow.
    gui::applyFormStyleToApplication(QStringLiteral("tsOffice2003Blue"));
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
