#pragma once

#include "collections/browser/movie_searches.h"
#include "collections/browser/web_search_table.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QTabWidget;

namespace norvane::gui {

class AddMovieInfoPanel;
class BookInfoPanel;
class PdfCreatorPanel;
class ShellContext;
class TrailerViewPanel;
class WebPane;

// The "Movie Browser" page: four browser panes on tabs, the address bar of the first, the
// "Add Movie Info" and "Book Information" panels, and the "PDF Creator". It runs the web searches
// of the movie and book pages and opens the addresses other modules hand it.
class MovieBrowserPage : public QWidget {
    Q_OBJECT
public:
    MovieBrowserPage(ShellContext& shell, QWidget* parent = nullptr);
    ~MovieBrowserPage() override;

    // Pane 1..4: "z1".."z4".
    WebPane* pane(int number) const;
    QTabWidget* paneTabs() const { return m_paneTabs; }
    QTabWidget* sideTabs() const { return m_sideTabs; }
    PdfCreatorPanel* pdfPanel() const { return m_pdf; }
    TrailerViewPanel* trailerPanel() const; // null until first asked for
    const collections::WebSearchTable& searchTable() const { return m_table; }

    // "Movie.htm" of the data folder in every pane.
    void resetPanes();
    void runSearch(collections::MovieSearchButton button, const QString& text,
                   const QString& releaseDate);
    void showPdfCreator();
    // An address in the first pane, with the page on screen.
    void openAddress(const QUrl& url);
    void moneyExchange();
    void bookSearch(const QUrl& url);
    void showTrailer(const QString& caption, const QUrl& url);

private:
    QWidget* buildFirstTab();
    QWidget* buildAddressBar(QWidget* parent);
    void registerActions();
    void showBrowsing(); // the address bar and the side panels back after the PDF creator
    void showOnlyFirstTab(bool only);
    void go();
    QUrl homePage() const;

    ShellContext& m_shell;
    collections::WebSearchTable m_table;
    QTabWidget* m_paneTabs = nullptr;
    QTabWidget* m_sideTabs = nullptr;
    QWidget* m_addressBar = nullptr;
    QComboBox* m_url = nullptr;
    PdfCreatorPanel* m_pdf = nullptr;
    AddMovieInfoPanel* m_addMovie = nullptr;
    BookInfoPanel* m_bookInfo = nullptr;
    WebPane* m_panes[4] = {};
    QPointer<TrailerViewPanel> m_trailer;
};

QWidget* createMovieBrowserPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
