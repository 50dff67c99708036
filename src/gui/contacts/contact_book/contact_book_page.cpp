#include "gui/contacts/contact_book/contact_book_page.h"

#include "contacts/contact_book/contact_fields.h"
#include "gui/contacts/contact_book/contact_edit_panel.h"
#include "gui/contacts/contact_book/contact_views.h"
#include "gui/contacts/print_preview/contact_print_preview.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/html_settings_dialog.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/plain_text_printing.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/save_file_dialog.h"
#include "gui/widgets/table_find_dialog.h"
#include "gui/widgets/table_import_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using contacts::ContactBook;
using contacts::ImportForm;

namespace {

const QString kContactsFile = QStringLiteral("Contacts\\Contacts.dat");
const QString kNotesFile = QStringLiteral("photo\\photo1\\memo_Info.txt");
const QString kPageName = QStringLiteral("Contacts");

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
    m_view->setRecordTable(&m_book.table());
    m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_view->horizontalHeader()->setSectionsMovable(true);
    m_view->verticalHeader()->setDefaultSectionSize(21);
    connect(m_view, &RecordTableView::recordClicked, this, &ContactBookPage::selectRow);
    connect(m_view, &RecordTableView::recordDoubleClicked, this,
            [this](int, int row) { showCard(row); });
    buildPopup();

    m_details = new ContactDetailTabs(this);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->hide();

    m_image = new PictureBox(this);
    m_image->setObjectName(QStringLiteral("Image2"));
    m_image->setPlaceholderText(QStringLiteral("No picture"));
    m_image->setMinimumSize(120, 140);
    auto* openImage = new QToolButton(this);
    openImage->setObjectName(QStringLiteral("SpeedButton1"));
    openImage->setText(QStringLiteral("Open Image"));
    connect(openImage, &QToolButton::clicked, this, &ContactBookPage::choosePagePicture);
    auto* saveImage = new QToolButton(this);
    saveImage->setObjectName(QStringLiteral("SpeedButton2"));
    saveImage->setText(QStringLiteral("Save Image"));
    connect(saveImage, &QToolButton::clicked, this, &ContactBookPage::savePicture);

    m_card = new ContactCardPanel(this);
    m_card->hide();

    // Search expander with the free notes memo; it starts collapsed.
    m_searchToggle = new QToolButton(this);
    m_searchToggle->setObjectName(QStringLiteral("Search_Contact"));
    m_searchToggle->setText(QStringLiteral("Search Contact"));
    m_searchToggle->setToolTip(QStringLiteral("Click to Search Contacts"));
    m_searchToggle->setCheckable(true);
    m_searchToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_searchToggle->setArrowType(Qt::RightArrow);
    m_searchPanel = new QWidget(this);
    m_search = new QLineEdit(m_searchPanel);
    m_search->setObjectName(QStringLiteral("Edit14"));
    m_search->setClearButtonEnabled(true);
    m_notes = new QPlainTextEdit(m_searchPanel);
    m_notes->setObjectName(QStringLiteral("Notes_Food"));
    m_notes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* searchLayout = new QVBoxLayout(m_searchPanel);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(m_search);
    searchLayout->addWidget(new QLabel(QStringLiteral("Notes:"), m_searchPanel));
    searchLayout->addWidget(m_notes, 1);
    m_searchPanel->hide();
    connect(m_searchToggle, &QToolButton::toggled, this, [this](bool open) {
        m_searchToggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_searchPanel->setVisible(open);
        if (open)
            emptySearch();
    });
    connect(m_search, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_book.search(text); });

    // Sort panel, hidden until asked for.
    m_sortPanel = new QWidget(this);
    m_sortPanel->setObjectName(QStringLiteral("AdvSmoothPanel114_Column"));
    m_sortColumn = new QSpinBox(m_sortPanel);
    m_sortColumn->setObjectName(QStringLiteral("spinCountry"));
    m_sortColumn->setRange(0, 94);
    m_sortColumn->setValue(5);
    auto* sort = new QToolButton(m_sortPanel);
    sort->setObjectName(QStringLiteral("Sort_Column"));
    sort->setText(QStringLiteral("Sort"));
    connect(sort, &QToolButton::clicked, this, &ContactBookPage::sortContacts);
    auto* sortLayout = new QHBoxLayout(m_sortPanel);
    sortLayout->addWidget(new QLabel(QStringLiteral("Column #:"), m_sortPanel));
    sortLayout->addWidget(m_sortColumn);
    sortLayout->addWidget(sort);
    m_sortPanel->hide();

    // The "Add Contacts" slide-out panel.
    m_toolPanel = new QWidget(this);
    m_toolPanel->setObjectName(QStringLiteral("AdvToolPanel_Contact"));
    m_editPanel = new ContactEditPanel(m_toolPanel);
    auto* toolLayout = new QVBoxLayout(m_toolPanel);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    auto* slideIn = new QToolButton(m_toolPanel);
    slideIn->setObjectName(QStringLiteral("Email_Panel_Hide"));
    slideIn->setText(QStringLiteral("Hide"));
    slideIn->setToolTip(QStringLiteral("Slide the Add Contacts panel back"));
    connect(slideIn, &QToolButton::clicked, m_toolPanel, &QWidget::hide);
    toolLayout->addWidget(slideIn, 0, Qt::AlignRight);
    toolLayout->addWidget(m_editPanel);
    m_toolPanel->setMinimumWidth(340);
    m_toolPanel->hide();
    connect(m_editPanel->addButton(), &QToolButton::clicked, this, &ContactBookPage::addContact);
    connect(m_editPanel->editButton(), &QToolButton::clicked, this, &ContactBookPage::editContact);
    connect(m_editPanel->clearButton(), &QToolButton::clicked, this, &ContactBookPage::clearFields);
    connect(m_editPanel, &ContactEditPanel::pictureClicked, this,
            &ContactBookPage::choosePanelPicture);
    // Whenever the picture path changes the page's picture follows; a missing picture shows the
    // placeholder and nothing stops.
    connect(m_editPanel->pictureEdit(), &QLineEdit::textChanged, m_image, &PictureBox::showPicture);

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* pictureRow = new QHBoxLayout;
    auto* pictureButtons = new QVBoxLayout;
    pictureButtons->addWidget(openImage);
    pictureButtons->addWidget(saveImage);
    pictureButtons->addStretch(1);
    pictureRow->addWidget(m_image, 1);
    pictureRow->addLayout(pictureButtons);
    rightLayout->addLayout(pictureRow);
    rightLayout->addWidget(m_card);
    rightLayout->addWidget(m_details, 1);
    rightLayout->addWidget(m_searchToggle);
    rightLayout->addWidget(m_searchPanel, 1);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_view);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(splitter, 1);
    body->addWidget(m_toolPanel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_head);
    layout->addWidget(m_sortPanel);
    layout->addLayout(body, 1);

    m_details->setCountCaption(m_book.fewFieldsCaption());
    buildMenu();
    buildSidePanel();
    registerWithShell();
}

