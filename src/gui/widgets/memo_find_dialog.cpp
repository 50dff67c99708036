/*
 * Builds a find or find-and-replace dialog that works on a plain text edit's document. findNext
 * searches forward from the memo's cursor and wraps once to the start. replaceCurrent reuses the
 * selection when it equals the search text, and otherwise finds a match first. replaceAll sweeps
 * the whole document inside one edit block. All three read the case and whole-word options through
 * findFlags and report a miss through notFound's message.
 */
#include "gui/widgets/memo_find_dialog.h"

#include "gui/widgets/message_boxes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace norvane::gui {

namespace {

// The action role keeps the button from accepting or rejecting the dialog; the object name lets
// tests find it.
QPushButton* addButton(QDialogButtonBox* box, const QString& caption, const QString& name) {
    QPushButton* button = box->addButton(caption, QDialogButtonBox::ActionRole);
    button->setObjectName(name);
    return button;
}

} // namespace

MemoFindDialog::MemoFindDialog(QPlainTextEdit* memo, Mode mode, const QString& notFound,
                               QWidget* parent)
    : QDialog(parent), m_memo(memo), m_notFound(notFound) {
    // Only Replace mode creates m_replace; in Find mode it stays null, and every use of it checks
    // for that.
    setWindowTitle(mode == Mode::Find ? QStringLiteral("Find") : QStringLiteral("Replace"));
    auto* form = new QFormLayout(this);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("FindText"));
    form->addRow(QStringLiteral("Find what:"), m_find);
    if (mode == Mode::Replace) {
        m_replace = new QLineEdit(this);
        m_replace->setObjectName(QStringLiteral("ReplaceText"));
        form->addRow(QStringLiteral("Replace with:"), m_replace);
    }
    m_matchCase = new QCheckBox(QStringLiteral("Match case"), this);
    m_wholeWord = new QCheckBox(QStringLiteral("Match whole word only"), this);
    form->addRow(m_matchCase);
    form->addRow(m_wholeWord);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* next = addButton(buttons, QStringLiteral("Find Next"), QStringLiteral("FindNext"));
    // Default, so Enter in a field runs Find Next.
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &MemoFindDialog::findNext);
    if (mode == Mode::Replace) {
        connect(addButton(buttons, QStringLiteral("Replace"), QStringLiteral("Replace")),
                &QPushButton::clicked, this, &MemoFindDialog::replaceCurrent);
        connect(addButton(buttons, QStringLiteral("Replace All"), QStringLiteral("ReplaceAll")),
                &QPushButton::clicked, this, &MemoFindDialog::replaceAll);
    }
    // Close carries the reject role and reaches reject through the rejected signal.
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void MemoFindDialog::setFindText(const QString& text) {
    m_find->setText(text);
}

void MemoFindDialog::setReplaceText(const QString& text) {
    if (m_replace)
        m_replace->setText(text);
}

QTextDocument::FindFlags MemoFindDialog::findFlags() const {
    QTextDocument::FindFlags flags;
    if (m_matchCase->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    if (m_wholeWord->isChecked())
        flags |= QTextDocument::FindWholeWords;
    return flags;
}

// Shows the page's message and returns false, so callers can return its result directly.
bool MemoFindDialog::notFound() {
    showConfirmation(this, m_notFound);
    return false;
}

bool MemoFindDialog::findNext() {
    const QString text = m_find->text();
    // An empty search returns false without any message.
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = findFlags();
    // The search starts at the memo's cursor, and after a current selection, so repeated calls
    // step through the matches.
    QTextCursor found = m_memo->document()->find(text, m_memo->textCursor(), flags);
    if (found.isNull())
        found = m_memo->document()->find(text, 0, flags);
    if (found.isNull())
        return notFound();
    m_memo->setTextCursor(found);
    return true;
}

// Compares using only the case option; the whole-word option is not applied here.
bool MemoFindDialog::selectionMatches() const {
    const QString selected = m_memo->textCursor().selectedText();
    const Qt::CaseSensitivity cs =
        m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return !selected.isEmpty() && selected.compare(m_find->text(), cs) == 0;
}

bool MemoFindDialog::replaceCurrent() {
    // Uses the selection when it already matches; otherwise findNext selects the next match, or
    // shows the message and fails.
    if (!selectionMatches() && !findNext())
        return false;
    // Writes through the memo's cursor copy, which replaces the selected match in the document.
    m_memo->textCursor().insertText(m_replace ? m_replace->text() : QString());
    const QTextDocument::FindFlags flags = findFlags();
    // Looks for the next match without wrapping; when none follows, the cursor stays put, no
    // message is shown, and the result is still true.
    const QTextCursor next = m_memo->document()->find(m_find->text(), m_memo->textCursor(), flags);
    if (!next.isNull())
        m_memo->setTextCursor(next);
    return true;
}

int MemoFindDialog::replaceAll() {
    const QString text = m_find->text();
    if (text.isEmpty())
        return 0;
    const QTextDocument::FindFlags flags = findFlags();
    QTextCursor edit(m_memo->document());
    // One edit block, so a single undo reverts every replacement.
    edit.beginEditBlock();
    int count = 0;
    for (QTextCursor at = m_memo->document()->find(text, 0, flags); !at.isNull();
         at = m_memo->document()->find(text, at, flags)) {
        at.insertText(m_replace ? m_replace->text() : QString());
        ++count;
    }
    edit.endEditBlock();
    // The message shows only when nothing was replaced.
    if (count == 0)
        notFound();
    return count;
}

} // namespace norvane::gui
