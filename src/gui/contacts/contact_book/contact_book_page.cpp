/*
 * Shows the contact book in an editable table, next to a column of views for the chosen contact
 * and a sliding tool panel that holds the edit panel. `m_book` owns the table and does the record
 * work; the page's commands call it and report through `showOutcome`. A click on a row loads it
 * into the edit panel, picture, heading and detail tabs, and saves the book if it changed. The
 * search box narrows the table, and `emptySearch` widens it again on hiding, at shutdown and
 * before imports and CSV export. The contacts and notes files are loaded and saved through the
 * shell's stored files registered in `registerWithShell`.
 */
#include "gui/contacts/contact_book/contact_book_page.h"

#include "contacts/contact_book/contact_fields.h"
#include "gui/contacts/contact_book/contact_book_menus.h"
#include "gui/contacts/contact_book/contact_edit_panel.h"
#include "gui/contacts/contact_book/contact_picture_panel.h"
#include "gui/contacts/contact_book/contact_search_expander.h"
#include "gui/contacts/contact_book/contact_sort_panel.h"
#include "gui/contacts/contact_book/contact_tool_panel.h"
#include "gui/contacts/contact_book/contact_vcard_commands.h"
#include "gui/contacts/contact_book/contact_views.h"
#include "gui/contacts/print_preview/contact_print_preview.h"
#include "gui/shell/shell_context.h"
#include "gui/shell/table_search.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/html_settings_dialog.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/plain_text_printing.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_import_dialog.h"
#include "storage/data_files.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using contacts::ContactBook;
using contacts::ImportForm;

namespace {

const QString kContactsFile = storage::relativePath(storage::DataFile::Contacts);
const QString kNotesFile = storage::relativePath(storage::DataFile::ContactNotes);
const QString kPageName = QStringLiteral("Contacts");

// Empty text gives an empty list rather than one empty line. Otherwise the text is split on `\n`,
// so "a\nb\n" gives "a", "b" and a final empty line.
QStringList memoLines(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

} // namespace

QWidget* ContactBookPage::create(ShellContext& shell, QWidget* parent) {
    return new ContactBookPage(shell, parent);
}

// `m_book` is given the full path of the contacts file under the data folder.
ContactBookPage::ContactBookPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_book(shell.dataFolder().path(kContactsFile)) {
    setObjectName(kPageName);
    m_htmlSettings.title = QStringLiteral("Contacts");

    m_head = new QLabel(this);
    m_head->setObjectName(QStringLiteral("Head_Caption"));
    QFont big = m_head->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    m_head->setFont(big);

    m_view = new RecordTableView(this);
    m_view->setObjectName(QStringLiteral("StringGrid12"));
    m_view->setToolTip(QStringLiteral("Right Click and Double Click"));
    // The view shows the book's own table, so changes by `m_book` appear there directly.
    m_view->setRecordTable(&m_book.table());
    m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_view->horizontalHeader()->setSectionsMovable(true);
    m_view->verticalHeader()->setDefaultSectionSize(21);
    connect(m_view, &RecordTableView::recordClicked, this, &ContactBookPage::selectRow);
    // The column is ignored; a double-click floats the card of that row over the table.
    connect(m_view, &RecordTableView::recordDoubleClicked, this,
            [this](int, int row) { showCard(row); });
    addContactListPopup(*this, m_view);

    m_details = new ContactDetailTabs(this);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->hide();

    m_picture = new ContactPicturePanel(dataPath(QStringLiteral("Contacts")), this);
    // The chosen path goes into the edit panel's picture edit, whose `textChanged` connection also
    // shows it here. The book is then saved if it changed.
    connect(m_picture, &ContactPicturePanel::pictureChosen, this, [this](const QString& path) {
        m_editPanel->pictureEdit()->setText(path);
        saveIfChanged();
    });
    connect(m_picture, &ContactPicturePanel::saveFinished, this, &ContactBookPage::saveIfChanged);

    m_card = new ContactCardPanel(this);
    m_card->hide();
    // The filter lets the floating card follow the table when it resizes; see `eventFilter`.
    m_view->installEventFilter(this);

    m_searchExpander = new ContactSearchExpander(this);
    m_search = m_searchExpander->searchEdit();
    m_notes = m_searchExpander->notes();
    connect(m_searchExpander, &ContactSearchExpander::opened, this, &ContactBookPage::emptySearch);
    // Each keystroke narrows the book's table to the matching contacts.
    connect(m_search, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_book.search(text); });

