#pragma once

#include "collections/recipes/recipe_collection.h"

#include <QWidget>

class QPrinter;

namespace norvane::gui {

class CollectionPageKit;
class ShellContext;
struct PageCommand;

// The "Food Recipes" page: a collection page of the recipes with a floating add panel and a
// button bar under the chosen recipe, plus what only recipes have: the recipe printed in large
// type. The work is RecipeCollection's.
class FoodRecipesPage : public QWidget {
    Q_OBJECT
public:
    FoodRecipesPage(ShellContext& shell, QWidget* parent = nullptr);

    collections::RecipeCollection& recipes() { return m_recipes; }
    CollectionPageKit* kit() const { return m_kit; }

    // Sends the shown recipe's lines in 14 points to `printer`; null asks the user first.
    void printRecipe(QPrinter* printer = nullptr);

private:
    QVector<PageCommand> commands();

    collections::RecipeCollection m_recipes;
    CollectionPageKit* m_kit = nullptr;
};

// The page factory the module registry lists.
QWidget* createFoodRecipesPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
