#pragma once

#include "contacts/contact_book/contact_book.h"
#include "storage/html_export.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QSplitter;

namespace norvane::gui {

class ContactCardPanel;
class ContactDetailTabs;
class ContactEditPanel;
class ContactPicturePanel;
class ContactSearchExpander;
class ContactSortPanel;
class ContactToolPanel;
class RecordTableView;
class ShellContext;

// The "Contacts" page: the contact table with its views of the chosen contact, the "Add
// Contacts" panel, search, sort, import, export and printing of the summary.
class ContactBookPage : public QWidget {
    Q_OBJECT
public:
    explicit ContactBookPage(ShellContext& shell, QWidget* parent = nullptr);
    static QWidget* create(ShellContext& shell, QWidget* parent);

    contacts::ContactBook& book() { return m_book; }
    QMenu* contactMenu() const { return m_menu; }
    QWidget* sidePanel() const { return m_side; }

    // The handlers, callable from tests.
    void selectRow(int column, int row);
    void showCard(int row);
    void addContact();
    void editContact();
    void deleteContactMenu();
    void deleteContactBlock();
    void clearFields();
    void clearAllRows();
    void wipeTables();
    void showSortPanel();
    void sortContacts();
    void importContacts(contacts::ImportForm form);
    void exportCsv();
    void exportHtml();
    void exportCurrentContactHtml();
    void exportVCard();
    void importVCard();
    // Prints `Memo1`; without a printer the print dialog asks for one.
    void printSummary(QPrinter* printer = nullptr);
    void choosePanelPicture();
    void slideOutEditPanel();
    void openPrintPreview();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void joinSearch();
    void registerWithShell();
    void showThisPage();
    void hidePrintPreview();
    void emptySearch();
    void showOutcome(const storage::RecordOutcome& out);
    // An export's outcome; the written file then opens on the desktop.
    void showOutcomeAndOpen(const storage::RecordOutcome& out, const QString& path);
    void afterRowsChanged();
    // The table rows of the selection, top to bottom; the current row when nothing is selected.
    QVector<int> chosenRows() const;
    // The save of a row click and of the picture buttons: only when something changed.
    void saveIfChanged();
    QString dataPath(const QString& relative) const;

    ShellContext& m_shell;
    contacts::ContactBook m_book;
    storage::HtmlSettings m_htmlSettings;

    RecordTableView* m_view = nullptr;
    QSplitter* m_splitter = nullptr;
    QWidget* m_right = nullptr;
    QLabel* m_head = nullptr;
    ContactDetailTabs* m_details = nullptr;
    QPlainTextEdit* m_memo = nullptr; // Memo1
    ContactPicturePanel* m_picture = nullptr;
    ContactCardPanel* m_card = nullptr;
    ContactToolPanel* m_toolPanel = nullptr;
    ContactEditPanel* m_editPanel = nullptr;
    ContactSearchExpander* m_searchExpander = nullptr;
    QLineEdit* m_search = nullptr;     // Edit14
    QPlainTextEdit* m_notes = nullptr; // Notes_Food
    ContactSortPanel* m_sortPanel = nullptr;
    QMenu* m_menu = nullptr;
    QWidget* m_side = nullptr;
    QPointer<QWidget> m_ownPreview;
};

} // namespace norvane::gui
