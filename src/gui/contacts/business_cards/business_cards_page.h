#pragma once

#include "contacts/business_cards/business_card_files.h"

#include <QWidget>

class QFileSystemWatcher;
class QMenu;
class QTimer;

namespace norvane::gui {

class PictureGallery;
class ShellContext;

// The "Business Cards" page: the gallery of scanned cards in the card folder (JPEG or bitmap
// cards), the way to the scanner window, and deleting a card to the desktop's trash. The gallery
// follows the folder, so a card saved or deleted from anywhere shows at once.
class BusinessCardsPage : public QWidget {
    Q_OBJECT
public:
    BusinessCardsPage(ShellContext& shell, QWidget* parent = nullptr);

    // The pop-up items' work.
    void showCards(contacts::CardKind kind);
    void openScanner();
    void deleteCard();

    PictureGallery* gallery() const { return m_gallery; }
    QMenu* popupMenu() const { return m_menu; }
    contacts::CardKind shownKind() const { return m_kind; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString cardFolder() const;

    ShellContext& m_shell;
    PictureGallery* m_gallery = nullptr;
    QMenu* m_menu = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_refresh = nullptr;
    contacts::CardKind m_kind = contacts::CardKind::Jpeg;
};

// The factory of the module registry ("Business_Cards").
QWidget* createBusinessCardsPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