QString ContactBookPage::dataPath(const QString& relative) const {
    return m_shell.dataFolder().path(relative);
}

void ContactBookPage::buildPopup() {
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(m_view);
    popup->setObjectName(QStringLiteral("PopupClearContacts"));
    const auto item = [this, popup](const char* name, const char* text, auto slot) {
        QAction* a = popup->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
    };
    const auto openFind = [this](TableFindDialog::Mode mode) {
        auto* dialog = new TableFindDialog(m_view, mode, this);
        dialog->setObjectName(mode == TableFindDialog::Mode::Find
                                  ? QStringLiteral("AdvGridFindDialog4")
                                  : QStringLiteral("AdvGridReplaceDialog2"));
        dialog->setMessageTexts(QStringLiteral("Could not find text"),
                                QStringLiteral("No more occurrences of text "));
        if (mode == TableFindDialog::Mode::Replace)
            dialog->setReplaceQuestion(QStringLiteral("Replace this occurrence ?"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    };
    item("FindContact2", "Find Contact", [openFind] { openFind(TableFindDialog::Mode::Find); });
    item("ClearAll2", "Clear All", [this] { clearAllRows(); });
    item("FindandReplace1", "Find and Replace ",
         [openFind] { openFind(TableFindDialog::Mode::Replace); });
    item("SortList1", "Sort Contacts", [this] { showSortPanel(); });
    connect(m_view, &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint& at) { popup->popup(m_view->viewport()->mapToGlobal(at)); });
}

void ContactBookPage::buildMenu() {
    m_menu = new QMenu(QStringLiteral("Contacts"), this);
    m_menu->setObjectName(QStringLiteral("AdvPopupMenu2"));
    const auto item = [this](const char* name, const char* text, auto slot) {
        QAction* a = m_menu->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
    };
    item("MenuItem_CreateContact", "Create New Contact", [this] { slideOutEditPanel(); });
    item("MenuItem_EditContact", "Update/Edit Contact", [this] { slideOutEditPanel(); });
    item("MenuItem4", "Save Contacts to CSV", [this] { exportCsv(); });
    item("ImportContacts1", "Import Contacts", [this] { importContacts(ImportForm::Menu); });
    item("MenuItem2", "Delete Contact", [this] { deleteContactMenu(); });
    item("ClearAllContact1", "Clear All Contact", [this] { wipeTables(); });
    item("MenuItem_PrintCurrent", "Print Current Contact Info.", [this] { printSummary(); });
    item("MenuItem_CurrentHtml", "Save Current Contact As HTML",
         [this] { exportCurrentContactHtml(); });
    item("MenuItem_ContactCard", "Contact Card",
         [this] { m_shell.showPage(QStringLiteral("Contact_Card")); });
}

void ContactBookPage::buildSidePanel() {
    m_side = new QWidget(this);
    m_side->setObjectName(QStringLiteral("Contacts_Side_Panel"));
    auto* layout = new QVBoxLayout(m_side);
    const auto button = [this, layout](const char* name, const char* text, const char* hint,
                                       auto slot) {
        auto* b = new QToolButton(m_side);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(hint));
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(b, &QToolButton::clicked, this, slot);
        layout->addWidget(b);
    };
    button("AdvGlowButton_AddContact", "Add Contact", "Add Contact Information",
           [this] { slideOutEditPanel(); });
    button("AdvGlowButton_EditContact", "Update/Edit Contact",
           "Update or Edit  Contact Information", [this] { slideOutEditPanel(); });
    button("AdvGlowButton28", "Delete Contact", "Delete Contact Information", [this] {
        showThisPage();
        deleteContactBlock();
    });
    button("AdvGlowButton30", "Save Outlook Contacts to CSV",
           "Save Your Contact Information as an CSV File", [this] {
               showThisPage();
               exportCsv();
           });
    button("AdvGlowButton31", "Import Outlook Contacts", "Import a Contact CSV List", [this] {
        showThisPage();
        importContacts(ImportForm::SidePanel);
    });
    button("AdvGlowButton_PrintPreview", "Print Preview Contacts", "Print Preview Contacts",
           [this] {
               showThisPage();
               openPrintPreview();
           });
    button("AdvGlowButton_SaveHtml", "Save Contacts As HTML", "Save Contacts As HTML", [this] {
        showThisPage();
        exportHtml();
    });
    button("AdvGlowButton_PrintCurrent", "    Print Current Contact Info.",
           "Print Current Contact Info.", [this] { printSummary(); });
    button("AdvGlowButton_ContactCards", "    Contact Cards", "Contact Cards",
           [this] { m_shell.showPage(QStringLiteral("Contact_Card")); });
    layout->addStretch(1);
}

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
    m_shell.setNavigationPanel(1, m_side);
    connect(&m_shell, &ShellContext::aboutToShutDown, this, [this] { emptySearch(); });
}

