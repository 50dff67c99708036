#pragma once

class QComboBox;

namespace norvane::gui {

// Lets a drop-down with long items sit in a narrow panel: the box asks only for room for
// `characters` characters and elides the rest, its tooltip holds the whole chosen text, and the
// open list is as wide as its longest item so every choice reads in full.
void fitComboBoxToNarrowSpace(QComboBox* box, int characters = 12);

} // namespace norvane::gui
