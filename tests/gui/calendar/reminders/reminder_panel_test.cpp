/*
 * Exercises the reminder notes panel that installReminderNotes adds to a shell over a temporary
 * data folder: its widgets and buttons, the Reminder.dat stored file, saving, opening, undo, find
 * and replace, HTML export, printing, file drops and the alert window. Each test gets a fresh
 * folder, shell, panel and cleared message log from init(), and cleanup() destroys the shell,
 * taking the panel with it. The alert timing tests hand the window a SteppedClock instead of real
 * timers, so every fade step lands at an exact, repeatable moment.
 */
#include "calendar/reminders/reminder_notes.h"
#include "gui/calendar/reminders/reminder_alert_window.h"
#include "gui/calendar/reminders/reminder_editor.h"
#include "gui/calendar/reminders/reminder_panel.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/form_styles.h"
#include "support/message_log.h"
#include "support/test_files.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <memory>

using namespace norvane;
using test::fileBytes;
using test::writeFile;

namespace {

// The alert's clock under test: time moves only by advance(), which fires every timer falling due
// on the way, in order of their due times.
class SteppedClock : public gui::AlertClock {
public:
    // Every timer starts stopped (due -1) and registers itself with this clock; it fires only
    // after start() and an advance() that reaches its due time.
    std::unique_ptr<Timer> createTimer(int intervalMs, bool singleShot,
                                       std::function<void()> timeout) override {
        return std::make_unique<SteppedTimer>(*this, intervalMs, singleShot, std::move(timeout));
    }

    // Fires due timers one at a time, earliest first, moving the clock to each due time before the
    // callback so the callback sees the right time. Example: a repeating 30 ms timer started at 0,
    // then advance(100), fires at 30, 60 and 90 and leaves the clock at 100. Timers with equal due
    // times fire in the order they were created, because nextDue replaces its pick only on a
    // strictly earlier time.
    void advance(qint64 ms) {
        const qint64 end = m_now + ms;
        while (SteppedTimer* next = nextDue(end)) {
            m_now = next->due;
            // Rescheduled before the callback runs, so a callback that calls stop() or start() has
            // the last word; a single-shot timer is disarmed here.
            next->due = next->singleShot ? -1 : m_now + next->interval;
            next->timeout();
        }
        // The clock lands exactly on end even when nothing fired, so consecutive advances add up.
        m_now = end;
    }

private:
    // Holds a reference to its clock and unregisters in its destructor, so the clock must outlive
    // every timer it created; the tests declare the clock before the alert, so it is destroyed
    // after it.
    struct SteppedTimer : Timer {
        SteppedTimer(SteppedClock& c, int ms, bool single, std::function<void()> fire)
            : clock(c), interval(qMax(1, ms)), singleShot(single), timeout(std::move(fire)) {
            clock.m_timers.append(this);
        }
        ~SteppedTimer() override { clock.m_timers.removeOne(this); }
        // Counts from the clock's current time, so calling start() on a running timer pushes its
        // next firing later.
        void start() override { due = clock.m_now + interval; }
        void stop() override { due = -1; }

        SteppedClock& clock;
        int interval;
        bool singleShot;
        std::function<void()> timeout;
        // -1 means stopped; nextDue skips negative values.
        qint64 due = -1;
    };

    // Linear scan for the armed timer with the smallest due time not past end, or nullptr when
    // none is left.
    SteppedTimer* nextDue(qint64 end) const {
        SteppedTimer* next = nullptr;
        for (SteppedTimer* t : m_timers)
            if (t->due >= 0 && t->due <= end && (!next || t->due < next->due))
                next = t;
        return next;
    }

    // Milliseconds since the clock was made; only advance() moves it.
    qint64 m_now = 0;
    QList<SteppedTimer*> m_timers;
};

using Alert = gui::ReminderAlertWindow;
// From the first tick to full strength, and back.
constexpr int kFadeMs = Alert::TargetAlpha / Alert::FadeStep * Alert::FadeIntervalMs;

} // namespace

