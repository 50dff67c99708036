/*
 * Builds one collection page around a record collection and runs its shared commands. The
 * constructor creates, in order, the command tool bar, the record table view, the edit panel
 * frame, and the side column (picture box, display labels, display memo and the fields kept on the
 * page). It then either lays these out or hides the tool bar and side column, builds the drop-down
 * menu and joins the shell's search. A row click copies the record into the panel's fields; every
 * field change is mirrored into the display labels and memo through showField. Add, edit, delete,
 * sort, import and export hand the work to the collection and show the returned RecordOutcome.
 */
#include "gui/widgets/collection_page/collection_page_kit.h"

#include "gui/shell/shell_context.h"
#include "gui/shell/table_search.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/edit_panel_frame.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/html_settings_dialog.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_find_dialog.h"
#include "gui/widgets/table_import_dialog.h"
#include "gui/widgets/table_print_preview.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace norvane::gui {

using collections::CommandForm;
using storage::RecordOutcome;

CollectionPageKit::CollectionPageKit(QWidget* page, ShellContext& shell,
                                     collections::RecordCollection& collection,
                                     CollectionPageDescription description,
                                     const QVector<PageCommand>& commands)
    : QObject(page), m_page(page), m_shell(shell), m_collection(collection),
      m_description(std::move(description)) {
    // A page with sub-pages hands the kit one of them, already named.
    if (m_page->objectName().isEmpty())
        m_page->setObjectName(m_description.pageName);
    auto* toolbar = new QWidget(page);
    toolbar->setObjectName(m_description.toolbarName);
    m_toolButtons = addCommandButtons(toolbar, commands);
    buildTable(commands);
    // The panel must exist before buildSideColumn and the fieldChanged connection below, since
    // both reach its fields through fields().
    m_panel = new EditPanelFrame(m_collection.description(), m_description, page);
    // A page whose add and edit sit on the tool bar has no panel buttons, so each connection is
    // made only when its button exists.
    if (m_panel->addButton())
        connect(m_panel->addButton(), &QToolButton::clicked, this, &CollectionPageKit::addRecord);
    if (m_panel->editButton())
        connect(m_panel->editButton(), &QToolButton::clicked, this, &CollectionPageKit::editRecord);
    connect(fields(), &CollectionEditPanel::fieldChanged, this, &CollectionPageKit::showField);
    // Built after the panel because buildDisplay takes the OnPage controls out of the panel and
    // into this column.
    QWidget* side = buildSideColumn();
    if (m_description.pageLaysOut) {
        toolbar->hide();
        side->hide();
    } else {
        layOut(toolbar, side);
    }
    m_menu = buildCommandMenu(m_description.menuTitle, m_description.menuName, page, commands);
    // Joined last, when the view and panel a search hit loads into already exist.
    joinSearch();
}

void CollectionPageKit::joinSearch() {
    // Without a search caption the page name is used with underscores as spaces: "Movie_Manager"
    // gives "Movie Manager". The name is copied first because replace() works in place and
    // pageName must stay intact for showPage.
    search::RecordTableSearch::Description described = search::RecordTableSearch::describe(
        m_collection.description(), m_description.pageName,
        m_description.searchCaption.isEmpty()
            ? QString(m_description.pageName).replace(QLatin1Char('_'), QLatin1Char(' '))
            : m_description.searchCaption,
        {}, m_collection.rules().numbered);
    // A hit needs a column to make current and load, so a description without title columns stays
    // out of the search.
    if (described.titleColumns.isEmpty())
        return;
    const int titleColumn = described.titleColumns.first();
    joinTableSearch(m_shell, this, m_collection.table(), described,
                    [this, titleColumn](int row) { openSearchHit(titleColumn, row); });
}

// Emptying the box first runs search("") through the attachSearchBox connection, so the table is
// no longer narrowed when the hit's cell becomes current; loadRow then finds the box empty and
// skips its own reselection.
void CollectionPageKit::openSearchHit(int titleColumn, int row) {
    if (m_searchBox)
        m_searchBox->clear();
    m_shell.showPage(m_description.pageName);
    m_collection.table().setCurrentCell(titleColumn, row);
    loadRow(titleColumn, row);
}

CollectionEditPanel* CollectionPageKit::fields() const {
    return m_panel->fields();
}

