// The layout audit: every module page, secondary window and the shell's own chrome, in every form
// style, at the window's default size, with each page's panels and tabs brought up in turn.
//
// One page or style:  NORVANE_AUDIT_PAGES=Contacts,Expenses NORVANE_AUDIT_STYLES=tsTerminal
// or a data row:      app_layout_audit_test auditWindow:Contacts/tsTerminal
#include "app/main_window.h"
#include "app/module_registry.h"
#include "app/organizer.h"
#include "app/shutdown_prompt.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/form_styles.h"
#include "gui/widgets/message_boxes.h"
#include "layout_audit.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <cstdio>

using namespace norvane;

namespace {

enum class Kind { Page, Window, Shell };

const char kShellRow[] = "Shell";

// Splits a comma-separated list into names. Empty parts are dropped, so "Contacts,,Expenses" gives
// two names. An unset or empty variable gives an empty list, and wanted() takes that to mean every
// name.
QStringList filterFromEnvironment(const char* variable) {
    return qEnvironmentVariable(variable).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// An empty filter lets every row through. Otherwise the name must match an entry exactly, case
// included. The shell row is filtered by its name "Shell" like any page.
bool wanted(const QStringList& filter, const QString& name) {
    return filter.isEmpty() || filter.contains(name);
}

} // namespace

// Kind is used as a QTest column type, so addColumn and QFETCH need it registered as a metatype.
Q_DECLARE_METATYPE(Kind)

class LayoutAuditTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void findsEachKindOfFault_data();
    void findsEachKindOfFault();
    void auditWindow_data();
    void auditWindow();

private:
    // Brings up the widget a data row is about and returns it as the root to audit. For the shell
    // row it also appends the page stack's name to skipped.
    QWidget* showRow(Kind kind, const QString& name, QStringList* skipped);

    // Config home, data folder and starting-content folder. They are members so they outlive every
    // row that uses the one organizer built over them.
    QTemporaryDir m_config, m_data, m_starting;
    // There is one organizer for the whole run, so the rows share it. Each row sets its own style
    // and page on top of what the previous row left.
    std::unique_ptr<app::Organizer> m_organizer;
};

void LayoutAuditTest::initTestCase() {
    // This is set before the organizer exists, so the settings it reads and writes go to the
    // temporary directory.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    // Message boxes are swallowed and the shutdown prompt always answers CloseAnyway, so no step
    // waits for a user.
    gui::setMessageBoxHookForTests([](const QString&, const QString&) {});
    app::setShutdownPromptForTests(
        [](const QStringList&) { return app::ShutdownChoice::CloseAnyway; });
    // The data folder is filled from the starting content. If that fails, the whole test case
    // stops here.
    QVERIFY(storage::DataFolder(m_data.path()).prepare(storage::DataFolder::startingContentDir()));
    m_organizer =
        std::make_unique<app::Organizer>(storage::DataFolder(m_data.path()), m_starting.path());
    m_organizer->start();
    // Waits until the main window is really on screen, so geometry and palettes are final before
    // any row audits them.
    QVERIFY(QTest::qWaitForWindowExposed(m_organizer->window()));
}

void LayoutAuditTest::cleanupTestCase() {
    // Destroys the organizer explicitly here, while the application still runs, instead of leaving
    // it to the test object's destruction.
    m_organizer.reset();
}