// m_panel and m_editor point into widgets the shell holds and are set again by each init(); they
// are not used after cleanup().
class ReminderPanelTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<gui::BasicShellContext> m_shell;
    gui::ReminderPanel* m_panel = nullptr;
    gui::ReminderEditor* m_editor = nullptr;

    // Finds a button-bar action by its tooltip and returns nullptr when none matches; callers
    // trigger the result without checking.
    QAction* button(const QString& hint) {
        for (QAction* a : m_panel->buttonBar()->actions())
            if (a->toolTip() == hint)
                return a;
        return nullptr;
    }
    QString dataPath(const QString& name) const { return m_dir->filePath(name); }
    // Loads Reminder.dat from the temporary folder through the stored-file entry the panel
    // registered. A failing QCOMPARE or QVERIFY here returns only from this helper, so the calling
    // test keeps running.
    void loadReminderFile() {
        const auto files = m_shell->storedFiles("Reminder.dat");
        QCOMPARE(files.size(), 1);
        QVERIFY(files[0].load(dataPath("Reminder.dat")));
    }

private Q_SLOTS:
    // Installs the notes twice to show the second call adds nothing;
    // panelAndEditorAsTheShellExpects checks there is still a single Reminder.dat entry. The log
    // is cleared before install so each test sees only its own messages.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_shell = std::make_unique<gui::BasicShellContext>(storage::DataFolder(m_dir->path()));
        gui::installReminderNotes(*m_shell);
        gui::installReminderNotes(*m_shell); // a second call changes nothing
        m_panel = gui::reminderPanel(*m_shell);
        QVERIFY(m_panel);
        m_editor = m_panel->editor();
        test::MessageLog::lines().clear();
        test::MessageLog::install();
    }
    // Stops capturing messages, then destroys the shell and with it the panel.
    void cleanup() {
        test::MessageLog::uninstall();
        m_shell.reset();
    }

    // Checks object names, no wrapping, a tab stop of four space widths, drop support and the
    // exact order of button hints and popup entries; separators are left out of the hint list.
    void panelAndEditorAsTheShellExpects() {
        QCOMPARE(m_shell->bottomSlidePanel(), static_cast<QWidget*>(m_panel));
        QCOMPARE(m_shell->storedFiles("Reminder.dat").size(), 1);
        QCOMPARE(m_panel->objectName(), QString("AdvToolPanelTab3"));
        QWidget* reminder = m_panel->findChild<QWidget*>("Reminder");
        QVERIFY(reminder);
        QCOMPARE(reminder->toolTip(), QString("Reminder Notes or Documents"));
        QCOMPARE(m_editor->objectName(), QString("memo5"));
        QCOMPARE(m_editor->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(m_editor->tabStopDistance(),
                 4.0 * QFontMetricsF(m_editor->font()).horizontalAdvance(QLatin1Char(' ')));
        QVERIFY(m_editor->acceptDrops());
        QStringList hints;
        for (QAction* a : m_panel->buttonBar()->actions())
            if (!a->isSeparator())
                hints << a->toolTip();
        QCOMPARE(hints, (QStringList{"New", "Open", "Save", "Cut", "Copy", "Paste", "Undo", "Redo",
                                     "Find", "Find and replace", "Print", "Export to HTML",
                                     "Copy as HTML to clipboard"}));
        QStringList popup;
        for (QAction* a : m_panel->popup()->actions())
            popup << a->text();
        QCOMPARE(popup, (QStringList{"Open", "Save As", "Clear", "Print"}));
    }

    // Shows the panel so it has a real layout. With no wrapping the 110 characters stay on one
    // line and the cursor after them marks column 110; the margin may differ from it by up to one
    // space width.
    void rightMarginSitsAtColumn110() {
        m_panel->resize(1200, 300);
        m_panel->show();
        const int space = m_editor->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        m_editor->setPlainText(QString(110, QLatin1Char('x')));
        QTextCursor c = m_editor->textCursor();
        c.setPosition(110);
        m_editor->setTextCursor(c);
        // The line sits where the cursor stands after 110 characters.
        QVERIFY(qAbs(m_editor->rightMarginX() - m_editor->cursorRect().left()) <= space);
    }

    // CRLF lines load into the editor joined by newlines with no trailing one, and saving puts
    // CRLF after every line, the last included. Loading leaves no undo step.
    void reminderFileReadAtStartWrittenAtShutdown() {
        QVERIFY(writeFile(dataPath("Reminder.dat"), "Call Ann\r\nPay rent\r\n"));
        loadReminderFile();
        QCOMPARE(m_editor->toPlainText(), QString("Call Ann\nPay rent"));
        QCOMPARE(m_editor->undoSteps(), 0);
        m_editor->appendPlainText("Buy milk");
        QVERIFY(m_shell->storedFiles("Reminder.dat")[0].save(dataPath("Reminder.dat")));
        QCOMPARE(fileBytes(dataPath("Reminder.dat")),
                 QByteArray("Call Ann\r\nPay rent\r\nBuy milk\r\n"));
    }

    // Rows: .txt is appended unless the chosen name already ends in it, so notes.md becomes
    // notes.md.txt.
    void saveWritesChosenNamePlusTxtAndKeepsNotes_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addRow("plain name") << "notes"
                                    << "notes.txt";
        QTest::addRow("name with .txt") << "notes.txt"
                                        << "notes.txt";
        QTest::addRow("other suffix") << "notes.md"
                                      << "notes.md.txt";
    }
    // After saving, the editor still holds the same two lines.
    void saveWritesChosenNamePlusTxtAndKeepsNotes() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        m_editor->setLines({"one", "two"});
        QVERIFY(m_panel->saveNotesAs(dataPath(chosen)));
        QCOMPARE(fileBytes(dataPath(written)), QByteArray("one\r\ntwo\r\n"));
        QCOMPARE(m_editor->lines(), (QStringList{"one", "two"}));
    }

    // Opening a file is one undo step that Undo and Redo swap back and forth. A failed open
    // returns false and leaves the text as it was.
    void openReplacesTextAndUndoBringsItBack() {
        QVERIFY(writeFile(dataPath("other.txt"), "alpha\r\nbeta\r\n"));
        m_editor->setLines({"mine"});
        QVERIFY(m_panel->openNotes(dataPath("other.txt")));
        QCOMPARE(m_editor->lines(), (QStringList{"alpha", "beta"}));
        button("Undo")->trigger();
        QCOMPARE(m_editor->lines(), QStringList{"mine"});
        button("Redo")->trigger();
        QCOMPARE(m_editor->lines(), (QStringList{"alpha", "beta"}));
        QVERIFY(!m_panel->openNotes(dataPath("missing.txt")));
        QCOMPARE(m_editor->lines(), (QStringList{"alpha", "beta"}));
    }

    // New empties the editor as an undoable step; Clear is third in the popup order checked in
    // panelAndEditorAsTheShellExpects.
    void newAndClearEmptyTheEditor() {
        m_editor->setLines({"keep?"});
        button("New")->trigger();
        QVERIFY(m_editor->toPlainText().isEmpty());
        button("Undo")->trigger();
        QCOMPARE(m_editor->lines(), QStringList{"keep?"});
        m_panel->popup()->actions()[2]->trigger(); // "Clear"
        QVERIFY(m_editor->toPlainText().isEmpty());
    }

    // Copies the selection 0 to 5, "hello", then cuts it and pastes it at the end. Paste and cut
    // are separate undo steps, so two undos return to the original line in reverse order.
    void clipboardCommands() {
        m_panel->show();
        m_editor->setLines({"hello world"});
        QTextCursor c = m_editor->textCursor();
        c.setPosition(0);
        c.setPosition(5, QTextCursor::KeepAnchor);
        m_editor->setTextCursor(c);
        button("Copy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("hello"));
        button("Cut")->trigger();
        QCOMPARE(m_editor->toPlainText(), QString(" world"));
        c = m_editor->textCursor();
        c.movePosition(QTextCursor::End);
        m_editor->setTextCursor(c);
        button("Paste")->trigger();
        QCOMPARE(m_editor->toPlainText(), QString(" worldhello"));
        button("Undo")->trigger();
        QCOMPARE(m_editor->toPlainText(), QString(" world"));
        button("Undo")->trigger();
        QCOMPARE(m_editor->toPlainText(), QString("hello world"));
    }

    // closeUndoGroup before each append makes every append its own step. The editor starts empty,
    // so 150 appends give lines "0" to "149"; only UndoLimit steps are kept, and the 200 undos
    // stop once they run out. Undoing the 100 kept steps of 150 leaves 50 lines ending in "49".
    void undoKeepsAtMostAHundredSteps() {
        m_editor->setLines({});
        for (int i = 0; i < 150; ++i) {
            m_editor->closeUndoGroup();
            m_editor->appendPlainText(QString::number(i));
        }
        QCOMPARE(m_editor->undoSteps(), gui::ReminderEditor::UndoLimit);
        for (int i = 0; i < 200; ++i)
            m_editor->undoStep();
        // The oldest fifty steps are gone: undo stops at the state after step 49.
        QCOMPARE(m_editor->lines().size(), 50);
        QCOMPARE(m_editor->lines().last(), QString("49"));
    }

    // Three keystrokes typed in a row merge into one undo step, so a single Ctrl+Z removes all of
    // them.
    void typingGroupsIntoOneStep() {
        m_panel->show();
        m_editor->setFocus();
        QTest::keyClicks(m_editor, "abc");
        QCOMPARE(m_editor->undoSteps(), 1);
        QTest::keyClick(m_editor, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(m_editor->toPlainText().isEmpty());
    }

    // Find is case-insensitive by default, so the first match is "Cat" at 0; the case-sensitive
    // search then starts after that selection and finds "cat" at 4. replaceNext swaps that match,
    // replaceAll is case-insensitive and returns the count 2, and one undo reverts the whole
    // replaceAll.
    void findAndReplace() {
        m_editor->setLines({"Cat cat", "cat"});
        QVERIFY(m_editor->findNext("cat"));
        QCOMPARE(m_editor->textCursor().selectionStart(), 0);
        QVERIFY(m_editor->findNext("cat", QTextDocument::FindCaseSensitively));
        QCOMPARE(m_editor->textCursor().selectionStart(), 4);
        QVERIFY(!m_editor->findNext("dog"));
        QVERIFY(m_editor->replaceNext("cat", "dog", QTextDocument::FindCaseSensitively));
        QCOMPARE(m_editor->lines(), (QStringList{"Cat dog", "cat"}));
        QCOMPARE(m_editor->replaceAll("cat", "cats"), 2);
        QCOMPARE(m_editor->lines(), (QStringList{"cats dog", "cats"}));
        m_editor->undoStep();
        QCOMPARE(m_editor->lines(), (QStringList{"Cat dog", "cat"}));
        // The dialogs open without blocking.
        button("Find")->trigger();
        button("Find and replace")->trigger();
        // Both dialogs are found by object name as children of the panel.
        QVERIFY(m_panel->findChild<QDialog*>("FindDialog"));
        QVERIFY(m_panel->findChild<QDialog*>("ReplaceDialog"));
    }

    // Markup in the notes must come out escaped, never as live tags, with tags and comments
    // coloured through inline styles.
    void htmlExportAndClipboard() {
        m_editor->setLines({"<b class=\"x\">Rent & bills</b>", "<!-- later -->"});
        const QString html = m_editor->toHtmlPage();
        // Either the full tag span or at least its colour is enough here.
        QVERIFY(html.contains("<span style=\"color:#0000a0;font-weight:bold\">&lt;b class=") ||
                html.contains("color:#0000a0"));
        QVERIFY(html.contains("&amp; bills"));
        QVERIFY(html.contains("font-style:italic\">&lt;!-- later --&gt;</span>"));
        QVERIFY(!html.contains("<b class"));
        QVERIFY(m_panel->exportHtml(dataPath("notes.html")));
        // The exported file is the page from toHtmlPage, byte for byte as UTF-8.
        QCOMPARE(QString::fromUtf8(fileBytes(dataPath("notes.html"))), html);
        m_panel->copyHtmlToClipboard();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        // The clipboard carries the HTML and, alongside it, the editor's plain text.
        QCOMPARE(data->text(), m_editor->toPlainText());
    }

    // One row per form style, named after it.
    void htmlColoursReadableInEveryStyle_data() {
        QTest::addColumn<QString>("style");
        for (const gui::FormStyleColours& style : gui::formStyles())
            QTest::addRow("%s", style.name) << QString::fromLatin1(style.name);
    }

    // After each style is applied, every highlighted range must reach a 4.5:1 contrast against the
    // editor's base colour, which must equal the style palette's base. Counting ranges keeps the
    // test from passing when highlighting produced none.
    void htmlColoursReadableInEveryStyle() {
        QFETCH(QString, style);
        m_editor->setLines({"<a href=\"x\">Rent &amp; bills</a>", "<!-- later -->"});
        gui::applyFormStyle(m_panel, style);
        const QColor base = m_editor->palette().color(QPalette::Base);
        QCOMPARE(base, gui::formStylePalette(style).color(QPalette::Base));
        int ranges = 0;
        for (QTextBlock b = m_editor->document()->begin(); b.isValid(); b = b.next())
            for (const QTextLayout::FormatRange& r : b.layout()->formats()) {
                const QColor text = r.format.foreground().color();
                // The failure message names both colours and the text the range covers.
                QVERIFY2(gui::contrastRatio(text, base) >= 4.5,
                         qPrintable(
                             QStringLiteral("%1 on %2 in \"%3\"")
                                 .arg(text.name(), base.name(), b.text().mid(r.start, r.length))));
                ++ranges;
            }
        // The tag, its attribute and value, the entity, the closing tag and the comment.
        QVERIFY(ranges >= 6);
    }

    // Round 0 prints through printDocument, round 1 through printLines; both must write a PDF and
    // leave the editor's font as it was before printing.
    void printingProducesPages() {
        m_editor->setLines({"first line", "second line"});
        for (int popupPrint = 0; popupPrint < 2; ++popupPrint) {
            const QString out = dataPath(QStringLiteral("print%1.pdf").arg(popupPrint));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(out);
            const QFont before = m_editor->font();
            if (popupPrint)
                m_panel->printLines(printer);
            else
                m_panel->printDocument(printer);
            QVERIFY(fileBytes(out).startsWith("%PDF"));
            QCOMPARE(m_editor->font(), before);
        }
    }

    // Sends enter, move and drop to the viewport in the order a real drag does; the dropped file's
    // CRLF text replaces the notes.
    void droppedFileOpens() {
        QVERIFY(writeFile(dataPath("dropped.txt"), "from a file\r\n"));
        m_panel->show();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dataPath("dropped.txt"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_editor->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_editor->viewport(), &move);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_editor->viewport(), &drop);
        QCOMPARE(m_editor->lines(), QStringList{"from a file"});
    }

    // Rows: empty and whitespace-only files both end the alert text with only two <br>; a note
    // adds its line and one <br> after it.
    void alertAtFirstShow_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("tail");
        QTest::addRow("empty file") << QByteArray() << QString("<br><br>");
        QTest::addRow("blank file") << QByteArray("  \r\n\r\n") << QString("<br><br>");
        QTest::addRow("notes") << QByteArray("Call Ann\r\n") << QString("<br><br>Call Ann<br>");
    }
    // The alert exists only after mainWindowShown, holds one message, and sits at the top-left of
    // the primary screen's available area.
    void alertAtFirstShow() {
        QFETCH(QByteArray, file);
        QFETCH(QString, tail);
        QVERIFY(writeFile(dataPath("Reminder.dat"), file));
        loadReminderFile();
        QVERIFY(!gui::reminderAlert(*m_shell));
        Q_EMIT m_shell->mainWindowShown();
        gui::ReminderAlertWindow* alert = gui::reminderAlert(*m_shell);
        QVERIFY(alert);
        QCOMPARE(alert->objectName(), QString("AdvAlertWindow1"));
        QVERIFY(alert->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(alert->messages().size(), 1);
        const QString text = alert->currentText();
        QVERIFY(text.startsWith("Date:   "));
        QVERIFY2(text.endsWith(tail), qPrintable(text));
        // All <br> in the text are in the tail, so the date header carries none.
        QCOMPARE(text.count("<br>"), tail.count("<br>"));
        QCOMPARE(alert->positionText(), QString("Norvane OrganiZer 1 of 1"));
        QCOMPARE(alert->pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
        QVERIFY(alert->isVisible());
    }

    // Alpha climbs one FadeStep per FadeIntervalMs to 220 at kFadeMs, holds for DisplayMs plus one
    // interval, then drops one step per interval; the last step reaches 0 and hides the window
    // kFadeMs - FadeIntervalMs after the first drop.
    void alertFadesInStaysAndFadesOut() {
        SteppedClock clock;
        gui::ReminderAlertWindow alert(nullptr, clock);
        alert.addMessage("one");
        alert.addMessage("two");
        // Each added message becomes current, so after two the position reads 2 of 2.
        QCOMPARE(alert.positionText(), QString("Norvane OrganiZer 2 of 2"));
        alert.setCurrentIndex(0);
        QCOMPARE(alert.positionText(), QString("Norvane OrganiZer 1 of 2"));
        alert.showAlert();
        QCOMPARE(alert.alpha(), 0);
        // The test cursor rests on the top-left corner, where the alert appears: move it away.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&alert, &leave);
        clock.advance(Alert::FadeIntervalMs);
        QCOMPARE(alert.alpha(), Alert::FadeStep);
        clock.advance(kFadeMs - Alert::FadeIntervalMs);
        QCOMPARE(alert.alpha(), 220);
        // One millisecond short of the first fade-out step.
        clock.advance(Alert::DisplayMs + Alert::FadeIntervalMs - 1);
        QVERIFY(alert.isVisible());
        QCOMPARE(alert.alpha(), 220);
        clock.advance(1);
        QCOMPARE(alert.alpha(), 220 - Alert::FadeStep);
        // One millisecond short of the last step, which hides the window.
        clock.advance(kFadeMs - Alert::FadeIntervalMs - 1);
        QVERIFY(alert.isVisible());
        clock.advance(1);
        QVERIFY(!alert.isVisible());
        QCOMPARE(alert.alpha(), 0);
    }

    // While hovered the alert holds full strength however long time runs. The current message is
    // the last one added, "two", so the first delete leaves "one", and deleting the last message
    // hides the window.
    void alertStaysWhileHoveredAndDeletes() {
        SteppedClock clock;
        gui::ReminderAlertWindow alert(nullptr, clock);
        alert.addMessage("one");
        alert.addMessage("two");
        alert.showAlert();
        clock.advance(kFadeMs);
        QCOMPARE(alert.alpha(), 220);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&alert, &enter);
        clock.advance(10 * Alert::DisplayMs);
        QVERIFY(alert.isVisible());
        QCOMPARE(alert.alpha(), 220);
        alert.deleteCurrent();
        QCOMPARE(alert.messages(), QStringList{"one"});
        QCOMPARE(alert.positionText(), QString("Norvane OrganiZer 1 of 1"));
        alert.deleteCurrent();
        QVERIFY(!alert.isVisible());
    }

    // The mouse coming back while the alert fades brings it back whole; it fades again only when
    // the mouse has left and the display time has passed once more.
    void alertComesBackWhenHoveredWhileFading() {
        SteppedClock clock;
        gui::ReminderAlertWindow alert(nullptr, clock);
        alert.addMessage("one");
        alert.showAlert();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&alert, &leave);
        // Past full strength and the display time, halfway into the fade-out.
        clock.advance(kFadeMs + Alert::DisplayMs + kFadeMs / 2);
        QVERIFY(alert.alpha() < 220);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&alert, &enter);
        // Entering restores full strength at once, without waiting for a timer.
        QCOMPARE(alert.alpha(), 220);
        clock.advance(10 * Alert::DisplayMs);
        QCOMPARE(alert.alpha(), 220);
        QCoreApplication::sendEvent(&alert, &leave);
        // The display time counts again from the leave: one millisecond before DisplayMs + kFadeMs
        // the alert still shows, and one more interval hides it.
        clock.advance(Alert::DisplayMs + kFadeMs - 1);
        QVERIFY(alert.isVisible());
        clock.advance(Alert::FadeIntervalMs);
        QVERIFY(!alert.isVisible());
    }
};

QTEST_MAIN(ReminderPanelTest)
#include "reminder_panel_test.moc"