    m_sortPanel = new ContactSortPanel(this);
    connect(m_sortPanel, &ContactSortPanel::sortClicked, this, &ContactBookPage::sortContacts);

    m_toolPanel = new ContactToolPanel(this);
    m_editPanel = m_toolPanel->editPanel();
    connect(m_editPanel->addButton(), &QToolButton::clicked, this, &ContactBookPage::addContact);
    connect(m_editPanel->editButton(), &QToolButton::clicked, this, &ContactBookPage::editContact);
    connect(m_editPanel->clearButton(), &QToolButton::clicked, this, &ContactBookPage::clearFields);
    connect(m_editPanel, &ContactEditPanel::pictureClicked, this,
            &ContactBookPage::choosePanelPicture);
    // Whenever the picture path changes the page's picture follows; a missing picture shows the
    // placeholder and nothing stops.
    connect(m_editPanel->pictureEdit(), &QLineEdit::textChanged, m_picture,
            &ContactPicturePanel::showPicture);

    // The chosen contact's views; the "Add Contacts" panel takes their place while it is out,
    // so the table keeps its width.
    m_right = new QWidget(this);
    m_right->setObjectName(QStringLiteral("ContactViewsColumn"));
    auto* rightLayout = new QVBoxLayout(m_right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_picture);
    rightLayout->addWidget(m_details, 3);
    rightLayout->addWidget(m_searchExpander->button());
    rightLayout->addWidget(m_searchExpander->body(), 1);
    // The filter hides this column whenever the tool panel is visible.
    m_toolPanel->installEventFilter(this);

    m_splitter = new QSplitter(this);
    m_splitter->setObjectName(QStringLiteral("ContactSplitter"));
    m_splitter->addWidget(m_view);
    m_splitter->addWidget(m_right);
    m_splitter->addWidget(m_toolPanel);
    // Only the table stretches when the page resizes. No pane can be collapsed.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setStretchFactor(2, 0);
    for (int i = 0; i < m_splitter->count(); ++i)
        m_splitter->setCollapsible(i, false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_head);
    layout->addWidget(m_sortPanel);
    layout->addWidget(m_splitter, 1);

    m_details->setCountCaption(m_book.fewFieldsCaption());
    m_menu = buildContactMenu(*this, m_shell);
    m_side = buildContactSidePanel(*this, m_shell);
    // Needs `m_menu` and `m_side`, which are handed to the shell there.
    registerWithShell();
}

QString ContactBookPage::dataPath(const QString& relative) const {
    return m_shell.dataFolder().path(relative);
}

// The contacts file's reader refreshes the count caption after loading. Its writer returns success
// without saving when the book reports the file unreadable, so that file is left as it is.
void ContactBookPage::registerWithShell() {
    m_shell.addStoredFile({kContactsFile,
                           [this](const QString& path) {
                               const storage::IoResult r = m_book.loadFile(path);
                               m_details->setCountCaption(m_book.fewFieldsCaption());
                               return r;
                           },
                           [this](const QString& path) {
                               if (m_book.contactsFileUnreadable())
                                   return storage::IoResult::success();
                               return m_book.saveFile(path);
                           }});
    // Notes load into the search expander's notes box joined by newlines. Before saving they are
    // read back from that box with `memoLines`.
    m_shell.addStoredFile({kNotesFile,
                           [this](const QString& path) {
                               const storage::IoResult r = m_book.loadNotes(path);
                               m_notes->setPlainText(m_book.notes().join(QLatin1Char('\n')));
                               return r;
                           },
                           [this](const QString& path) {
                               m_book.setNotes(memoLines(m_notes));
                               return m_book.saveNotes(path);
                           }});
    m_shell.setModuleMenu(kPageName, m_menu);
    m_shell.setNavigationPanel(NavigationPanel::Contacts, m_side);
    // The print preview window hides and prints columns of this page's contact table.
    m_shell.provide(this);
    // Clears any search so the table holds every contact again at shutdown.
    connect(&m_shell, &ShellContext::aboutToShutDown, this, [this] { emptySearch(); });
    joinSearch();
}

