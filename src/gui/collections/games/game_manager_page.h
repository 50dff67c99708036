#pragma once

#include "collections/games/game_collection.h"

#include <QWidget>

class QLabel;

namespace norvane::gui {

class CollectionPageKit;
class ShellContext;
struct PageCommand;

// The "Game Manager" page: a collection page of the game list whose commands sit in the
// table's pop-up menu, with the chosen game's title over the table. The work is
// GameCollection's.
class GameManagerPage : public QWidget {
    Q_OBJECT
public:
    GameManagerPage(ShellContext& shell, QWidget* parent = nullptr);

    collections::GameCollection& games() { return m_games; }
    CollectionPageKit* kit() const { return m_kit; }

private:
    QVector<PageCommand> commands();

    collections::GameCollection m_games;
    CollectionPageKit* m_kit = nullptr;
    QLabel* m_title = nullptr;
};

// The page factory the module registry lists.
QWidget* createGameManagerPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
