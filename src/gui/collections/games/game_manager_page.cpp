/*
 * Builds the "Game Manager" page from a GameCollection read from the games data file and a
 * CollectionPageKit that lays out the table, slide-out panel and picture box. The kit gets its
 * layout from gamePage() and its commands from commands(). It also holds the title label that
 * follows the Title field of the edit panel. The collection is built in the initialiser list
 * before the kit. The command lambdas read m_kit only when they run, so they can be built before
 * m_kit is assigned. Finally the kit's stored file is registered with the shell.
 */
#include "gui/collections/games/game_manager_page.h"

#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_view.h"
#include "storage/data_files.h"

#include <QLabel>

namespace norvane::gui {

using collections::CommandForm;
using collections::GameCollection;

namespace {

// Relative name of the games file, used twice: to open the collection and to register the same
// file with the shell, so both refer to one path.
constexpr const char* kGameFile = storage::dataFilePath(storage::DataFile::Games);

// Object names and captions the kit gives to the widgets it creates for this page; the panel
// slides out, since no fixed panel style is set.
CollectionPageDescription gamePage() {
    CollectionPageDescription d;
    d.pageName = QStringLiteral("Game_Manager");
    d.tableName = QStringLiteral("AdvStringGrid1_Game");
    d.panelName = QStringLiteral("Tool_Game");
    d.panelTitle = QStringLiteral("Game Manager");
    d.addName = QStringLiteral("Tool_Game_Add");
    d.addCaption = QStringLiteral("Add");
    d.closeName = QStringLiteral("Tool_Game_Close");
    d.focusControl = QStringLiteral("Pass12_Game");
    d.pictureName = QStringLiteral("Game_Image1");
    d.pictureCaption = QStringLiteral("No cover");
    d.displayMemoName = QStringLiteral("Memo1_Game");
    d.displayMemoLabels = false;
    return d;
}

} // namespace

// Member order puts m_games before m_kit, so the collection exists when the kit is handed a
// reference to it.
GameManagerPage::GameManagerPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_games(shell.dataFolder().path(QString::fromLatin1(kGameFile))) {
    // commands() runs before m_kit is assigned; each command dereferences m_kit only when
    // triggered, after the constructor has finished.
    m_kit = new CollectionPageKit(this, shell, m_games, gamePage(), commands());
    m_kit->view()->setToolTip(QStringLiteral("Right Click"));
    m_kit->pictureBox()->setToolTip(QStringLiteral("Click for larger image"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("AdvSmoothLabel1_Game"));
    m_title->setAlignment(Qt::AlignCenter);
    m_kit->addAboveTable(m_title);
    // The label is the connection's context, so the connection ends if the label is deleted first.
    connect(m_kit->fields(), &CollectionEditPanel::fieldChanged, m_title,
            [this](int column, const QString& text) {
                // Edits to any other column leave the title label as it is.
                if (column == GameCollection::Title)
                    m_title->setText(text);
            });
    // The stored file comes from the kit, which owns the table the shell needs to save.
    shell.addStoredFile(m_kit->storedFile(QString::fromLatin1(kGameFile)));
}

// One tool-bar tab that opens the panel, then four entries in the table's right-click menu.
QVector<PageCommand> GameManagerPage::commands() {
    // Shorthand for the pop-up place shared by the last four commands.
    constexpr auto Popup = CommandPlace::TablePopup;
    // The kit is built from these commands, so each one finds it when it runs.
    const auto kit = [this](auto command) { return [this, command] { command(*m_kit); }; };
    // The first command is the tool-bar tab; each remaining command is a pop-up menu item that
    // forwards to one kit call.
    return {
        // The tab the "Game Manager" panel slides out from.
        {CommandPlace::ToolBar, "Tool_Game_Tab", "Game Manager", "Show the Game Manager panel",
         kit([](CollectionPageKit& k) { k.openPanel(); })},
        {Popup, "Add_Game", "Add Game", {}, kit([](CollectionPageKit& k) { k.addRecord(); })},
        {Popup, "Edit_Game", "Edit Game", {}, kit([](CollectionPageKit& k) { k.editRecord(); })},
        {Popup, "Open_Image_Cover", "Open Image Cover", {}, kit([](CollectionPageKit& k) {
             k.loadPicture(QStringLiteral("Open Image Cover"));
         })},
        {Popup, "Delete_Game", "Delete Game", {}, kit([](CollectionPageKit& k) {
             k.deleteRecord(CommandForm::Toolbar);
         })},
    };
}

// Ownership passes to `parent` through Qt's parent-child tree.
QWidget* createGameManagerPage(ShellContext& shell, QWidget* parent) {
    return new GameManagerPage(shell, parent);
}

} // namespace norvane::gui