// The audit itself on a small window with one fault of each kind (and look-alikes that are fine).
void LayoutAuditTest::findsEachKindOfFault_data() {
    // Each row gives a function that builds its probe widgets under the 300×200 test window.
    QTest::addColumn<std::function<void(QWidget*)>>("build");
    QTest::addColumn<QString>("finding"); // empty: nothing to find

    using Build = std::function<void(QWidget*)>;
    // Builds a label named Probe at the origin, 30 pixels high and the given width. With no tip it
    // gets an empty tool tip.
    auto label = [](const QString& text, int width, const QString& tip = {}) -> Build {
        return [=](QWidget* parent) {
            auto* l = new QLabel(text, parent);
            l->setObjectName(QStringLiteral("Probe"));
            l->setToolTip(tip);
            l->setGeometry(0, 0, width, 30);
        };
    };
    // Builds a line edit named Probe. A maxLength of 0 leaves Qt's default maximum length as it
    // is.
    auto edit = [](int maxLength, int width) -> Build {
        return [=](QWidget* parent) {
            auto* e = new QLineEdit(parent);
            e->setObjectName(QStringLiteral("Probe"));
            if (maxLength)
                e->setMaxLength(maxLength);
            e->setGeometry(0, 0, width, 30);
        };
    };
    QTest::addRow("label that fits") << label("Name", 200) << QString();
    QTest::addRow("clipped label") << label("Alice Martin of Springfield", 30)
                                   << "Probe (QLabel): label text \"Alice Martin of Springfield\"";
    // The text ends in an ellipsis and the tip holds the full text, so it counts as elided on
    // purpose and nothing is reported.
    QTest::addRow("elided label with the whole text as tip")
        << label(QStringLiteral("Alice\u2026"), 40, "Alice Martin") << QString();
    // The same elided text without a tip is reported. The expected finding is only a prefix,
    // because the test compares with startsWith.
    QTest::addRow("elided label without a tip")
        << label(QStringLiteral("Alice Martin of Springfield\u2026"), 40)
        << "Probe (QLabel): label text";
    QTest::addRow("clipped button") << Build([](QWidget* parent) {
        auto* b = new QPushButton(QStringLiteral("Rental Loan Manager"), parent);
        b->setObjectName(QStringLiteral("Probe"));
        b->setGeometry(0, 0, 50, 30);
    }) << "Probe (QPushButton): button text \"Rental Loan Manager\"";
    // An icon-only tool button does not draw its text, so a long text in a 24-pixel button is not
    // a finding.
    QTest::addRow("icon-only tool button with a long hint") << Build([](QWidget* parent) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QStringLiteral("Probe"));
        b->setText(QStringLiteral("Copy as HTML to clipboard"));
        QPixmap icon(16, 16);
        icon.fill(Qt::darkGreen);
        b->setIcon(QIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setGeometry(0, 0, 24, 24);
    }) << QString();
    // No maximum length is set, and the expected finding names 10 characters for this 28-pixel
    // field.
    QTest::addRow("line edit of ten characters")
        << edit(0, 28) << "Probe (QLineEdit): line edit holding 10 characters";
    // A field that holds at most two characters fits in 40 pixels, so nothing is reported.
    QTest::addRow("two-character field in a small box") << edit(2, 40) << QString();
    QTest::addRow("wide line edit") << edit(0, 200) << QString();
    // The probe spans x 80 to 140 inside a 100-pixel-wide parent. That overhang is the fault, and
    // the path names both widgets.
    QTest::addRow("child outside its parent") << Build([](QWidget* parent) {
        auto* inner = new QWidget(parent);
        inner->setObjectName(QStringLiteral("Inner"));
        inner->setGeometry(0, 0, 100, 100);
        auto* w = new QWidget(inner);
        w->setObjectName(QStringLiteral("Probe"));
        w->setGeometry(80, 10, 60, 20);
    }) << "Inner/Probe (QWidget): reaches outside its parent";
    // The content needs at least 500 pixels but the area is only 200 wide, so it scrolls
    // horizontally.
    QTest::addRow("panel scrolling sideways") << Build([](QWidget* parent) {
        auto* area = new QScrollArea(parent);
        area->setObjectName(QStringLiteral("Probe"));
        auto* inner = new QWidget;
        inner->setMinimumSize(500, 50);
        area->setWidget(inner);
        area->setGeometry(0, 0, 200, 150);
    }) << "Probe (QScrollArea): scrolls sideways";
    // The object name goes on the header, not on the view, so the finding names the header. Its
    // one section is cut to 40 pixels with no tool tip.
    QTest::addRow("clipped header without a tip") << Build([](QWidget* parent) {
        auto* model = new QStandardItemModel(1, 1, parent);
        model->setHorizontalHeaderLabels({QStringLiteral("Email Address of the account")});
        auto* view = new QTableView(parent);
        view->setModel(model);
        view->horizontalHeader()->setObjectName(QStringLiteral("Probe"));
        view->horizontalHeader()->resizeSection(0, 40);
        view->setGeometry(0, 0, 300, 150);
    }) << "Probe (QHeaderView): header \"Email Address of the account\"";
    // Five actions, two with long captions, in a 120-pixel bar cannot all show.
    QTest::addRow("tool bar too narrow for its buttons") << Build([](QWidget* parent) {
        auto* bar = new QToolBar(parent);
        bar->setObjectName(QStringLiteral("Probe"));
        for (const char* caption : {"New", "Open", "Save", "Find and replace", "Export to HTML"})
            bar->addAction(QString::fromLatin1(caption));
        bar->setGeometry(0, 0, 120, 30);
    }) << "Probe (QToolBar): tool bar hides";
    // autoFillBackground makes the label paint its pale yellow Window colour, so white text really
    // is drawn on it.
    QTest::addRow("white on pale yellow") << Build([](QWidget* parent) {
        auto* l = new QLabel(QStringLiteral("Income"), parent);
        l->setObjectName(QStringLiteral("Probe"));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xCC));
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->setGeometry(0, 0, 200, 30);
    }) << "Probe (QLabel): label draws #ffffff on #ffffcc";
    // The label's own background is transparent and the colour is carried by a property on the
    // parent card. The expected empty finding means white on that dark card must pass.
    QTest::addRow("white text on a picture that says it is dark") << Build([](QWidget* parent) {
        auto* card = new QWidget(parent);
        card->setProperty("backgroundColour", QColor(0x1B, 0x2A, 0x4A));
        card->setGeometry(0, 0, 250, 150);
        auto* l = new QLabel(QStringLiteral("4111 1111 1111 1111"), card);
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        l->setGeometry(10, 10, 200, 30);
    }) << QString();
    // Only cell 1,1 has both text and a colour pair. Cell 0,1 has colours but no text, and cell
    // 0,0 has only a foreground, so neither is expected to be reported.
    QTest::addRow("cell colours from the model") << Build([](QWidget* parent) {
        auto* model = new QStandardItemModel(2, 2, parent);
        model->setData(model->index(1, 1), QStringLiteral("Wages"));
        model->setData(model->index(1, 1), QColor(Qt::white), Qt::ForegroundRole);
        // A colour pair without text draws nothing to read.
        model->setData(model->index(0, 1), QColor(Qt::white), Qt::ForegroundRole);
        model->setData(model->index(0, 1), QColor(Qt::white), Qt::BackgroundRole);
        model->setData(model->index(1, 1), QColor(0xDD, 0xEE, 0xFF), Qt::BackgroundRole);
        model->setData(model->index(0, 0), QColor(Qt::black), Qt::ForegroundRole);
        auto* view = new QTableView(parent);
        view->setObjectName(QStringLiteral("Probe"));
        view->setModel(model);
        view->setGeometry(0, 0, 300, 150);
    }) << "Probe (QTableView): cell 1,1 \"Wages\" draws #ffffff on #ddeeff";
}

