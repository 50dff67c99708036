/*
 * Describes the recipe fields that follow the running-number column, together with the rules of
 * the food table, and passes both to the RecordCollection base. The description is a
 * function-local static, built on the first call of fields() and shared by every later call. The
 * rules keep new recipes at the bottom and replace the added and edited messages with
 * food-specific texts.
 */
#include "collections/recipes/recipe_collection.h"

namespace norvane::collections {

const storage::RecordDescription& RecipeCollection::fields() {
    using F = storage::RecordField;
    // The 1 here matches Number = 0 taking the first column, so the described fields start at
    // Title in column 1.
    static const storage::RecordDescription d{
        QStringLiteral("AdvStringGrid_Food"),
        ColumnCount,
        1,
        {
            F(Title, "Food Title", "Food_Title")
                .label("Food Title:")
                .display("AdvSmoothLabel_Food"),
            F(PicturePath, "Image", "Food_Image")
                .label("Picture:")
                .picture("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)", "Food",
                         "Food\\Recipe1a.png")
                .also(storage::InPictureBox),
            F(RecipeText, "Recipes", "AdvMemo_Food1")
                .label("Recipe:")
                .commaMemo()
                .also(storage::InDisplayMemo),
        }};
    return d;
}

namespace {

CollectionRules recipeRules() {
    CollectionRules r;
    r.sortColumn = -1; // a new recipe goes to the bottom
    r.captionColumn = -1;
    // Gives widths to columns 0 and 1, the number and the title. The picture path and recipe text
    // columns get no width.
    r.layout = {50, 300};
    r.unreadableWhat = QStringLiteral("the recipes");
    r.messages.added = QStringLiteral("Confirmation, You have added your Food info");
    r.messages.edited = QStringLiteral("Confirmation, You have changed your Food info");
    r.messages.noRecord = QStringLiteral("Choose a recipe in the list first.");
    return r;
}

} // namespace

RecipeCollection::RecipeCollection(QString recipeFile)
    : RecordCollection(fields(), std::move(recipeFile), recipeRules()) {}

} // namespace norvane::collections
