#pragma once

#include "collections/movies/movie_collection.h"
#include "storage/html_export.h"

#include <QPointer>
#include <QWidget>

class QMenu;
class QPrinter;
class QToolButton;

namespace norvane::gui {

class MovieDescriptionPanel;
class MovieEditPanel;
class MovieHeaderStrip;
class MovieSidePanel;
class PictureBox;
class RecordTableView;
class ShellContext;

// The "Movie Manager" page: the movie list with its toolbar, menu and pop-up, the "Add Movie"
// panel, the cover box and the "Movie Description Print" panel. The work is MovieCollection's.
class MovieManagerPage : public QWidget {
    Q_OBJECT
public:
    MovieManagerPage(ShellContext& shell, QWidget* parent = nullptr);

    collections::MovieCollection& movies() { return m_movies; }
    QMenu* movieMenu() const { return m_menu; }
    MovieSidePanel* sidePanel() const { return m_side; }

    // The commands, as the buttons and menu items run them.
    void newMovie();
    // Opens the "Add Movie" panel as it stands.
    void slideOutEditPanel();
    void loadCover();
    void deleteMovie(collections::CommandForm form);
    void exportHtml();
    void sortList(collections::CommandForm form);
    void clearFields();
    void importList(collections::CommandForm form);
    void addMovie();
    void editMovie();
    void clearAll();
    void clearAllMovieData();
    void exportCsv();
    void openRental();
    void calendarFlash();
    void search(const QString& text);
    // Sends the description to `printer`; null asks the user with the print dialog first.
    void printDescription(QPrinter* printer = nullptr);
    void loadRow(int column, int row);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void registerWithShell();
    void wireMirrors();
    void showOutcome(const storage::RecordOutcome& out);
    // An export's outcome; the written file then opens on the desktop.
    void showOutcomeAndOpen(const storage::RecordOutcome& out, const QString& path);
    void afterListChange(int row);
    void clearPanel();
    void resetBrowser();
    void setShellButtonsEnabled(bool on);
    QString dataPath(const char* relative) const;

    ShellContext& m_shell;
    collections::MovieCollection m_movies;
    storage::HtmlSettings m_htmlSettings;
    RecordTableView* m_view = nullptr;
    MovieEditPanel* m_editPanel = nullptr;
    MovieSidePanel* m_side = nullptr;
    PictureBox* m_cover = nullptr;
    MovieDescriptionPanel* m_printPanel = nullptr;
    MovieHeaderStrip* m_header = nullptr;
    QToolButton* m_import = nullptr;
    QMenu* m_menu = nullptr;
    QPointer<QWidget> m_rental;
};

// The page factory the module registry lists.
QWidget* createMovieManagerPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