void LayoutAuditTest::findsEachKindOfFault() {
    QFETCH(std::function<void(QWidget*)>, build);
    QFETCH(QString, finding);
    // The name "Window" prefixes every path, and the fixed palette gives the colour checks the
    // same base on any desktop.
    QWidget window;
    window.setObjectName(QStringLiteral("Window"));
    window.setPalette(gui::formStylePalette(QStringLiteral("tsOffice2003Blue")));
    window.resize(300, 200);
    build(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    test::LayoutAudit audit;
    audit.check(&window);
    const QStringList found = audit.findings();
    if (finding.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        return;
    }
    // Exactly one finding is allowed, and it only has to begin with the window path plus the row's
    // expected text.
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.first().startsWith(QStringLiteral("Window/") + finding),
             qPrintable(found.first()));
}

// Builds the rows as the shell, then each module page, then each secondary window, crossed with
// every form style. A row is named like "Contacts/tsTerminal", and this name is what a data-row
// argument selects.
void LayoutAuditTest::auditWindow_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    const QStringList pages = filterFromEnvironment("NORVANE_AUDIT_PAGES");
    const QStringList styles = filterFromEnvironment("NORVANE_AUDIT_STYLES");
    QVector<QPair<Kind, QString>> rows{{Kind::Shell, QString::fromLatin1(kShellRow)}};
    for (const app::ModulePageEntry& page : app::modulePages())
        rows.append({Kind::Page, QString::fromLatin1(page.objectName)});
    for (const app::SecondaryWindowEntry& window : app::secondaryWindows())
        rows.append({Kind::Window, QString::fromLatin1(window.objectName)});
    for (const auto& [kind, name] : rows) {
        if (!wanted(pages, name))
            continue;
        for (const gui::FormStyleColours& style : gui::formStyles())
            if (wanted(styles, QString::fromLatin1(style.name)))
                QTest::addRow("%s/%s", qPrintable(name), style.name)
                    << kind << name << QString::fromLatin1(style.name);
    }
}

