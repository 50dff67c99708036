/*
 * Builds the Food Recipes page on a CollectionPageKit with a floating add panel. The same command
 * list feeds both the kit and a row of buttons placed under the chosen recipe. A "..." button
 * after the image field loads a picture through the kit. Printing a recipe prints the kit's
 * display memo as plain text, and the list can be printed through a print preview of the table.
 * The recipe file is registered with the shell as a stored file.
 */
#include "gui/collections/recipes/food_recipes_page.h"

#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/plain_text_printing.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_print_preview.h"
#include "storage/data_files.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>

namespace norvane::gui {

using collections::CommandForm;
using collections::RecipeCollection;

namespace {

constexpr const char* kRecipeFile = storage::dataFilePath(storage::DataFile::Recipes);

// The panel closes after each change, and the display memo shows values without labels.
CollectionPageDescription recipePage() {
    CollectionPageDescription d;
    d.pageName = QStringLiteral("Food_Recipes");
    d.tableName = QStringLiteral("AdvStringGrid_Food");
    d.panelStyle = PanelStyle::Floating;
    d.panelName = QStringLiteral("Add_Recipes_Panel");
    d.panelTitle = QStringLiteral("Add Recipes");
    d.addName = QStringLiteral("AdvGlowButton3Add");
    d.addCaption = QStringLiteral("Add Recipes");
    d.editName = QStringLiteral("AdvGlowButton10Edit");
    d.editCaption = QStringLiteral("Edit Recipes");
    d.closeName = QStringLiteral("Speed_exit1");
    d.focusControl = QStringLiteral("Food_Title");
    d.pictureName = QStringLiteral("AdvOfficeImage_Food");
    d.displayMemoName = QStringLiteral("AdvMemo_Food");
    d.displayMemoLabels = false;
    d.closePanelAfterChange = true;
    d.panelWidth = 420;
    return d;
}

} // namespace

FoodRecipesPage::FoodRecipesPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_recipes(shell.dataFolder().path(QString::fromLatin1(kRecipeFile))) {
    // Built once so the kit and the button row work from the same commands.
    const QVector<PageCommand> all = commands();
    m_kit = new CollectionPageKit(this, shell, m_recipes, recipePage(), all);
    // The button bar sits under the chosen recipe.
    auto* bar = new QWidget(this);
    bar->setLayout(commandRow(bar, all));
    m_kit->addToSideColumn(bar);
    // The button goes after the "Food_Image" control and loads the picture through the kit.
    auto* pick = new QToolButton(m_kit->fields());
    pick->setObjectName(QStringLiteral("AdvGlowFoodImage_Add"));
    pick->setText(QStringLiteral("..."));
    pick->setToolTip(QStringLiteral("Choose a picture"));
    connect(pick, &QToolButton::clicked, m_kit,
            [this] { m_kit->loadPicture(QStringLiteral("Open Picture")); });
    m_kit->fields()->insertAfter(QStringLiteral("Food_Image"), QString(), pick);
    shell.addStoredFile(m_kit->storedFile(QString::fromLatin1(kRecipeFile)));
}

QVector<PageCommand> FoodRecipesPage::commands() {
    constexpr auto Row = CommandPlace::ButtonRow;
    // The kit is built from these commands, so each one finds it when it runs.
    const auto kit = [this](auto command) { return [this, command] { command(*m_kit); }; };
    // Unlike the music page, whose Add opens the panel, Add here starts a new record through the
    // kit.
    return {
        {Row, "AdvGlow_FoodAdd", "Add Recipes", {}, kit([](CollectionPageKit& k) {
             k.newRecord();
         })},
        {Row, "AdvGlowFoodEdit", "Edit Recipes", {}, kit([](CollectionPageKit& k) {
             k.editCurrent();
         })},
        {Row, "AdvGlowFoodDelete", "Delete Recipes", {}, kit([](CollectionPageKit& k) {
             k.deleteRecord(CommandForm::Toolbar);
         })},
        {Row, "AdvGlowFoodPrint", "Print Recipe", {}, [this] { printRecipe(); }},
        {Row,
         "AdvGlowFoodPrint1",
         "Print List Recipes",
         {},
         [this] { showTablePrintPreview(m_recipes.table(), this); }},
    };
}

void FoodRecipesPage::printRecipe(QPrinter* printer) {
    PlainTextPrintJob job;
    job.dialogTitle = QStringLiteral("Print Recipe");
    // The job is named after the recipe's title field.
    job.documentName = m_kit->fields()->fieldText(RecipeCollection::Title);
    // One printed line per memo line, in the memo's font raised to 14 points.
    job.lines = m_kit->displayMemo()->toPlainText().split(QLatin1Char('\n'));
    job.font = m_kit->displayMemo()->font();
    job.font.setPointSize(14);
    printPlainText(this, printer, job);
}

QWidget* createFoodRecipesPage(ShellContext& shell, QWidget* parent) {
    return new FoodRecipesPage(shell, parent);
}

} // namespace norvane::gui