void ContactBookPage::joinSearch() {
    // Found by first, middle and last name, and by anything else written about the contact.
    joinTableSearch(m_shell, this, m_book.table(),
                    search::RecordTableSearch::describe(
                        contacts::ContactFields::description(), kPageName,
                        QStringLiteral("Contacts"),
                        {contacts::FirstName, contacts::MiddleName, contacts::LastName}),
                    [this](int row) {
                        // Clears the narrowing, shows the page, then makes the first-name cell of
                        // the hit's row current and selects it as a click would.
                        emptySearch();
                        showThisPage();
                        m_book.table().setCurrentCell(contacts::FirstName, row);
                        selectRow(contacts::FirstName, row);
                    });
}

void ContactBookPage::showThisPage() {
    m_shell.showPage(kPageName);
}

// Show and Hide on the tool panel toggle the views column opposite to it. The card's target is the
// view's rectangle moved by the splitter's position, because the view sits in the splitter while
// the card sits on the page. With the splitter at (0, 40) and the view at (0, 0, 500, 300), the
// card covers (0, 40, 500, 300). Events are passed on, never consumed.
bool ContactBookPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_toolPanel && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_right->setVisible(!m_toolPanel->isVisibleTo(this));
    if (watched == m_view && event->type() == QEvent::Resize && m_card->isVisible())
        m_card->placeOver(m_view->geometry().translated(m_splitter->pos()));
    return QWidget::eventFilter(watched, event);
}

void ContactBookPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Leaving the page shows every contact again.
    emptySearch();
}

// Clearing the edit emits `textChanged`, which already searches for the empty string. The second
// branch covers a narrowed table whose edit is already empty.
void ContactBookPage::emptySearch() {
    if (!m_search->text().isEmpty())
        m_search->clear();
    else if (m_book.table().isNarrowed())
        m_book.search(QString());
}

// An outcome may hold both texts; the confirmation is shown before the error.
void ContactBookPage::showOutcome(const storage::RecordOutcome& out) {
    if (!out.confirmation.isEmpty())
        showConfirmation(this, out.confirmation);
    if (!out.error.isEmpty())
        showError(this, out.error);
}

// The written file is opened only when the outcome is ok.
void ContactBookPage::showOutcomeAndOpen(const storage::RecordOutcome& out, const QString& path) {
    showOutcome(out);
    if (out.ok())
        openFileWithDesktop(path);
}

void ContactBookPage::afterRowsChanged() {
    m_details->setCountCaption(m_book.fewFieldsCaption());
}

// Prefers the shell's window named "TPrint_Pr", then the page's own preview if one was made.
void ContactBookPage::hidePrintPreview() {
    QWidget* preview = m_shell.secondaryWindow(QStringLiteral("TPrint_Pr"));
    if (!preview)
        preview = m_ownPreview;
    if (preview)
        preview->hide();
}

// The page's own preview is parented to the shell's main window if there is one, otherwise to this
// page's window.
void ContactBookPage::openPrintPreview() {
    QWidget* preview = m_shell.secondaryWindow(QStringLiteral("TPrint_Pr"));
    if (!preview) {
        // Without the shell's window (a page on its own) one is made here once and kept.
        if (!m_ownPreview)
            m_ownPreview = createContactPrintPreview(
                m_shell, m_shell.mainWindow() ? m_shell.mainWindow() : window());
        preview = m_ownPreview;
    }
    preview->show();
    preview->raise();
    preview->activateWindow();
}