QWidget* LayoutAuditTest::showRow(Kind kind, const QString& name, QStringList* skipped) {
    app::MainWindow* window = m_organizer->window();
    switch (kind) {
    case Kind::Page:
        // After showPage the stack's current widget is the page, and that is returned as the root.
        window->showPage(name);
        return window->pages()->currentWidget();
    case Kind::Window: {
        QWidget* secondary = m_organizer->shell().secondaryWindow(name);
        // A secondary window must be shown to be audited. auditWindow hides it again after its
        // row.
        secondary->show();
        return secondary;
    }
    case Kind::Shell:
        *skipped << window->pages()->objectName();
        return window;
    }
    // This is reached only for a Kind value the switch does not list. The caller's QVERIFY(root)
    // then fails the row.
    return nullptr;
}

void LayoutAuditTest::auditWindow() {
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, style);
    // The style is applied before the widget is shown, so the audit sees the page in that style.
    m_organizer->shell().setFormStyle(style);
    QStringList skipped;
    QWidget* root = showRow(kind, name, &skipped);
    QVERIFY(root);
    // For the shell row this comparison always holds. For pages and windows it confirms that the
    // widget brought up carries the row's name.
    QCOMPARE(root->objectName(), name == QLatin1String(kShellRow) ? root->objectName() : name);
    test::LayoutAudit audit;
    // The page stack is left out of the shell row because every page has a row of its own.
    if (kind == Kind::Shell)
        audit.skip(m_organizer->window()->pages());
    // check runs in every state visitStates brings up, and findings gather across them without
    // duplicates.
    audit.visitStates(root, [&] { audit.check(root); });
    // Hiding the secondary window keeps it from lingering into the next rows.
    if (kind == Kind::Window)
        root->hide();
    // One line per finding, so a long list is not cut short and can be searched.
    const QStringList found = audit.findings();
    // Each finding is printed with its row and style first, so output from many rows can be
    // filtered.
    for (const QString& finding : found)
        std::printf("    %s/%s: %s\n", qPrintable(name), qPrintable(style), qPrintable(finding));
    std::fflush(stdout);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 finding(s) on %2 in %3 (listed above)")
                                             .arg(found.size())
                                             .arg(name, style)));
}

QTEST_MAIN(LayoutAuditTest)
#include "layout_audit_test.moc"