void CollectionPageKit::buildTable(const QVector<PageCommand>& commands) {
    m_view = new RecordTableView(m_page);
    m_view->setObjectName(m_description.tableName);
    m_view->setRecordTable(&m_collection.table());
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    addCommandPopup(m_view, commands)->setObjectName(m_description.popupName);
    // recordClicked hands its column and row straight to loadRow.
    connect(m_view, &RecordTableView::recordClicked, this, &CollectionPageKit::loadRow);
    if (m_collection.rules().numbered) {
        // After the view's own layout of the changed table.
        connect(&m_collection.table(), &storage::RecordTable::reset, this,
                &CollectionPageKit::fitNumberColumn);
        fitNumberColumn();
    }
}

// Example: with one fixed row and 1200 rows in all, count is 1199, four digits, so the needed
// width is the advance of "8888" plus 12 pixels. The max(1, …) keeps an empty list measuring one
// digit.
void CollectionPageKit::fitNumberColumn() {
    // The stored width (37 pixels for the movies) holds three digits; a longer list widens the
    // shown column rather than eliding its numbers.
    const storage::RecordTable& table = m_collection.table();
    // A stored width of zero leaves the number column hidden.
    if (table.columnWidth(0) == 0)
        return;
    const int count = std::max(1, table.rowCount() - table.fixedRows());
    const QString widest(QString::number(count).size(), QLatin1Char('8'));
    const int needed = m_view->fontMetrics().horizontalAdvance(widest) + 12;
    // The column only ever widens; a list that shrinks keeps the wider column.
    if (m_view->columnWidth(0) < needed)
        m_view->setColumnWidth(0, needed);
}

QWidget* CollectionPageKit::buildSideColumn() {
    auto* column = new QWidget(m_page);
    m_side = new QVBoxLayout(column);
    m_side->setContentsMargins(0, 0, 0, 0);
    // Only the first InPictureBox field gets a picture box; its column is kept in m_pictureField
    // for loadRow and loadPicture.
    const auto pictures = m_collection.description().fieldsIn(storage::InPictureBox);
    if (!pictures.isEmpty()) {
        m_pictureField = pictures.first();
        m_picture = new PictureBox(column);
        m_picture->setObjectName(m_description.pictureName);
        m_picture->setPlaceholderPath(dataPath(m_pictureField->placeholder));
        m_picture->setPlaceholderText(m_description.pictureCaption);
        // The lambda's context is the picture box, so the connection ends with it; the enlarged
        // view shows whatever path the box holds at that moment.
        connect(m_picture, &PictureBox::enlargeRequested, m_picture,
                [this] { showEnlargedPicture(m_page, m_picture->picturePath()); });
        // The picture box, the display memo and each OnPage control all take stretch 1, sharing
        // the column's spare height.
        m_side->addWidget(m_picture, 1);
    }
    buildDisplay(m_side);
    return column;
}

void CollectionPageKit::buildDisplay(QVBoxLayout* column) {
    const storage::RecordDescription& d = m_collection.description();
    QWidget* parent = column->parentWidget();
    const auto labels = d.fieldsIn(storage::InDisplayLabel);
    if (!labels.isEmpty()) {
        auto* form = new QFormLayout;
        for (const storage::RecordField* f : labels) {
            auto* label = new QLabel(parent);
            // Without a displayControl name the label is named after the field's control plus
            // "_Display", so a control "Title_Edit" gives "Title_Edit_Display".
            label->setObjectName(f->displayControl.isEmpty()
                                     ? f->control + QStringLiteral("_Display")
                                     : f->displayControl);
            label->setWordWrap(true);
            label->setAccessibleName(f->label());
            form->addRow(f->label(), label);
            // Keyed by column, the same key fieldChanged carries, so showField finds the label in
            // one lookup.
            m_displayLabels.insert(f->column, label);
        }
        column->addLayout(form);
    }
    if (!d.fieldsIn(storage::InDisplayMemo).isEmpty()) {
        m_displayMemo = new QPlainTextEdit(parent);
        // The fallback name uses the record description's table name, not the table view's object
        // name.
        m_displayMemo->setObjectName(m_description.displayMemoName.isEmpty()
                                         ? d.tableName + QStringLiteral("_Memo")
                                         : m_description.displayMemoName);
        m_displayMemo->setReadOnly(true);
        column->addWidget(m_displayMemo, 1);
    }
    // Fields kept on the page itself (a notes memo) leave the panel for the side column.
    for (const storage::RecordField* f : d.fieldsIn(storage::OnPage)) {
        QWidget* control = fields()->control(f->control);
        control->setParent(parent);
        // A widget given a new parent stays hidden until shown, so show() is needed after
        // setParent.
        control->show();
        column->addWidget(control, 1);
    }
}

