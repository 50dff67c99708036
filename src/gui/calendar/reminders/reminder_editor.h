#pragma once

#include "storage/io_result.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVector>

namespace norvane::gui {

class HtmlSyntaxHighlighter;

// The reminder notes editor `memo5`: plain text with HTML colouring, a right margin line at
// column 110, tab stops of 4, no wrapping, files dropped on it open in it, and an undo history of
// at most 100 steps.
class ReminderEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int UndoLimit = 100;
    static constexpr int RightMarginColumn = 110;
    static constexpr int TabSize = 4;

    explicit ReminderEditor(QWidget* parent = nullptr);

    QStringList lines() const;
    // Replaces the text; the undo history starts afresh.
    void setLines(const QStringList& lines);
    storage::IoResult openFile(const QString& path);

    void undoStep();
    void redoStep();
    int undoSteps() const { return int(m_undo.size()); }
    int redoSteps() const { return int(m_redo.size()); }
    // Ends the current typing group, so the next change is its own undo step.
    void closeUndoGroup() { m_groupOpen = false; }

    // Finds from the cursor on, wrapping round once; selects the match.
    bool findNext(const QString& text, QTextDocument::FindFlags flags = {});
    // Replaces the selected match (if it is one) and finds the next.
    bool replaceNext(const QString& text, const QString& replacement,
                     QTextDocument::FindFlags flags = {});
    int replaceAll(const QString& text, const QString& replacement,
                   QTextDocument::FindFlags flags = {});

    // The text with its colouring as a whole HTML page.
    QString toHtmlPage() const;
    int rightMarginX() const;

Q_SIGNALS:
    void openFailed(const QString& message);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Snapshot {
        QString text;
        int cursor = 0;
    };
    void recordChange();
    void restore(const Snapshot& snapshot);
    void applyMetrics();

    HtmlSyntaxHighlighter* m_highlighter;
    QVector<Snapshot> m_undo;
    QVector<Snapshot> m_redo;
    Snapshot m_last;
    bool m_restoring = false;
    bool m_groupOpen = false;
    QElapsedTimer m_sinceChange;
};

} // namespace norvane::gui
