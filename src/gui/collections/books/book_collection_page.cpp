/*
 * Assembles the book page from the shared collection-page kit. One tab holds the kit's table and
 * add panel; the other holds a gallery of the Books folder's JPEG covers. Commands are split
 * between the kit and a side bar, which the shell takes as the navigation panel. The add panel
 * gains a cover loader, a live search box and two web searches that follow the title field.
 * registerWithShell adds the book file and a notes file to the shell's stored files and registers
 * browser actions. The constructor order matters: the kit must exist before addPanelExtras and
 * registerWithShell use its panel and fields.
 */
#include "gui/collections/books/book_collection_page.h"

#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/collection_page/edit_panel_frame.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/picture_gallery.h"
#include "gui/widgets/record_table_view.h"
#include "storage/data_files.h"
#include "storage/text_list.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::BookCollection;
using collections::CommandForm;

namespace {

constexpr const char* kBookFile = storage::dataFilePath(storage::DataFile::Books);
constexpr const char* kNotesFile = storage::dataFilePath(storage::DataFile::BookNotes);

// Object names and captions the kit gives the page's widgets. keptByNew lists controls that a new
// record leaves filled, here the notes memo.
CollectionPageDescription bookPage() {
    CollectionPageDescription d;
    d.pageName = QStringLiteral("Book_Collection");
    d.tableName = QStringLiteral("StringGrid_Book");
    d.panelName = QStringLiteral("Add_Book_Panel");
    d.panelTitle = QStringLiteral("Add Book");
    d.addName = QStringLiteral("Book_2");
    d.addCaption = QStringLiteral("Add");
    d.editName = QStringLiteral("Book_1");
    d.editCaption = QStringLiteral("Edit");
    d.closeName = QStringLiteral("Add_Book_Close");
    d.focusControl = QStringLiteral("Edit1_book");
    d.keptByNew = {QStringLiteral("AdvMemo2_book")}; // the notes stay for the next book
    d.pictureName = QStringLiteral("Image12345");
    d.pictureCaption = QStringLiteral("No cover");
    d.menuTitle = QStringLiteral("Book Manager");
    d.menuName = QStringLiteral("AdvPopupMenu6");
    d.displayMemoName = QStringLiteral("AdvMemo4");
    d.displayMemoLabels = false;
    return d;
}

// Adds a caption row, then a row with a line edit and a Search button. Only the line edit is
// returned, so callers find the button afterwards by the object name passed as `button`.
QLineEdit* searchRow(QFormLayout* form, const char* label, const char* field, const char* button,
                     QWidget* parent) {
    auto* text = new QLineEdit(parent);
    text->setObjectName(QLatin1String(field));
    auto* go = new QPushButton(QStringLiteral("Search"), parent);
    go->setObjectName(QLatin1String(button));
    auto* row = new QHBoxLayout;
    row->addWidget(text, 1);
    row->addWidget(go);
    // The long caption stands over its field, so the field keeps the panel's width.
    form->addRow(new QLabel(QLatin1String(label), parent));
    form->addRow(row);
    return text;
}

} // namespace