// The table and side column share a splitter at 3 to 2; the body takes all spare height so the
// tool bar keeps its own.
void CollectionPageKit::layOut(QWidget* toolbar, QWidget* side) {
    auto* splitter = new QSplitter(m_page);
    splitter->addWidget(m_view);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* body = new QHBoxLayout;
    body->addWidget(splitter, 1);
    // A floating panel lies over the page, outside every layout.
    if (m_panel->style() != PanelStyle::Floating)
        body->addWidget(m_panel);
    m_layout = new QVBoxLayout(m_page);
    m_layout->addWidget(toolbar);
    m_layout->addLayout(body, 1);
}

// The loader and saver capture the collection by pointer. Saving onto the collection's own file
// while it is marked unreadable is skipped and reported as success, so that file is not
// overwritten.
StoredFile CollectionPageKit::storedFile(const QString& relative) const {
    collections::RecordCollection* c = &m_collection;
    return {relative, [c](const QString& path) { return c->loadFile(path); },
            [c](const QString& path) {
                if (c->fileUnreadable() && QFileInfo(path) == QFileInfo(c->file()))
                    return storage::IoResult::success();
                return c->saveFile(path);
            }};
}

// Inserts before the last item, the body layout added last in layOut, so the widget lands between
// the tool bar and the table; m_layout is set only by layOut, so this needs a page the kit lays
// out.
void CollectionPageKit::addAboveTable(QWidget* widget) {
    m_layout->insertWidget(m_layout->count() - 1, widget);
}

void CollectionPageKit::addToSideColumn(QWidget* widget, int stretch) {
    m_side->addWidget(widget, stretch);
}

// m_searchBox is a QPointer, so a deleted box reads as null in loadRow and openSearchHit.
void CollectionPageKit::attachSearchBox(QLineEdit* box) {
    m_searchBox = box;
    connect(box, &QLineEdit::textChanged, this, &CollectionPageKit::search);
}

QDateEdit* CollectionPageKit::addDatePicker(const QString& fieldControl, const QString& pickerName,
                                            const QString& format) {
    // The picker is created with today's date before its dateChanged connection exists, so
    // creating it writes nothing into the field.
    auto* picker = new QDateEdit(QDate::currentDate(), fields());
    picker->setObjectName(pickerName);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(format);
    picker->setAccessibleName(pickerName);
    fields()->insertAfter(fieldControl, QString(), picker);
    CollectionEditPanel* f = fields();
    connect(picker, &QDateEdit::dateChanged, f, [f, fieldControl, format](const QDate& d) {
        // The English locale keeps month names in the format independent of the system locale; the
        // field itself stays editable text.
        f->setText(fieldControl, QLocale(QLocale::English).toString(d, format));
    });
    return picker;
}

QString CollectionPageKit::dataPath(const QString& relative) const {
    return m_shell.dataFolder().path(relative);
}

// The label is set only for columns with a display label; the memo is rebuilt for a change to any
// described column, not just memo fields.
void CollectionPageKit::showField(int column, const QString& text) {
    if (QLabel* label = m_displayLabels.value(column))
        label->setText(text);
    if (m_displayMemo && m_collection.description().fieldForColumn(column))
        showDisplayMemo();
}

void CollectionPageKit::showDisplayMemo() {
    QStringList lines;
    for (const storage::RecordField* f :
         m_collection.description().fieldsIn(storage::InDisplayMemo)) {
        // A memo shows as its lines, whatever form the table keeps them in.
        auto* memo = qobject_cast<QPlainTextEdit*>(fields()->control(f->control));
        // Memo fields read from their control as plain text; other fields go through fieldText,
        // whose CR LF breaks are turned into plain line breaks below.
        QString value = memo ? memo->toPlainText() : fields()->fieldText(f->column);
        value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // With labels on, a memo field labelled "Notes" holding "a\r\nb" shows as "Notes a" and
        // "b" on two lines.
        lines.append(m_description.displayMemoLabels ? f->label() + QLatin1Char(' ') + value
                                                     : value);
    }
    const QString text = lines.join(QLatin1Char('\n'));
    // Setting the text only when it differs leaves the memo untouched by changes that don't alter
    // it.
    if (m_displayMemo->toPlainText() != text)
        m_displayMemo->setPlainText(text);
}

