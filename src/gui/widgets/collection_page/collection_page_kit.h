#pragma once

#include "collections/kit/record_collection.h"
#include "gui/shell/stored_file.h"
#include "gui/widgets/collection_page/collection_page_description.h"
#include "gui/widgets/page_commands.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;

namespace norvane::gui {

class CollectionEditPanel;
class EditPanelFrame;
class PictureBox;
class RecordTableView;
class ShellContext;
class TableFindDialog;

// Builds a collection page from its descriptions and runs the commands every collection page
// has: the record table, the edit panel, the picture box, the display labels and memo, the
// commands' tool bar, drop-down menu and table pop-up, search narrowing, and add, edit, delete,
// sort and clear with their outcome shown. The page keeps only what is its own.
class CollectionPageKit : public QObject {
    Q_OBJECT
public:
    CollectionPageKit(QWidget* page, ShellContext& shell, collections::RecordCollection& collection,
                      CollectionPageDescription description, const QVector<PageCommand>& commands);

    RecordTableView* view() const { return m_view; }
    EditPanelFrame* panel() const { return m_panel; }
    CollectionEditPanel* fields() const;
    PictureBox* pictureBox() const { return m_picture; } // null without a picture field
    QLabel* displayLabel(int column) const { return m_displayLabels.value(column); }
    QPlainTextEdit* displayMemo() const { return m_displayMemo; } // null without memo fields
    QMenu* menu() const { return m_menu; }
    const QVector<QToolButton*>& toolButtons() const { return m_toolButtons; }

    // The collection read from and written to `relative` at start-up and shutdown. The
    // collection's own file is never written over while it could not be read; a copy is.
    StoredFile storedFile(const QString& relative) const;
    // A page's own widgets: a strip above the table, and more below the picture box.
    void addAboveTable(QWidget* widget);
    void addToSideColumn(QWidget* widget, int stretch = 0);
    // Typing in `box` narrows the table; a row click then empties it again.
    void attachSearchBox(QLineEdit* box);
    // A date picker right after a text field: each pick writes the date in `format` (English
    // month names) into the field, which still keeps any text typed into it.
    QDateEdit* addDatePicker(const QString& fieldControl, const QString& pickerName,
                             const QString& format);

    void newRecord();
    void openPanel();
    void clearFields();
    void loadPicture(const QString& dialogTitle);
    // Asks for a picture for a picture field; the chosen path goes into the field and is
    // returned, a cancelled dialog changes nothing and returns empty.
    QString pickPicture(int column, const QString& dialogTitle);
    // Copies the current record into the panel again and opens it.
    void editCurrent();
    void addRecord();
    void editRecord();
    void deleteRecord(collections::CommandForm form);
    void sortRecords(collections::CommandForm form);
    // Ascending on the column of the current cell, or on the first column when no record
    // cell is chosen.
    void sortOnCurrentColumn();
    void saveRecords();
    void clearRecords();
    // Asks for a file in `folder` (data-folder relative) and its import options.
    void importFile(collections::CommandForm form, const QString& dialogTitle,
                    const QString& folder,
                    const QString& filter = QStringLiteral("CSV files (*.csv)"));
    // Write the file (data-folder relative), then open it on the desktop.
    void exportCsv(const QString& file);
    // The settings dialog comes first when `askSettings`; the page is written either way.
    void exportHtml(const QString& file, storage::HtmlSettings& settings, bool askSettings = true);
    void exportWorkbook(const QString& file,
                        storage::HiddenColumns hidden = storage::HiddenColumns::Hide);
    // The table's print preview, centred on the page's window.
    void printPreview(QSize size);
    // The table's find dialog with the grid's own messages; it closes itself.
    TableFindDialog* openFindDialog(const QString& dialogName, const QString& notFound,
                                    const QString& noMore);
    void search(const QString& text);
    void loadRow(int column, int row);
    void showOutcome(const storage::RecordOutcome& out);

Q_SIGNALS:
    // A row click copied the record into the panel.
    void rowLoaded(int row);

private:
    void fitNumberColumn();
    void joinSearch();
    void openSearchHit(int titleColumn, int row);
    void buildTable(const QVector<PageCommand>& commands);
    QWidget* buildSideColumn();
    void buildDisplay(QVBoxLayout* column);
    void layOut(QWidget* toolbar, QWidget* side);
    void showField(int column, const QString& text);
    void clearPanel();
    void afterListChange(const storage::RecordOutcome& out);
    void showDisplayMemo();
    void runChangeAction();
    void showOutcomeAndOpen(const storage::RecordOutcome& out, const QString& path);
    QString dataPath(const QString& relative) const;

    QWidget* m_page;
    ShellContext& m_shell;
    collections::RecordCollection& m_collection;
    CollectionPageDescription m_description;
    RecordTableView* m_view = nullptr;
    EditPanelFrame* m_panel = nullptr;
    PictureBox* m_picture = nullptr;
    const storage::RecordField* m_pictureField = nullptr;
    QHash<int, QLabel*> m_displayLabels;
    QPlainTextEdit* m_displayMemo = nullptr;
    QMenu* m_menu = nullptr;
    QVector<QToolButton*> m_toolButtons;
    QVBoxLayout* m_layout = nullptr;
    QVBoxLayout* m_side = nullptr;
    QPointer<QLineEdit> m_searchBox;
};

} // namespace norvane::gui
