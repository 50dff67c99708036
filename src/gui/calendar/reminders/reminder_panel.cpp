/*
 * Assembles the reminder notes panel around a ReminderEditor, with a toolbar and a context menu
 * that open, save, export, print and search the notes, and installs it into a ShellContext.
 * installReminderNotes creates one ReminderNotes object per shell. That object owns the panel and
 * the alert window, hands the panel to the shell's bottom slide panel, and registers the notes
 * file for loading and saving. Each non-blank line also becomes a search record. Each time the
 * main window is shown, the notes text goes to the alert window as a new message.
 */
#include "gui/calendar/reminders/reminder_panel.h"

#include "calendar/reminders/reminder_notes.h"
#include "gui/calendar/reminders/reminder_alert_window.h"
#include "gui/calendar/reminders/reminder_editor.h"
#include "gui/calendar/reminders/reminder_find_dialog.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/message_boxes.h"
#include "search/record_list_search.h"
#include "search/search_engine.h"
#include "storage/data_files.h"
#include "storage/file_text.h"
#include "storage/text_list.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace norvane::gui {

using namespace calendar;

// The outer frame carries the object name and has zero margins; the inner Reminder frame holds the
// caption, the toolbar and the editor.
ReminderPanel::ReminderPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("AdvToolPanelTab3"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Reminder"));
    panel->setToolTip(QStringLiteral("Reminder Notes or Documents"));
    panel->setWindowTitle(QStringLiteral("Reminder Notes/Documents"));
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    auto* caption = new QLabel(QStringLiteral("Reminder Notes/Documents"), panel);
    caption->setObjectName(QStringLiteral("ReminderCaption"));
    caption->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(caption);

    m_editor = new ReminderEditor(panel);
    // Files dropped on the editor that fail to open are reported in an error box owned by this
    // panel.
    connect(m_editor, &ReminderEditor::openFailed, this,
            [this](const QString& message) { showError(this, message); });

    m_bar = new QToolBar(panel);
    m_bar->setObjectName(QStringLiteral("ReminderButtonBar"));
    // Each action is named and given a tooltip from its label. The label also picks the theme
    // icon, and a label missing from the table gets an empty name, so no icon. A shortcut is set
    // only when one is given.
    auto button = [this](const QString& hint, QKeySequence key, auto&& slot) {
        // Theme icons where the desktop has them; the hint shows as text otherwise.
        static const QHash<QString, QString> icons = {{"New", "document-new"},
                                                      {"Open", "document-open"},
                                                      {"Save", "document-save"},
                                                      {"Cut", "edit-cut"},
                                                      {"Copy", "edit-copy"},
                                                      {"Paste", "edit-paste"},
                                                      {"Undo", "edit-undo"},
                                                      {"Redo", "edit-redo"},
                                                      {"Find", "edit-find"},
                                                      {"Find and replace", "edit-find-replace"},
                                                      {"Print", "document-print"},
                                                      {"Export to HTML", "text-html"},
                                                      {"Copy as HTML to clipboard", "edit-copy"}};
        QAction* a = m_bar->addAction(QIcon::fromTheme(icons.value(hint)), hint);
        a->setObjectName(hint);
        a->setToolTip(hint);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    button(QStringLiteral("New"), {}, [this] { newNotes(); });
    button(QStringLiteral("Open"), QKeySequence::Open, [this] { openWithDialog(); });
    button(QStringLiteral("Save"), QKeySequence::Save, [this] { saveWithDialog(); });
    m_bar->addSeparator();
    // Cut and Paste close the typing group so their change does not join earlier typing; Copy
    // changes no text and needs no close.
    button(QStringLiteral("Cut"), {}, [this] {
        m_editor->closeUndoGroup();
        m_editor->cut();
    });
    button(QStringLiteral("Copy"), {}, [this] { m_editor->copy(); });
    button(QStringLiteral("Paste"), {}, [this] {
        m_editor->closeUndoGroup();
        m_editor->paste();
    });
    button(QStringLiteral("Undo"), {}, [this] { m_editor->undoStep(); });
    button(QStringLiteral("Redo"), {}, [this] { m_editor->redoStep(); });
    m_bar->addSeparator();
    button(QStringLiteral("Find"), QKeySequence::Find, [this] { showFind(false); });
    button(QStringLiteral("Find and replace"), QKeySequence::Replace, [this] { showFind(true); });
    m_bar->addSeparator();
    // There are two print paths: the toolbar prints the highlighted document through
    // printDocument, and the context menu prints the plain lines through printLines.
    button(QStringLiteral("Print"), QKeySequence::Print, [this] { printWithSetupDialog(); });
    button(QStringLiteral("Export to HTML"), {}, [this] { exportWithDialog(); });
    button(QStringLiteral("Copy as HTML to clipboard"), {}, [this] { copyHtmlToClipboard(); });
    layout->addWidget(m_bar);
    layout->addWidget(m_editor, 1);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("ReminderPopup"));
    connect(m_popup->addAction(QStringLiteral("Open")), &QAction::triggered, this,
            [this] { openWithDialog(); });
    connect(m_popup->addAction(QStringLiteral("Save As")), &QAction::triggered, this,
            [this] { saveWithDialog(); });
    connect(m_popup->addAction(QStringLiteral("Clear")), &QAction::triggered, this,
            [this] { newNotes(); });
    connect(m_popup->addAction(QStringLiteral("Print")), &QAction::triggered, this,
            [this] { printWithPrintDialog(); });
    // The custom menu replaces the editor's default one, and the click point is mapped to global
    // coordinates for popup.
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->popup(m_editor->mapToGlobal(at)); });
}

