#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPrinter;
class QToolButton;

namespace norvane::gui {

// The diary's read-only viewer memo `AdvMemo1` under its editor tool bar: clipboard and undo,
// find and replace, printing and HTML export act on the viewer; new, open and save are the
// page's, which owns the entry memo too.
class DiaryViewer : public QWidget {
    Q_OBJECT
public:
    explicit DiaryViewer(QWidget* parent = nullptr);

    QPlainTextEdit* memo() const { return m_memo; }
    void showLines(const QStringList& lines);

    // The memo as an HTML page.
    QString html() const;
    void copyHtml();
    // Asks for a file and writes the HTML page there; errors are shown.
    void exportHtml();
    void openFind();
    void openReplace();
    // Without a printer the print dialog asks for one first.
    void print(QPrinter* printer = nullptr);

Q_SIGNALS:
    void newClicked();
    void openClicked();
    void saveClicked();

private:
    QToolButton* addTool(const char* name, const QString& hint, const char* icon);

    QPlainTextEdit* m_memo;
    QWidget* m_bar;
};

} // namespace norvane::gui
