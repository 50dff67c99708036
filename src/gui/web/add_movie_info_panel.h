#pragma once

#include <QWidget>

namespace norvane::gui {

class ShellContext;

// The "Add Movie Info" panel (`Browser_Panel`): what the user reads on the web goes into its
// fields, each of which fills the movie page's matching field; "Add Movie" adds that movie.
class AddMovieInfoPanel : public QWidget {
    Q_OBJECT
public:
    AddMovieInfoPanel(ShellContext& shell, QWidget* parent = nullptr);

private:
    void mirror(int column, const QString& text);
    void addMovie();

    ShellContext& m_shell;
};

} // namespace norvane::gui
