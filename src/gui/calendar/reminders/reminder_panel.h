#pragma once

#include "storage/io_result.h"

#include <QFrame>

class QMenu;
class QPrinter;
class QToolBar;

namespace norvane::gui {

class ReminderAlertWindow;
class ReminderEditor;
class ShellContext;

// The reminder notes panel `AdvToolPanelTab3` that slides up from the bottom of the module area:
// the editor `memo5`, its button bar and its popup. The dialogs end in the path-taking methods.
class ReminderPanel : public QFrame {
    Q_OBJECT
public:
    explicit ReminderPanel(QWidget* parent = nullptr);

    ReminderEditor* editor() const { return m_editor; }
    QToolBar* buttonBar() const { return m_bar; }
    QMenu* popup() const { return m_popup; }

    void newNotes();
    storage::IoResult openNotes(const QString& path);
    // Writes the notes to the chosen name followed by ".txt"; the editor keeps the notes.
    storage::IoResult saveNotesAs(const QString& chosenName);
    storage::IoResult exportHtml(const QString& path);
    void copyHtmlToClipboard();
    // "Print" button: the editor prints itself, without margins or page numbers.
    void printDocument(QPrinter& printer);
    // "Print" popup item: every line as plain text in a 12-point copy of the editor's font.
    void printLines(QPrinter& printer);

    void openWithDialog();
    void saveWithDialog();
    void exportWithDialog();
    void printWithSetupDialog();
    void printWithPrintDialog();
    void showFind(bool replace);
    // Shows the notes with line `line` selected.
    void showLine(int line);

private:
    void fail(const storage::IoResult& result);

    ReminderEditor* m_editor;
    QToolBar* m_bar;
    QMenu* m_popup;
};

// Creates the reminder panel once per shell: hands it over as the bottom slide panel, reads and
// writes "Reminder.dat" with the shell, and shows the alert when the main window is first shown.
void installReminderNotes(ShellContext& shell);
// What installReminderNotes made (null before); for the shell's owner and for tests.
ReminderPanel* reminderPanel(ShellContext& shell);
ReminderAlertWindow* reminderAlert(ShellContext& shell);

} // namespace norvane::gui