void ContactBookPage::showThisPage() {
    m_shell.showPage(kPageName);
}

void ContactBookPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Leaving the page shows every contact again.
    emptySearch();
}

void ContactBookPage::emptySearch() {
    if (!m_search->text().isEmpty())
        m_search->clear();
    else if (m_book.table().isNarrowed())
        m_book.search(QString());
}

void ContactBookPage::showOutcome(const contacts::ContactOutcome& out) {
    if (!out.confirmation.isEmpty())
        showConfirmation(this, out.confirmation);
    if (!out.error.isEmpty())
        showError(this, out.error);
}

void ContactBookPage::afterRowsChanged() {
    m_details->setCountCaption(m_book.fewFieldsCaption());
}

void ContactBookPage::hidePrintPreview() {
    QWidget* preview = m_shell.secondaryWindow(QStringLiteral("TPrint_Pr"));
    if (!preview)
        preview = m_ownPreview;
    if (preview)
        preview->hide();
}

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

void ContactBookPage::selectRow(int column, int row) {
    Q_UNUSED(column);
    hidePrintPreview();
    m_card->hide();
    m_sortPanel->hide();
    if (row < 1 || row >= m_book.table().rowCount())
        return;
    m_editPanel->loadRow(m_book.table(), row);
    m_image->showPicture(m_editPanel->pictureEdit()->text());
    m_head->setText(m_book.headCaption(row));
    m_details->showCells(m_book.rowCells(row));
    const QString summary = m_book.summaryText(row);
    m_details->showSummary(summary);
    m_memo->setPlainText(QString(summary).replace(QChar(13), QLatin1Char('\n')));
    if (const storage::IoResult r = m_book.saveIfChanged(); !r)
        showError(this, r.message);
}

void ContactBookPage::showCard(int row) {
    hidePrintPreview();
    if (row < 1 || row >= m_book.table().rowCount())
        return;
    m_card->showCard(m_book.cardTitle(row), m_book.cardLabels(row),
                     m_book.table().cell(contacts::ContactImage, row));
    m_card->show();
}

void ContactBookPage::addContact() {
    const contacts::ContactOutcome out = m_book.addContact(m_editPanel->values());
    m_image->showPicture(m_editPanel->pictureEdit()->text());
    afterRowsChanged();
    if (out.row >= 0)
        m_view->scrollTo(m_view->currentIndex());
    showOutcome(out);
}

