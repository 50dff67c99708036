#pragma once

#include "groupware/maildir_folder.h"

#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QTabWidget;

namespace norvane::gui {

class MailWebView;

// "OutLook Email Checker": the inbox as "Subject=Body" entries in the memo `AdvMemo5`, and the
// same text as a page in the web view `z1amail` (the "Plain" and "HTML" pages of its pager).
class EmailCheckerPanel : public QWidget {
    Q_OBJECT
public:
    explicit EmailCheckerPanel(QWidget* parent = nullptr);

    // Replaces the memo with the entries; no entries leave it as it was.
    void showEntries(const QVector<groupware::MaildirEntry>& entries);
    QString memoText() const;
    // The messages the memo was last filled with.
    const QVector<groupware::MaildirEntry>& entries() const { return m_entries; }
    // Shows the memo with the subject of entry `index` selected.
    void showEntry(int index);
    MailWebView* webView() const { return m_web; }

    // The memo's pop-up: "Search Emails" selects the next match (from the top again after the
    // last); "Search and Replace" replaces every match. The texts come from `prompt`.
    using Prompt = std::function<QString(const QString& prompt)>;
    void setPrompt(Prompt prompt) { m_prompt = std::move(prompt); }
    bool findInMemo(const QString& text);
    int replaceInMemo(const QString& text, const QString& replacement);

Q_SIGNALS:
    // The pager changed page: the page writes the HTML file and shows it.
    void pageChanged();
    void entriesShown();

private:
    void searchEmails();
    void searchAndReplace();

    Prompt m_prompt;
    QTabWidget* m_pager;
    QPlainTextEdit* m_memo;
    MailWebView* m_web;
    QVector<groupware::MaildirEntry> m_entries;
    QVector<qsizetype> m_starts; // where each entry's line begins in the memo
};

// The memo's lines as a page: escaped, with its charset, line breaks kept.
QByteArray emailCheckerHtml(const QString& memoText);

} // namespace norvane::gui
