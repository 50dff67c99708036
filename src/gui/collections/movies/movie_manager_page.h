#pragma once

#include "collections/movies/movie_collection.h"
#include "storage/html_export.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QMenu;
class QPrinter;

namespace norvane::gui {

class CollectionPageKit;
class MovieDescriptionPanel;
class MovieHeaderStrip;
class MovieSidePanel;
class ShellContext;

// The "Movie Manager" page: a collection page of the movie list, plus what only movies have: the
// header strip, the "Movie Description Print" panel, the web-search side panel, the rental window
// and the calendar flash. The work is MovieCollection's.
class MovieManagerPage : public QWidget {
    Q_OBJECT
public:
    MovieManagerPage(ShellContext& shell, QWidget* parent = nullptr);

    collections::MovieCollection& movies() { return m_movies; }
    CollectionPageKit* kit() const { return m_kit; }
    QMenu* movieMenu() const;
    MovieSidePanel* sidePanel() const { return m_side; }

    // The commands that do more than the kit's.
    void newMovie();
    void clearFields();
    void clearAll();
    void clearAllMovieData();
    void exportHtml();
    void openRental();
    void calendarFlash();
    // Sends the description to `printer`; null asks the user with the print dialog first.
    void printDescription(QPrinter* printer = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void registerWithShell();
    void addFromBrowser();
    // A web-search button of the side bar ("m1".."m55") with its field's text.
    void webSearch(const QString& button, const QString& text);
    void wireMirrors();
    void showLoadedMovie();
    void setShellButtonsEnabled(bool on);

    ShellContext& m_shell;
    collections::MovieCollection m_movies;
    storage::HtmlSettings m_htmlSettings;
    CollectionPageKit* m_kit = nullptr;
    MovieSidePanel* m_side = nullptr;
    MovieDescriptionPanel* m_printPanel = nullptr;
    MovieHeaderStrip* m_header = nullptr;
    QLineEdit* m_format = nullptr;
    QPointer<QWidget> m_rental;
};

// The page factory the module registry lists.
QWidget* createMovieManagerPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