BookCollectionPage::BookCollectionPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell),
      m_books(shell.dataFolder().path(QString::fromLatin1(kBookFile))) {
    setObjectName(QStringLiteral("Book_Collection"));
    m_tabs = new QTabWidget(this);
    auto* addTab = new QWidget(m_tabs);
    addTab->setObjectName(QStringLiteral("Add_Book"));
    // Tool-bar commands become side-bar buttons. All other places (drop-down menu and table popup)
    // go to the kit, which builds them.
    const QVector<PageCommand> all = commands();
    QVector<PageCommand> pageCommands, sideCommands;
    for (const PageCommand& c : all)
        (c.place == CommandPlace::ToolBar ? sideCommands : pageCommands).append(c);
    // The table, panel, fields and menu all come from the kit. The command lambdas already hold
    // `this`, so they reach this kit once it is assigned here.
    m_kit = new CollectionPageKit(addTab, shell, m_books, bookPage(), pageCommands);
    m_sideBar = new QWidget(this);
    m_sideBar->setObjectName(QStringLiteral("Book_Side_Bar"));
    addCommandButtons(m_sideBar, sideCommands, Qt::Vertical);
    // The side bar starts hidden; registerWithShell hands it to the shell as the BookCollection
    // navigation panel.
    m_sideBar->hide();
    m_gallery = new PictureGallery(QStringLiteral("Book Collection"), 100, m_tabs);
    m_gallery->setObjectName(QStringLiteral("AdvSmoothImageListBox3"));
    m_gallery->setFolder(shell.dataFolder().path(QStringLiteral("Books")),
                         {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")});
    m_tabs->addTab(addTab, QStringLiteral("Add Book"));
    m_tabs->addTab(m_gallery, QStringLiteral("Book Collection"));
    (new QVBoxLayout(this))->addWidget(m_tabs);

    m_kit->view()->setToolTip(QStringLiteral("Double Click, Right Click to clear all"));
    // A double-clicked record opens the add panel.
    connect(m_kit->view(), &RecordTableView::recordDoubleClicked, m_kit,
            &CollectionPageKit::openPanel);
    m_kit->pictureBox()->setToolTip(QStringLiteral("Click for larger image"));
    notes()->setToolTip(QStringLiteral("Notes about this book"));
    addPanelExtras();
    registerWithShell();
}

QMenu* BookCollectionPage::bookMenu() const {
    return m_kit->menu();
}

QPlainTextEdit* BookCollectionPage::notes() const {
    return qobject_cast<QPlainTextEdit*>(m_kit->fields()->control(QStringLiteral("AdvMemo2_book")));
}

QVector<PageCommand> BookCollectionPage::commands() {
    constexpr auto Side = CommandPlace::ToolBar; // the side bar of the navigation panel
    constexpr auto Menu = CommandPlace::DropDownMenu;
    // The kit is built from these commands, so each one finds it when it runs.
    const auto kit = [this](void (CollectionPageKit::*command)()) {
        return [this, command] { (m_kit->*command)(); };
    };
    // The side-bar and menu cover commands share this one action with the panel's "Load Book
    // Cover" button.
    const auto cover = [this] { m_kit->loadPicture(QStringLiteral("Load Book Cover")); };
    const auto remove = [this] { deleteBook(); };
    return {
        {Side, "AdvGlowButton79", "Add Book Information", {}, kit(&CollectionPageKit::newRecord)},
        {Side,
         "AdvGlowButton80",
         "Update Book Information",
         {},
         kit(&CollectionPageKit::editRecord)},
        {Side, "AdvGlowButton81", "Delete Book", {}, remove},
        {Side, "AdvGlowButton82", "Load Book Image Cover", {}, cover},
        {Side, "book_hide1", "Show Editer", {}, kit(&CollectionPageKit::openPanel)},
        {Menu,
         "MenuItem_NewBook",
         "Add New Book Information",
         {},
         kit(&CollectionPageKit::newRecord)},
        {Menu,
         "MenuItem_EditBook",
         "Update Book Information",
         {},
         kit(&CollectionPageKit::editRecord)},
        {Menu, "MenuItem_DeleteBook", "Delete Book", {}, remove},
        {Menu, "MenuItem_BookCover", "Load Book Image Cover", {}, cover},
        // Empties the rows but keeps them; the emptied list reaches the file at the next save.
        {CommandPlace::TablePopup,
         "ClearAll3",
         "Clear All",
         {},
         [this] { m_books.table().ClearDataRows(); }},
    };
}

void BookCollectionPage::addPanelExtras() {
    EditPanelFrame* panel = m_kit->panel();
    QFormLayout* form = m_kit->fields()->form();
    auto* load = new QPushButton(QStringLiteral("Load Book Cover"), panel);
    load->setObjectName(QStringLiteral("Book_1image"));
    connect(load, &QPushButton::clicked, this,
            [this] { m_kit->loadPicture(QStringLiteral("Load Book Cover")); });
    form->addRow(load);
    auto* search = new QLineEdit(panel);
    search->setObjectName(QStringLiteral("Edit101_book"));
    search->setPlaceholderText(QStringLiteral("Serch for Books, Just Start Typing"));
    search->setToolTip(search->placeholderText());
    form->addRow(QStringLiteral("Search:"), search);
    // The kit wires this box to its own table search, so typing filters the list.
    m_kit->attachSearchBox(search);
    m_coverText =
        searchRow(form, "Book Cover Image Search:", "Image11_book", "Search_book", m_kit->fields());
    m_storeText = searchRow(form, "Search To Download eBook:", "Torrent_book", "Torrent1_book",
                            m_kit->fields());
    // searchRow returned only the text fields, so the buttons are looked up by object name.
    // findChild searches the panel's whole subtree.
    connect(panel->findChild<QPushButton*>(QStringLiteral("Search_book")), &QPushButton::clicked,
            this, &BookCollectionPage::coverSearch);
    connect(panel->findChild<QPushButton*>(QStringLiteral("Torrent1_book")), &QPushButton::clicked,
            this, &BookCollectionPage::storeSearch);
    // Only the title column is mirrored into both web search fields, so editing the title keeps
    // the searches in step with it.
    connect(m_kit->fields(), &CollectionEditPanel::fieldChanged, this,
            [this](int column, const QString& text) {
                if (column != BookCollection::Title)
                    return;
                m_storeText->setText(text);
                m_coverText->setText(text);
            });
}

void BookCollectionPage::registerWithShell() {
    // The kit supplies the load and save pair for the book list file.
    m_shell.addStoredFile(m_kit->storedFile(QString::fromLatin1(kBookFile)));
    // The notes memo as it stands, whichever book it belongs to; a damaged file is kept.
    m_shell.addStoredFile({QString::fromLatin1(kNotesFile),
                           [this](const QString& path) {
                               // The memo's lines are joined with newlines on load and split on
                               // newlines on save, so it round-trips line for line. A failed read
                               // leaves the memo as it was, sets the flag and returns the error.
                               // The saver then reports success without writing.
                               QStringList lines;
                               const storage::IoResult r = storage::ReadTextList(lines, path);
                               m_notesUnreadable = !r;
                               if (r)
                                   notes()->setPlainText(lines.join(QLatin1Char('\n')));
                               return r;
                           },
                           [this](const QString& path) {
                               if (m_notesUnreadable)
                                   return storage::IoResult::success();
                               return storage::WriteTextList(
                                   notes()->toPlainText().split(QLatin1Char('\n')), path);
                           }});
    m_shell.setModuleMenu(QStringLiteral("Book_Collection"), bookMenu());
    m_shell.setNavigationPanel(NavigationPanel::BookCollection, m_sideBar);
    // The browser's "Book Information" panel fills the add panel's fields and adds the book.
    m_shell.registerAction(QString::fromLatin1(actions::SetBookField), [this](const QVariant& v) {
        // Expects a two-element list [column, text]; any other value is ignored.
        const QVariantList field = v.toList();
        if (field.size() == 2)
            m_kit->fields()->setFieldText(field[0].toInt(), field[1].toString());
    });
    m_shell.registerAction(QString::fromLatin1(actions::AddBookFromBrowser),
                           [this](const QVariant&) {
                               // The record is added from whatever the panel's fields hold, then
                               // the page is brought forward to show it.
                               m_kit->addRecord();
                               m_shell.showPage(QStringLiteral("Book_Collection"));
                           });
}

void BookCollectionPage::deleteBook() {
    // The memo is cleared only when the row count changed across deleteRecord. A delete that
    // removes no row keeps the notes.
    const int rowsBefore = m_books.table().rowCount();
    m_kit->deleteRecord(CommandForm::Toolbar);
    if (m_books.table().rowCount() != rowsBefore)
        notes()->clear();
}

void BookCollectionPage::search(const char* action, const QUrl& url) {
    // A registered shell action gets the URL first. Only when triggerAction returns false is the
    // URL opened through the desktop.
    if (!m_shell.triggerAction(QString::fromLatin1(action), url))
        openWithDesktop(url);
}

void BookCollectionPage::coverSearch() {
    search(actions::BookCoverSearch, BookCollection::coverSearch(m_coverText->text()));
}

void BookCollectionPage::storeSearch() {
    // The add panel is slid in before the store search runs.
    m_kit->panel()->slideIn();
    search(actions::BookStoreSearch, BookCollection::storeSearch(m_storeText->text()));
}

// Returns the page as a plain QWidget, with the shell and parent passed straight to the
// constructor.
QWidget* createBookCollectionPage(ShellContext& shell, QWidget* parent) {
    return new BookCollectionPage(shell, parent);
}

} // namespace norvane::gui