void ContactBookPage::editContact() {
    const contacts::ContactOutcome out =
        m_book.editContact(m_book.table().currentRow(), m_editPanel->values());
    m_editPanel->showPicture(m_editPanel->pictureEdit()->text());
    afterRowsChanged();
    showOutcome(out);
}

void ContactBookPage::deleteContactMenu() {
    const contacts::ContactOutcome out = m_book.deleteContact(m_book.table().currentRow());
    clearFields();
    showOutcome(out);
}

void ContactBookPage::deleteContactBlock() {
    int top = m_book.table().currentRow();
    int bottom = top;
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    if (!selected.isEmpty()) {
        top = INT_MAX;
        bottom = -1;
        for (const QModelIndex& index : selected) {
            const int row = m_view->recordModel()->tableRow(index.row());
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    const contacts::ContactOutcome out = m_book.deleteRows(top, bottom);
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

void ContactBookPage::wipeTables() {
    m_book.wipe();
    m_details->clearCells();
}

void ContactBookPage::showSortPanel() {
    m_sortPanel->show();
}

void ContactBookPage::sortContacts() {
    m_book.sortOn(m_sortColumn->value());
    m_sortPanel->hide();
}

void ContactBookPage::importContacts(ImportForm form) {
    emptySearch();
    const QString path =
        askOpenFileName(this, QStringLiteral("Import Contacts"),
                        dataPath(QStringLiteral("Contacts")), QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    collections::TableImportOptions options;
    if (!TableImportDialog::ask(this, path, options))
        return;
    const contacts::ContactOutcome out = m_book.importFile(path, options, form);
    if (form == ImportForm::SidePanel)
        afterRowsChanged();
    showOutcome(out);
}

void ContactBookPage::exportCsv() {
    emptySearch();
    const QString path = dataPath(QStringLiteral("Contacts\\Contacts.CSV"));
    const contacts::ContactOutcome out = m_book.exportCsv(path);
    showOutcome(out);
    if (out.ok())
        openFileWithDesktop(path);
}

void ContactBookPage::exportHtml() {
    if (!HtmlSettingsDialog::ask(this, m_htmlSettings))
        return;
    const QString path = dataPath(QStringLiteral("Contacts\\Contacts.html"));
    const contacts::ContactOutcome out = m_book.exportHtml(path, m_htmlSettings);
    showOutcome(out);
    if (out.ok())
        openFileWithDesktop(path);
}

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
    const contacts::ContactOutcome out = m_book.exportContactHtml(row, path, settings);
    showOutcome(out);
    if (out.ok())
        openFileWithDesktop(path);
}

void ContactBookPage::printSummary(QPrinter* printer) {
    showThisPage();
    QFont font = m_memo->font();
    font.setPointSize(12);
    printPlainText(this, printer,
                   {QStringLiteral("Print Current Contact Info."), QStringLiteral("Contact"),
                    m_memo->toPlainText().split(QLatin1Char('\n')), font, false});
}

void ContactBookPage::choosePanelPicture() {
    const QString path =
        askOpenFileName(this, QStringLiteral("Open"), dataPath(QStringLiteral("Contacts")),
                        QStringLiteral("JPEGe (*.jpg)"));
    if (path.isEmpty())
        return;
    m_editPanel->pictureEdit()->setText(path);
    m_image->showPicture(path);
    m_editPanel->showPicture(path);
}

void ContactBookPage::choosePagePicture() {
    const QString path =
        askOpenFileName(this, QStringLiteral("Open Image"), dataPath(QStringLiteral("Contacts")),
                        QStringLiteral("JPEG (*.jpg)"));
    if (path.isEmpty())
        return;
    m_editPanel->pictureEdit()->setText(path);
    m_image->showPicture(path);
    if (const storage::IoResult r = m_book.saveIfChanged(); !r)
        showError(this, r.message);
}

void ContactBookPage::savePicture() {
    QString name =
        askSaveFileName(this, QStringLiteral("Save Image"), dataPath(QStringLiteral("Contacts")),
                        QStringLiteral("JPEG (*.jpg)"));
    if (!name.isEmpty()) {
        // The picture is always written as JPEG, so the name gets that extension once.
        if (!name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
            name += QStringLiteral(".jpg");
        const QImage picture(m_image->picturePath());
        if (m_image->isShowingPlaceholder() || picture.isNull())
            showError(this, QStringLiteral("There is no contact picture to save."));
        else if (!picture.save(name, "JPG"))
            showError(this, QStringLiteral("The picture could not be saved as %1.").arg(name));
    }
    if (const storage::IoResult r = m_book.saveIfChanged(); !r)
        showError(this, r.message);
}

void ContactBookPage::slideOutEditPanel() {
    showThisPage();
    m_toolPanel->show();
    m_editPanel->showPicture(m_editPanel->pictureEdit()->text());
    m_card->hide();
}

} // namespace norvane::gui