// The preview, card and sort panel are hidden even for a row that is rejected. Rows below 1 or
// past the end change nothing else. The memo gets the summary with carriage returns turned into
// newlines; it is the text `printSummary` prints.
void ContactBookPage::selectRow(int column, int row) {
    Q_UNUSED(column);
    hidePrintPreview();
    m_card->hide();
    m_sortPanel->hide();
    if (row < 1 || row >= m_book.table().rowCount())
        return;
    m_editPanel->loadRow(m_book.table(), row);
    m_picture->showPicture(m_editPanel->pictureEdit()->text());
    m_head->setText(m_book.headCaption(row));
    m_details->showCells(m_book.rowCells(row));
    const QString summary = m_book.summaryText(row);
    m_details->showSummary(summary);
    m_memo->setPlainText(QString(summary).replace(QChar(13), QLatin1Char('\n')));
    saveIfChanged();
}

// The card is placed after it is shown, and `eventFilter` keeps it over the table on later
// resizes.
void ContactBookPage::showCard(int row) {
    hidePrintPreview();
    if (row < 1 || row >= m_book.table().rowCount())
        return;
    m_card->showCard(m_book.cardTitle(row), m_book.cardLabels(row),
                     m_book.table().cell(contacts::ContactImage, row));
    m_card->show();
    m_card->placeOver(m_view->geometry().translated(m_splitter->pos()));
}

// The picture follows the edit panel's path. When the outcome names a row, the view scrolls to its
// current index before the outcome is shown.
void ContactBookPage::addContact() {
    const storage::RecordOutcome out = m_book.addContact(m_editPanel->values());
    m_picture->showPicture(m_editPanel->pictureEdit()->text());
    afterRowsChanged();
    if (out.row >= 0)
        m_view->scrollTo(m_view->currentIndex());
    showOutcome(out);
}

// Edits the table's current row with the edit panel's values.
void ContactBookPage::editContact() {
    const storage::RecordOutcome out =
        m_book.editContact(m_book.table().currentRow(), m_editPanel->values());
    m_editPanel->showPicture(m_editPanel->pictureEdit()->text());
    afterRowsChanged();
    showOutcome(out);
}

void ContactBookPage::deleteContactMenu() {
    const storage::RecordOutcome out = m_book.deleteContact(m_book.table().currentRow());
    clearFields();
    showOutcome(out);
}

// Deletes from the first to the last of the selected rows, or only the current row when none is
// selected. The view allows only contiguous selection, so selected rows 3, 4 and 5 give
// `deleteRows(3, 5)`.
void ContactBookPage::deleteContactBlock() {
    const QVector<int> selected = m_view->selectedTableRows();
    const int current = m_book.table().currentRow();
    const storage::RecordOutcome out =
        m_book.deleteRows(selected.isEmpty() ? current : selected.first(),
                          selected.isEmpty() ? current : selected.last());
    clearFields();
    afterRowsChanged();
    showOutcome(out);
}

void ContactBookPage::clearFields() {
    m_editPanel->clearFields();
}

void ContactBookPage::clearAllRows() {
    m_book.clearAllRows();
}

// Unlike `clearAllRows`, this also empties the detail tabs' cells.
void ContactBookPage::wipeTables() {
    m_book.wipe();
    m_details->clearCells();
}

void ContactBookPage::showSortPanel() {
    m_sortPanel->show();
}

void ContactBookPage::sortContacts() {
    m_book.sortOn(m_sortPanel->column());
    m_sortPanel->hide();
}

