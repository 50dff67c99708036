#pragma once

#include "collections/kit/record_collection.h"

namespace norvane::collections {

// The recipes of the Food Recipes page: a record collection of a title, a picture and the
// recipe text, numbered in the order they were added.
class RecipeCollection : public RecordCollection {
public:
    enum Column { Number = 0, Title, PicturePath, RecipeText, ColumnCount };

    // `recipeFile` is the real path of "Food\\Food.dat", saved after every change.
    explicit RecipeCollection(QString recipeFile);

    static const storage::RecordDescription& fields();
};

} // namespace norvane::collections
