#pragma once

#include <QDialog>
#include <QTextDocument>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace norvane::gui {

// The find and the find-and-replace dialog of a memo. A match is selected in the memo; when no
// further match is found, the page's own message is shown in a message box.
class MemoFindDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Find, Replace };
    MemoFindDialog(QPlainTextEdit* memo, Mode mode, const QString& notFound,
                   QWidget* parent = nullptr);

    void setFindText(const QString& text);
    void setReplaceText(const QString& text);

    // The buttons' work, callable from tests. Searching goes on from the cursor and wraps to the
    // start once; false (after the message) when the text is nowhere.
    bool findNext();
    // Replaces the selected match (finding one first when none is selected), then finds the next.
    bool replaceCurrent();
    int replaceAll();

private:
    QTextDocument::FindFlags findFlags() const;
    bool selectionMatches() const;
    bool notFound();

    QPlainTextEdit* m_memo;
    QString m_notFound;
    QLineEdit* m_find;
    QLineEdit* m_replace = nullptr;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
};

} // namespace norvane::gui
