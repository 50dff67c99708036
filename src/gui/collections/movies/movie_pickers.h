#pragma once

class QLineEdit;

namespace norvane::gui {

class CollectionEditPanel;

// Puts the genre, rating and release-date pickers beside the read-only fields they fill, and the
// "Format:" field under the movie fields; returns that field.
QLineEdit* addMoviePickers(CollectionEditPanel* fields);

} // namespace norvane::gui
