// What the shell context offers the pages: services between modules, floating panels that
// another module may close, and the shell's own controls asked for by name of purpose.
#include "gui/shell/basic_shell_context.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace norvane;
using gui::BasicShellContext;

namespace {

// Two empty QObject types whose only job is to be distinct keys for the type-based service lookup.
class NotesService : public QObject {};
class StoreService : public QObject {};

} // namespace

class ShellContextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The test keeps ownership of both services: notes is deleted by hand and store lives on the
    // stack. The context is expected to notice the deletion, not to keep returning the old
    // pointer.
    void servicesAreFoundByTypeAndForgottenWhenGone() {
        BasicShellContext shell{storage::DataFolder(QDir::tempPath())};
        // Before anything is provided, the lookup returns null rather than failing.
        QVERIFY(!shell.service<NotesService>());
        auto* notes = new NotesService;
        StoreService store;
        shell.provide(notes);
        shell.provide(&store);
        QCOMPARE(shell.service<NotesService>(), notes);
        QCOMPARE(shell.service<StoreService>(), &store);
        // Only notes is destroyed, so its lookup must turn null while the store entry stays
        // untouched.
        delete notes;
        QVERIFY(!shell.service<NotesService>());
        QCOMPARE(shell.service<StoreService>(), &store);
    }

    // Both panels are children of host, so showing host makes them visible and the later checks
    // measure hiding alone.
    void hidingAFloatingPanelLeavesTheOthers() {
        BasicShellContext shell{storage::DataFolder(QDir::tempPath())};
        QWidget host;
        auto* vault = new QWidget(&host);
        auto* cards = new QWidget(&host);
        shell.addFloatingPanel(gui::FloatingPanel::VaultPassword, vault);
        shell.addFloatingPanel(gui::FloatingPanel::CreditCardPassword, cards);
        host.show();
        shell.hideFloatingPanel(gui::FloatingPanel::VaultPassword);
        QVERIFY(!vault->isVisible());
        QVERIFY(cards->isVisible());
        // A panel that is gone is simply not there to hide.
        delete cards;
        // Hiding a panel that was already deleted must not fail, and its lookup then yields null.
        shell.hideFloatingPanel(gui::FloatingPanel::CreditCardPassword);
        QVERIFY(!shell.floatingPanel(gui::FloatingPanel::CreditCardPassword));
    }

    void navigationPanelsByName() {
        BasicShellContext shell{storage::DataFolder(QDir::tempPath())};
        // Counts navigationPanelSet emissions, so a set call that is ignored shows up as a missing
        // count.
        QSignalSpy set(&shell, &BasicShellContext::navigationPanelSet);
        auto content = std::make_unique<QWidget>();
        shell.setNavigationPanel(gui::NavigationPanel::BookCollection, content.get());
        QCOMPARE(shell.navigationPanel(gui::NavigationPanel::BookCollection), content.get());
        QVERIFY(!shell.navigationPanel(gui::NavigationPanel::Calendar));
        // None names no panel, so it has nothing to return.
        QVERIFY(!shell.navigationPanel(gui::NavigationPanel::None));
        // A set under None is expected to be dropped: the spy still counts only the BookCollection
        // set, which makes one.
        shell.setNavigationPanel(gui::NavigationPanel::None, content.get());
        QCOMPARE(set.size(), 1);
        // Destroying the widget must clear the entry without a reset call.
        content.reset();
        QVERIFY(!shell.navigationPanel(gui::NavigationPanel::BookCollection));
    }

    void pagerCaptionAndShellButtons() {
        BasicShellContext shell{storage::DataFolder(QDir::tempPath())};
        QSignalSpy caption(&shell, &BasicShellContext::pagerCaptionChanged);
        QSignalSpy button(&shell, &BasicShellContext::shellButtonEnabledChanged);
        shell.setPagerCaption(QStringLiteral("3 - Total Movies Added"));
        QCOMPARE(shell.pagerCaption(), QStringLiteral("3 - Total Movies Added"));
        QCOMPARE(caption.size(), 1);
        // Shell buttons start disabled until a page enables them.
        QVERIFY(!shell.isShellButtonEnabled(gui::ShellButton::RentalLoanManager));
        shell.setShellButtonEnabled(gui::ShellButton::RentalLoanManager, true);
        QVERIFY(shell.isShellButtonEnabled(gui::ShellButton::RentalLoanManager));
        QCOMPARE(button.size(), 1);
        // button[0][1] is the second argument of the first emission, the new enabled state.
        QCOMPARE(button[0][1].toBool(), true);
    }
};

QTEST_MAIN(ShellContextTest)
#include "shell_context_test.moc"