// Only a failed result shows an error; success stays silent.
void ReminderPanel::fail(const storage::IoResult& result) {
    if (!result)
        showError(this, result.message);
}

void ReminderPanel::newNotes() {
    // An edit like any other, so "Undo" brings the notes back.
    m_editor->closeUndoGroup();
    m_editor->clear();
    m_editor->closeUndoGroup();
}

storage::IoResult ReminderPanel::openNotes(const QString& path) {
    return m_editor->openFile(path);
}

// The chosen name goes through reminderSaveFileName before the editor's lines are written.
storage::IoResult ReminderPanel::saveNotesAs(const QString& chosenName) {
    return storage::WriteTextList(m_editor->lines(), reminderSaveFileName(chosenName));
}

// The UTF-8 bytes match the charset declared in the page.
storage::IoResult ReminderPanel::exportHtml(const QString& path) {
    return storage::saveFileAtomically(path, m_editor->toHtmlPage().toUtf8());
}

// Both HTML and plain text are offered so each paste target can pick a format; the clipboard takes
// ownership of the data.
void ReminderPanel::copyHtmlToClipboard() {
    auto* data = new QMimeData;
    data->setHtml(m_editor->toHtmlPage());
    data->setText(m_editor->toPlainText());
    QApplication::clipboard()->setMimeData(data);
}

void ReminderPanel::printDocument(QPrinter& printer) {
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // A document with its own page size prints without the page numbers print() adds otherwise.
    std::unique_ptr<QTextDocument> copy(m_editor->document()->clone());
    copy->setDefaultFont(m_editor->font());
    copy->setDocumentMargin(0);
    copy->setPageSize(printer.pageRect(QPrinter::Point).size());
    copy->print(&printer);
}

// y is the baseline, starting at the ascent, and a page break is checked before each line. With
// ascent 16, spacing 20 and height 100, the baselines are 16, 36, 56, 76 and 96; then 116 > 100
// starts a new page at 16. If the printer fails to start, an error is shown and nothing prints.
void ReminderPanel::printLines(QPrinter& printer) {
    QFont font = m_editor->font();
    font.setPointSize(12);
    QPainter painter;
    if (!painter.begin(&printer)) {
        showError(this, QStringLiteral("The printer could not be started."));
        return;
    }
    painter.setFont(font);
    const QRect page = painter.viewport();
    const int lineHeight = painter.fontMetrics().lineSpacing();
    int y = painter.fontMetrics().ascent();
    for (const QString& line : m_editor->lines()) {
        if (y > page.height()) {
            printer.newPage();
            y = painter.fontMetrics().ascent();
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    painter.end();
}

// A cancelled dialog returns an empty path, and nothing happens.
void ReminderPanel::openWithDialog() {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"));
    if (!path.isEmpty())
        fail(openNotes(path));
}

void ReminderPanel::saveWithDialog() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), QString(),
                                                      QStringLiteral("Text files (*.txt)"));
    if (!path.isEmpty())
        fail(saveNotesAs(path));
}

void ReminderPanel::exportWithDialog() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Export to HTML"), QString(), QStringLiteral("HTML (*.html *.htm)"));
    if (!path.isEmpty())
        fail(exportHtml(path));
}

// Only an accepted dialog prints.
void ReminderPanel::printWithSetupDialog() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    if (dialog.exec() == QDialog::Accepted)
        printDocument(printer);
}

void ReminderPanel::printWithPrintDialog() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printLines(printer);
}

// line is a zero-based block number, and one out of range is ignored. The whole line is selected,
// scrolled into view and focused; search hits arrive here.
void ReminderPanel::showLine(int line) {
    const QTextBlock block = m_editor->document()->findBlockByNumber(line);
    if (!block.isValid())
        return;
    show();
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
    m_editor->setFocus();
}

