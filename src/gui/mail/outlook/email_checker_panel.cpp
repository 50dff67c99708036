/*
 * Shows inbox entries as "Subject=Body" lines in a plain-text memo, next to an HTML page of the
 * same text, and offers search and replace on the memo. showEntries builds the memo and records
 * where each line starts, so showEntry can later select an entry's subject directly from its
 * offset. Search texts come from the prompt callback set with setPrompt; when no callback is set,
 * both menu actions do nothing. Switching pages only emits pageChanged.
 */
#include "gui/mail/outlook/email_checker_panel.h"

#include "gui/mail/pop3/mail_web_view.h"
#include "gui/widgets/message_boxes.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace norvane::gui {

EmailCheckerPanel::EmailCheckerPanel(QWidget* parent) : QWidget(parent) {
    m_pager = new QTabWidget(this);
    m_pager->setObjectName(QStringLiteral("AdvOfficePager5"));
    m_memo = new QPlainTextEdit(m_pager);
    m_memo->setObjectName(QStringLiteral("AdvMemo5"));
    m_memo->setToolTip(QStringLiteral("Right Click to Search"));
    m_web = new MailWebView(m_pager);
    m_web->setObjectName(QStringLiteral("z1amail"));
    m_pager->addTab(m_memo, QStringLiteral("Plain"));
    m_pager->addTab(m_web, QStringLiteral("HTML"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);
    connect(m_pager, &QTabWidget::currentChanged, this, &EmailCheckerPanel::pageChanged);

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("AdvMemo5Popup"));
    connect(menu->addAction(QStringLiteral("Search Emails")), &QAction::triggered, this,
            &EmailCheckerPanel::searchEmails);
    connect(menu->addAction(QStringLiteral("Search and Replace")), &QAction::triggered, this,
            &EmailCheckerPanel::searchAndReplace);
    m_memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_memo, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& at) { menu->popup(m_memo->viewport()->mapToGlobal(at)); });
}

bool EmailCheckerPanel::findInMemo(const QString& text) {
    if (text.isEmpty())
        return false;
    // find searches forward from the cursor. A miss is retried once from the top, so the search
    // wraps around after the last match.
    if (m_memo->find(text))
        return true;
    m_memo->moveCursor(QTextCursor::Start);
    return m_memo->find(text);
}

int EmailCheckerPanel::replaceInMemo(const QString& text, const QString& replacement) {
    if (text.isEmpty())
        return 0;
    QString content = m_memo->toPlainText();
    const int count = int(content.count(text));
    // Only a match rewrites the memo, because setPlainText resets its cursor and undo history.
    // With no match, the text is left untouched.
    if (count > 0)
        m_memo->setPlainText(content.replace(text, replacement));
    return count;
}

void EmailCheckerPanel::searchEmails() {
    const QString text = m_prompt ? m_prompt(QStringLiteral("Search for:")) : QString();
    if (!text.isEmpty() && !findInMemo(text))
        showConfirmation(this, QStringLiteral("\"%1\" was not found.").arg(text));
}

void EmailCheckerPanel::searchAndReplace() {
    const QString text = m_prompt ? m_prompt(QStringLiteral("Search for:")) : QString();
    if (text.isEmpty())
        return;
    // An empty replacement is allowed and deletes each match.
    const QString replacement = m_prompt(QStringLiteral("Replace with:"));
    const int count = replaceInMemo(text, replacement);
    showConfirmation(this, count == 0 ? QStringLiteral("\"%1\" was not found.").arg(text)
                                      : QStringLiteral("%1 replaced.").arg(count));
}

void EmailCheckerPanel::showEntries(const QVector<groupware::MaildirEntry>& entries) {
    if (entries.isEmpty())
        return;
    QStringList lines;
    m_starts.clear();
    qsizetype at = 0;
    for (const groupware::MaildirEntry& entry : entries) {
        lines << entry.subject + QLatin1Char('=') + entry.text;
        m_starts.append(at);
        // Each line starts at the previous start plus that line's length plus one for the newline
        // that join inserts. For example, "Hi=yo" starts at 0 and "x=z" starts at 6.
        at += lines.last().size() + 1;
    }
    m_memo->setPlainText(lines.join(QLatin1Char('\n')));
    m_entries = entries;
    Q_EMIT entriesShown();
}

void EmailCheckerPanel::showEntry(int index) {
    if (index < 0 || index >= m_entries.size())
        return;
    m_pager->setCurrentWidget(m_memo);
    const QString head = m_entries.at(index).subject + QLatin1Char('=');
    const qsizetype at = m_starts.at(index);
    // The user may have changed the memo since; then the entry is looked for by its subject.
    if (m_memo->toPlainText().mid(at, head.size()) != head) {
        findInMemo(head);
        return;
    }
    QTextCursor cursor = m_memo->textCursor();
    cursor.setPosition(int(at));
    // The selection stops before the '='. For "x=z" at offset 6, head is "x=", and the selection
    // runs from 6 to 7, which covers only the subject "x".
    cursor.setPosition(int(at + head.size() - 1), QTextCursor::KeepAnchor);
    m_memo->setTextCursor(cursor);
    m_memo->ensureCursorVisible();
}

QString EmailCheckerPanel::memoText() const {
    return m_memo->toPlainText();
}

QByteArray emailCheckerHtml(const QString& memoText) {
    // toHtmlEscaped turns <, >, & and double quotes into entities, so message text shows as text
    // rather than as markup. The pre-wrap style keeps the line breaks and wraps long lines.
    QString body = memoText.toHtmlEscaped();
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Mail</title></head>\n"
           "<body><pre style=\"white-space: pre-wrap\">" +
           body.toUtf8() + "</pre></body></html>\n";
}

} // namespace norvane::gui