void CollectionPageKit::runChangeAction() {
    if (!m_description.changeAction.isEmpty())
        m_shell.triggerAction(m_description.changeAction);
}

// The three parts are independent: one outcome may show a confirmation, set the pager caption and
// show an error, in that order.
void CollectionPageKit::showOutcome(const RecordOutcome& out) {
    if (!out.confirmation.isEmpty())
        showConfirmation(m_page, out.confirmation);
    if (!out.pagerCaption.isEmpty())
        m_shell.setPagerCaption(out.pagerCaption);
    if (!out.error.isEmpty())
        showError(m_page, out.error);
}

void CollectionPageKit::showOutcomeAndOpen(const RecordOutcome& out, const QString& path) {
    showOutcome(out);
    // The exported file is opened only when the export succeeded.
    if (out.ok())
        openFileWithDesktop(path);
}

void CollectionPageKit::clearPanel() {
    // Fields named in keptByNew keep their text; the rest are emptied and, when
    // clearRestoresDefaults is set, get their default text back.
    fields()->clearFields(m_description.keptByNew, m_description.clearRestoresDefaults);
    if (m_picture)
        m_picture->showPlaceholder();
}

void CollectionPageKit::afterListChange(const RecordOutcome& out) {
    // The change action runs whatever the outcome; the row is selected only when the outcome names
    // one (row ≥ 0), on the key column.
    runChangeAction();
    if (out.row >= 0) {
        m_collection.table().setCurrentCell(m_collection.keyColumn(), out.row);
        m_view->scrollTo(m_view->currentIndex());
    }
    // The panel closes only after a successful change on pages that ask for it.
    if (out.ok() && m_description.closePanelAfterChange)
        m_panel->slideIn();
}

void CollectionPageKit::newRecord() {
    clearPanel();
    m_panel->slideOut();
}

void CollectionPageKit::openPanel() {
    m_panel->slideOut();
}

// Unlike clearPanel, the public clear also runs the page's change action.
void CollectionPageKit::clearFields() {
    clearPanel();
    runChangeAction();
}

void CollectionPageKit::loadPicture(const QString& dialogTitle) {
    if (!m_pictureField)
        return;
    const QString path = pickPicture(m_pictureField->column, dialogTitle);
    if (!path.isEmpty())
        m_picture->showPicture(path);
}

QString CollectionPageKit::pickPicture(int column, const QString& dialogTitle) {
    const storage::RecordField* f = m_collection.description().fieldForColumn(column);
    if (!f)
        return {};
    // The dialog starts in the field's start folder in the data folder and filters by the field's
    // format; an unknown column returns empty without asking.
    const QString path = askOpenFileName(m_page, dialogTitle, dataPath(f->startFolder), f->format);
    if (!path.isEmpty())
        fields()->setFieldText(column, path);
    return path;
}

void CollectionPageKit::editCurrent() {
    const storage::RecordTable& table = m_collection.table();
    const int row = table.currentRow();
    // A current row among the fixed rows or past the end loads nothing, and the panel opens with
    // whatever it already holds.
    if (row >= table.fixedRows() && row < table.rowCount())
        fields()->loadRow(table, row);
    m_panel->slideOut();
}

void CollectionPageKit::loadRow(int column, int row) {
    storage::RecordTable& table = m_collection.table();
    // Clicking an empty cell loads nothing and emits no rowLoaded; the search box is still emptied
    // below.
    if (!table.cell(column, row).isEmpty()) {
        fields()->loadRow(table, row);
        if (m_picture)
            m_picture->showPicture(fields()->fieldText(m_pictureField->column));
        Q_EMIT rowLoaded(row);
    }
    // Releasing the mouse empties the search box, which shows every row again; the clicked
    // record stays the current one, so a following Edit writes into it.
    if (m_searchBox && !m_searchBox->text().isEmpty()) {
        m_searchBox->clear();
        // Table rows and model rows differ while narrowed; a negative model row means the record
        // isn't shown, and the selection is left alone.
        const int modelRow = m_view->recordModel()->modelRow(row);
        if (modelRow >= 0) {
            const QModelIndex index = m_view->recordModel()->index(modelRow, column);
            m_view->setCurrentIndex(index);
            m_view->scrollTo(index);
        }
    }
}