// The dialog is non-modal and deleted when closed, so several can be open at once.
void ReminderPanel::showFind(bool replace) {
    auto* dialog = new ReminderFindDialog(m_editor, replace, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

namespace {

// Owns what installReminderNotes made for one shell; the shell may re-parent the panel.
class ReminderNotes : public QObject {
public:
    // Parenting to the shell ties this object's life to it, and provide registers it so notesOf
    // can find it.
    explicit ReminderNotes(ShellContext& shell) : QObject(&shell) { shell.provide(this); }
    // The panel is deleted only when nothing has parented it. The alert has no parent, so it is
    // deleted here. QPointer turns already-deleted objects into null, and deleting null does
    // nothing.
    ~ReminderNotes() override {
        if (panel && !panel->parent())
            delete panel.data();
        delete alert.data();
    }
    QPointer<ReminderPanel> panel;
    QPointer<ReminderAlertWindow> alert;
};

// Returns null when the notes were never installed in this shell.
ReminderNotes* notesOf(ShellContext& shell) {
    return shell.service<ReminderNotes>();
}

// Each line of the notes is a record of its own: a hit puts the cursor on its line.
void joinSearch(ShellContext& shell, ReminderPanel* panel) {
    // Without a search engine, the notes are simply not searchable.
    auto* engine = shell.service<search::SearchEngine>();
    if (!engine)
        return;
    QPointer<ReminderPanel> guarded(panel);
    // Once the panel is gone, the list is empty. Blank lines are skipped, the others have their
    // whitespace simplified, and each record keeps its line index i.
    auto source = std::make_shared<search::RecordListSearch>(search::RecordListSearch::Description{
        QStringLiteral("Reminder"), QStringLiteral("Reminder notes"), [guarded] {
            QVector<search::RecordListSearch::Record> lines;
            if (!guarded)
                return lines;
            const QStringList all = guarded->editor()->lines();
            for (int i = 0; i < all.size(); ++i)
                if (const QString line = all.at(i).simplified(); !line.isEmpty())
                    lines.append({line, {}, i, {}});
            return lines;
        }});
    // Every text change invalidates the source. The connection ends when the source object is
    // destroyed.
    QObject::connect(panel->editor()->document(), &QTextDocument::contentsChanged, source.get(),
                     &search::RecordListSearch::invalidate);
    // A hit passes its record number to showLine, but only while the panel still exists.
    engine->add(source, [guarded](const search::SearchHit& hit) {
        if (guarded)
            guarded->showLine(hit.record);
    });
}

} // namespace

// A second call for the same shell does nothing.
void installReminderNotes(ShellContext& shell) {
    if (notesOf(shell))
        return;
    auto* notes = new ReminderNotes(shell);
    // The panel is made without a parent and handed to the shell through setBottomSlidePanel.
    notes->panel = new ReminderPanel;
    ReminderEditor* editor = notes->panel->editor();
    shell.setBottomSlidePanel(notes->panel);
    joinSearch(shell, notes->panel);

    QPointer<ReminderEditor> guarded(editor);
    // The loader replaces the text, which resets undo, only after a successful read and while the
    // editor exists. The saver reports success without writing once the editor is gone.
    shell.addStoredFile({storage::relativePath(storage::DataFile::Reminders),
                         [guarded](const QString& path) {
                             QStringList lines;
                             const auto r = storage::ReadTextList(lines, path);
                             if (r && guarded)
                                 guarded->setLines(lines);
                             return r;
                         },
                         [guarded](const QString& path) {
                             if (!guarded)
                                 return storage::IoResult::success();
                             return storage::WriteTextList(guarded->lines(), path);
                         }});

    // On every mainWindowShown signal, the alert is created once, and the lines are joined with
    // CRLF. That text goes with the current time to reminderAlertText, then is added as a message
    // and shown, so repeated signals add more messages.
    QObject::connect(&shell, &ShellContext::mainWindowShown, notes, [notes, guarded] {
        if (!notes->alert)
            notes->alert = new ReminderAlertWindow;
        const QString text = guarded ? guarded->lines().join(QStringLiteral("\r\n")) : QString();
        notes->alert->addMessage(reminderAlertText(QDateTime::currentDateTime(), text));
        notes->alert->showAlert();
    });
}

// Returns null when the notes are not installed.
ReminderPanel* reminderPanel(ShellContext& shell) {
    ReminderNotes* notes = notesOf(shell);
    return notes ? notes->panel.data() : nullptr;
}

// Returns null until the main window has been shown once, or when the notes are not installed.
ReminderAlertWindow* reminderAlert(ShellContext& shell) {
    ReminderNotes* notes = notesOf(shell);
    return notes ? notes->alert.data() : nullptr;
}

} // namespace norvane::gui
