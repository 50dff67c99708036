#pragma once

#include "collections/books/book_collection.h"

#include <QWidget>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

namespace norvane::gui {

class CollectionPageKit;
class PictureGallery;
class ShellContext;
struct PageCommand;

// The "Book Collection" page: a collection page of the book list with its side bar, plus what
// only books have: the notes memo kept also as one shared file, the two web searches fed by the
// title, and the cover gallery. The work is BookCollection's.
class BookCollectionPage : public QWidget {
    Q_OBJECT
public:
    BookCollectionPage(ShellContext& shell, QWidget* parent = nullptr);

    collections::BookCollection& books() { return m_books; }
    CollectionPageKit* kit() const { return m_kit; }
    QMenu* bookMenu() const;
    QWidget* sideBar() const { return m_sideBar; }
    PictureGallery* gallery() const { return m_gallery; }
    QPlainTextEdit* notes() const;

    void deleteBook();
    void coverSearch();
    void storeSearch();

private:
    QVector<PageCommand> commands();
    void addPanelExtras();
    void registerWithShell();
    void search(const char* action, const QUrl& url);

    ShellContext& m_shell;
    collections::BookCollection m_books;
    CollectionPageKit* m_kit = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_sideBar = nullptr;
    PictureGallery* m_gallery = nullptr;
    QLineEdit* m_storeText = nullptr;
    QLineEdit* m_coverText = nullptr;
    bool m_notesUnreadable = false;
};

// The page factory the module registry lists.
QWidget* createBookCollectionPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
