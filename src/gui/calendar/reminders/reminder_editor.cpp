/*
 * Provides the reminder notes editor: a plain-text widget with its own snapshot undo history, find
 * and replace, export of its highlighted text as an HTML page, and opening of local files dropped
 * on it. Every content change reaches recordChange, which pushes the text as it stood before a
 * group of edits onto the undo list. undoStep, redoStep and setLines write the text while
 * m_restoring is set, so those writes are not recorded. Opening, pasting and replacing close the
 * current group first, so they never merge with earlier typing. toHtmlPage reads the formats that
 * the HtmlSyntaxHighlighter leaves on each block's layout.
 */
#include "gui/calendar/reminders/reminder_editor.h"

#include "gui/calendar/reminders/html_syntax_highlighter.h"
#include "storage/text_list.h"

#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace norvane::gui {

namespace {
// Typing within this pause joins the previous undo step.
constexpr qint64 groupPauseMs = 1000;

QString escaped(QStringView text) {
    return text.toString().toHtmlEscaped();
}
} // namespace

// Because the document's own undo is off, undoStep and redoStep are the only history, and the
// contentsChanged connection is what feeds every later edit into it.
ReminderEditor::ReminderEditor(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("memo5"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Our own history keeps the limit of 100 steps the document's stack cannot.
    setUndoRedoEnabled(false);
    setAcceptDrops(true);
    // The background comes from the Base palette colour; changeEvent keeps it matched when the
    // palette changes.
    m_highlighter = new HtmlSyntaxHighlighter(document());
    m_highlighter->setBackground(palette().color(QPalette::Base));
    applyMetrics();
    connect(document(), &QTextDocument::contentsChanged, this, &ReminderEditor::recordChange);
}

// The tab stop is four space widths, so an 8 px space gives 32 px. This runs only from the
// constructor, so it uses the font set there.
void ReminderEditor::applyMetrics() {
    setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) * TabSize);
}

QStringList ReminderEditor::lines() const {
    return storage::splitFileLines(toPlainText());
}

// m_restoring stops recordChange from logging the new text. Both lists are emptied and m_last gets
// the new text with cursor 0, so the first edit afterwards pushes this text as the oldest undo
// step.
void ReminderEditor::setLines(const QStringList& lines) {
    m_restoring = true;
    setPlainText(lines.join(QLatin1Char('\n')));
    m_restoring = false;
    m_undo.clear();
    m_redo.clear();
    m_last = {toPlainText(), 0};
    m_groupOpen = false;
}

// On a read failure the result is returned and the text and history stay as they were. Otherwise,
// closing the group before setPlainText makes the change push the previous text as its own step,
// and closing it afterwards keeps the next typing apart.
storage::IoResult ReminderEditor::openFile(const QString& path) {
    QStringList read;
    if (auto r = storage::ReadTextList(read, path); !r)
        return r;
    // Opening is an edit like any other: it can be undone.
    closeUndoGroup();
    setPlainText(read.join(QLatin1Char('\n')));
    closeUndoGroup();
    return storage::IoResult::success();
}

void ReminderEditor::recordChange() {
    if (m_restoring)
        return;
    const Snapshot now{toPlainText(), textCursor().position()};
    if (now.text == m_last.text)
        return;
    // A new step starts when no group is open, when no change has been timed yet, or after more
    // than 1000 ms of quiet. Example: typing a at 0 ms pushes the old text, b at 500 ms joins that
    // step, and c at 2000 ms (1500 ms after b) pushes ab. Undo then gives ab, then the old text.
    if (!m_groupOpen || !m_sinceChange.isValid() || m_sinceChange.elapsed() > groupPauseMs) {
        m_undo.append(m_last);
        // Past 100 entries the oldest is dropped, so the 101st push loses the earliest state.
        if (m_undo.size() > UndoLimit)
            m_undo.removeFirst();
        m_groupOpen = true;
    }
    // Any new edit makes the redo entries stale.
    m_redo.clear();
    m_last = now;
    m_sinceChange.restart();
}

// The saved cursor is clamped to the text length. The group is closed, so the first edit after an
// undo or redo starts a fresh step.
void ReminderEditor::restore(const Snapshot& snapshot) {
    m_restoring = true;
    setPlainText(snapshot.text);
    QTextCursor c = textCursor();
    c.setPosition(qMin(snapshot.cursor, int(snapshot.text.size())));
    setTextCursor(c);
    m_restoring = false;
    m_last = {snapshot.text, snapshot.cursor};
    m_groupOpen = false;
}

// The current state goes onto the redo list before the undo entry is restored, so redoStep can
// return to it; redoStep mirrors this.
void ReminderEditor::undoStep() {
    if (m_undo.isEmpty())
        return;
    m_redo.append({toPlainText(), textCursor().position()});
    restore(m_undo.takeLast());
}

void ReminderEditor::redoStep() {
    if (m_redo.isEmpty())
        return;
    m_undo.append({toPlainText(), textCursor().position()});
    restore(m_redo.takeLast());
}

// The Undo and Redo keys are taken over because the built-in history is off. Paste, cut and a line
// break close the typing group, so each begins a new undo step.
void ReminderEditor::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        undoStep();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        redoStep();
        return;
    }
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        closeUndoGroup();
    QPlainTextEdit::keyPressEvent(event);
}