// The search is cleared first. Cancelling the file dialog or the import options dialog does
// nothing. The count caption is refreshed only for the side panel form.
void ContactBookPage::importContacts(ImportForm form) {
    emptySearch();
    const QString path =
        askOpenFileName(this, QStringLiteral("Import Contacts"),
                        dataPath(QStringLiteral("Contacts")), QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    storage::TableImportOptions options;
    if (!TableImportDialog::ask(this, path, options))
        return;
    const storage::RecordOutcome out = m_book.importFile(path, options, form);
    if (form == ImportForm::SidePanel)
        afterRowsChanged();
    showOutcome(out);
}

// Always writes "Contacts\\Contacts.CSV" under the data folder, after clearing the search so the
// table is whole.
void ContactBookPage::exportCsv() {
    emptySearch();
    const QString path = dataPath(QStringLiteral("Contacts\\Contacts.CSV"));
    const storage::RecordOutcome out = m_book.exportCsv(path);
    showOutcomeAndOpen(out, path);
}

// The dialog edits `m_htmlSettings` itself, so choices carry over to the next export. Cancelling
// does nothing.
void ContactBookPage::exportHtml() {
    if (!HtmlSettingsDialog::ask(this, m_htmlSettings))
        return;
    const QString path = dataPath(QStringLiteral("Contacts\\Contacts.html"));
    const storage::RecordOutcome out = m_book.exportHtml(path, m_htmlSettings);
    showOutcomeAndOpen(out, path);
}

// Uses a copy of the settings titled with the contact's card title, so the page's settings keep
// their own title.
void ContactBookPage::exportCurrentContactHtml() {
    showThisPage();
    const int row = m_book.table().currentRow();
    if (row < 1 || row >= m_book.table().rowCount()) {
        showError(this, QStringLiteral("Choose a contact in the list first."));
        return;
    }
    storage::HtmlSettings settings = m_htmlSettings;
    settings.title = m_book.cardTitle(row).trimmed();
    if (!HtmlSettingsDialog::ask(this, settings))
        return;
    const QString path = dataPath(QStringLiteral("Contacts\\Current_Contact.html"));
    const storage::RecordOutcome out = m_book.exportContactHtml(row, path, settings);
    showOutcomeAndOpen(out, path);
}

// Uses the selected rows, or the current row when none is selected. Rows below 1 or past the end
// are dropped, so the result may be empty.
QVector<int> ContactBookPage::chosenRows() const {
    QVector<int> rows = m_view->selectedTableRows();
    if (rows.isEmpty())
        rows << m_book.table().currentRow();
    rows.removeIf([this](int r) { return r < 1 || r >= m_book.table().rowCount(); });
    return rows;
}

void ContactBookPage::exportVCard() {
    ContactVCardCommands(this, m_book, dataPath(QStringLiteral("Contacts")))
        .exportContacts(chosenRows());
}

// The count caption is refreshed only when the import reports success.
void ContactBookPage::importVCard() {
    emptySearch();
    if (ContactVCardCommands(this, m_book, dataPath(QStringLiteral("Contacts"))).importContacts())
        afterRowsChanged();
}

// Prints the memo, which `selectRow` fills with the current contact's summary, in a 12-point font.
void ContactBookPage::printSummary(QPrinter* printer) {
    showThisPage();
    QFont font = m_memo->font();
    font.setPointSize(12);
    printPlainText(this, printer,
                   {QStringLiteral("Print Current Contact Info."), QStringLiteral("Contact"),
                    m_memo->toPlainText().split(QLatin1Char('\n')), font, false});
}

// Only JPEG files are offered. The path is shown on both the page's picture and the edit panel's;
// unlike `pictureChosen`, nothing is saved here.
void ContactBookPage::choosePanelPicture() {
    const QString path =
        askOpenFileName(this, QStringLiteral("Open"), dataPath(QStringLiteral("Contacts")),
                        QStringLiteral("JPEGe (*.jpg)"));
    if (path.isEmpty())
        return;
    m_editPanel->pictureEdit()->setText(path);
    m_picture->showPicture(path);
    m_editPanel->showPicture(path);
}

void ContactBookPage::saveIfChanged() {
    if (const storage::IoResult r = m_book.saveIfChanged(); !r)
        showError(this, r.message);
}

void ContactBookPage::slideOutEditPanel() {
    showThisPage();
    // Showing the tool panel hides the views column through `eventFilter`.
    m_toolPanel->show();
    m_editPanel->showPicture(m_editPanel->pictureEdit()->text());
    m_card->hide();
}

} // namespace norvane::gui