void CollectionPageKit::addRecord() {
    // afterListChange runs before showOutcome so the list is updated and the changed row selected
    // before any message appears.
    const RecordOutcome out = m_collection.addRecord(fields()->values());
    afterListChange(out);
    showOutcome(out);
}

void CollectionPageKit::editRecord() {
    const RecordOutcome out =
        m_collection.editRecord(m_collection.table().currentRow(), fields()->values());
    afterListChange(out);
    showOutcome(out);
}

void CollectionPageKit::deleteRecord(CommandForm form) {
    const int rowsBefore = m_collection.table().rowCount();
    const RecordOutcome out = m_collection.deleteRecord(m_collection.table().currentRow(), form);
    // A changed row count is taken as a deletion; then the panel is emptied and the change action
    // runs, while a cancelled or failed delete leaves the fields as they were.
    if (m_collection.table().rowCount() != rowsBefore)
        clearFields();
    showOutcome(out);
}

void CollectionPageKit::sortRecords(CommandForm form) {
    showOutcome(m_collection.sortRecords(form));
}

void CollectionPageKit::sortOnCurrentColumn() {
    const storage::RecordTable& table = m_collection.table();
    // A column counts as chosen only when the current row is a record row and the view has a valid
    // current index; otherwise column 0 is sorted.
    const bool chosen = table.currentRow() >= table.fixedRows() && m_view->currentIndex().isValid();
    showOutcome(m_collection.sortOnColumn(chosen ? table.currentColumn() : 0));
}

void CollectionPageKit::saveRecords() {
    showOutcome(m_collection.saveRecords());
}

void CollectionPageKit::clearRecords() {
    showOutcome(m_collection.clearRecords());
}

void CollectionPageKit::importFile(CommandForm form, const QString& dialogTitle,
                                   const QString& folder, const QString& filter) {
    const QString path = askOpenFileName(m_page, dialogTitle, dataPath(folder), filter);
    // Cancelling the file dialog or the import options dialog returns with nothing changed.
    if (path.isEmpty())
        return;
    storage::TableImportOptions options;
    if (!TableImportDialog::ask(m_page, path, options))
        return;
    showOutcome(m_collection.importFile(path, options, form));
}

void CollectionPageKit::exportCsv(const QString& file) {
    const QString path = dataPath(file);
    showOutcomeAndOpen(m_collection.exportCsv(path), path);
}

void CollectionPageKit::exportHtml(const QString& file, storage::HtmlSettings& settings,
                                   bool askSettings) {
    // The page is written whatever the user answers in the settings dialog.
    if (askSettings)
        HtmlSettingsDialog::ask(m_page, settings);
    const QString path = dataPath(file);
    showOutcomeAndOpen(m_collection.exportHtml(path, settings), path);
}

void CollectionPageKit::exportWorkbook(const QString& file, storage::HiddenColumns hidden) {
    const QString path = dataPath(file);
    showOutcomeAndOpen(m_collection.exportWorkbook(path, hidden), path);
}

// The preview is centred at the given size.
void CollectionPageKit::printPreview(QSize size) {
    PreviewPlacement placement;
    placement.size = size;
    placement.centred = true;
    showTablePrintPreview(m_collection.table(), m_page, placement);
}

TableFindDialog* CollectionPageKit::openFindDialog(const QString& dialogName,
                                                   const QString& notFound, const QString& noMore) {
    // The dialog searches the view and belongs to the page; WA_DeleteOnClose deletes it on
    // closing, so the returned pointer is only good while it is open.
    auto* dialog = new TableFindDialog(m_view, TableFindDialog::Mode::Find, m_page);
    dialog->setObjectName(dialogName);
    dialog->setMessageTexts(notFound, noMore);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void CollectionPageKit::search(const QString& text) {
    // The page is brought on screen before the table is narrowed, so typing from elsewhere shows
    // the result.
    m_shell.showPage(m_description.pageName);
    m_collection.search(text);
}

} // namespace norvane::gui