// QTextDocument::find starts after the current selection, or before it when searching backward, so
// repeated calls step through the matches. A miss retries once from the document start, or from
// the end when backward; a second miss leaves the cursor as it was.
bool ReminderEditor::findNext(const QString& text, QTextDocument::FindFlags flags) {
    if (text.isEmpty())
        return false;
    QTextCursor found = document()->find(text, textCursor(), flags);
    if (found.isNull()) {
        QTextCursor from(document());
        if (flags & QTextDocument::FindBackward)
            from.movePosition(QTextCursor::End);
        found = document()->find(text, from, flags);
    }
    if (found.isNull())
        return false;
    setTextCursor(found);
    return true;
}

// The selection is replaced only when it equals the search text under the chosen case rule, so the
// first call just finds. With cat selected and dog as the replacement, it writes dog and selects
// the next cat.
bool ReminderEditor::replaceNext(const QString& text, const QString& replacement,
                                 QTextDocument::FindFlags flags) {
    QTextCursor c = textCursor();
    const Qt::CaseSensitivity cs =
        (flags & QTextDocument::FindCaseSensitively) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (c.hasSelection() && c.selectedText().compare(text, cs) == 0) {
        closeUndoGroup();
        c.insertText(replacement);
        setTextCursor(c);
    }
    return findNext(text, flags);
}

// Backward is dropped so the scan runs once from start to end. Each search resumes after the
// inserted replacement, so replacing a with aa in aa counts 2 and gives aaaa. Empty search text
// replaces nothing and returns 0.
int ReminderEditor::replaceAll(const QString& text, const QString& replacement,
                               QTextDocument::FindFlags flags) {
    if (text.isEmpty())
        return 0;
    closeUndoGroup();
    int count = 0;
    QTextCursor edit(document());
    edit.beginEditBlock();
    QTextCursor at(document());
    while (true) {
        at = document()->find(text, at, flags & ~QTextDocument::FindBackward);
        if (at.isNull())
            break;
        at.insertText(replacement);
        ++count;
    }
    edit.endEditBlock();
    closeUndoGroup();
    return count;
}

// rehighlight runs first so each block layout carries current formats. Ranges are walked in list
// order: text before each range and after the last is escaped as is, and each range becomes a span
// with its colour, plus bold and italic when set.
QString ReminderEditor::toHtmlPage() const {
    m_highlighter->rehighlight();
    QString body;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
        int at = 0;
        for (const QTextLayout::FormatRange& r : ranges) {
            if (r.start > at)
                body += escaped(QStringView(text).mid(at, r.start - at));
            QString style = QStringLiteral("color:%1").arg(r.format.foreground().color().name());
            if (r.format.fontWeight() >= QFont::Bold)
                style += QStringLiteral(";font-weight:bold");
            if (r.format.fontItalic())
                style += QStringLiteral(";font-style:italic");
            body += QStringLiteral("<span style=\"%1\">%2</span>")
                        .arg(style, escaped(QStringView(text).mid(r.start, r.length)));
            at = r.start + r.length;
        }
        if (at < text.size())
            body += escaped(QStringView(text).mid(at));
        // Blocks are separated by a newline, with none after the last block.
        if (block.next().isValid())
            body += QLatin1Char('\n');
    }
    // The tab-size matches TabSize, so tabs line up as they do in the editor.
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>Reminder Notes</title>\n</head>\n<body>\n<pre style=\""
                          "font-family:monospace; tab-size:%1\">")
               .arg(TabSize) +
           body + QStringLiteral("</pre>\n</body>\n</html>\n");
}

// contentOffset().x() follows horizontal scrolling, so the line moves with the text. With an 8 px
// space, a margin of 4 and no scroll, the result is 4 + 8 × 110 = 884.
int ReminderEditor::rightMarginX() const {
    return int(contentOffset().x() + document()->documentMargin() +
               QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) * RightMarginColumn);
}

void ReminderEditor::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    // A new form style brings a new background; the HTML colours follow it.
    if (event->type() == QEvent::PaletteChange)
        m_highlighter->setBackground(palette().color(QPalette::Base));
}

// The line is drawn after the base paint, in viewport coordinates, so it sits over the text.
void ReminderEditor::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setPen(QColor(200, 200, 200));
    const int x = rightMarginX();
    painter.drawLine(x, 0, x, viewport()->height());
}

// URL data is accepted so that dragged files reach dropEvent.
bool ReminderEditor::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasUrls() || QPlainTextEdit::canInsertFromMimeData(source);
}

// Pasted or dropped text becomes an undo step of its own.
void ReminderEditor::insertFromMimeData(const QMimeData* source) {
    closeUndoGroup();
    QPlainTextEdit::insertFromMimeData(source);
    closeUndoGroup();
}

namespace {
// Returns the first local file among the URLs; remote URLs and data without URLs give an empty
// string.
QString droppedFile(const QMimeData* data) {
    if (!data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}
} // namespace

// Drags that carry a local file are accepted here; all others keep the base text-drag handling.
void ReminderEditor::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void ReminderEditor::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

// A dropped file goes through openFile, so the drop can be undone. A read failure is reported
// through openFailed and leaves the text unchanged.
void ReminderEditor::dropEvent(QDropEvent* event) {
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    if (const auto r = openFile(file); !r)
        Q_EMIT openFailed(r.message);
}

} // namespace norvane::gui
