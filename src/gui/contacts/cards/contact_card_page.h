#pragma once

#include "contacts/cards/card_store.h"
#include "contacts/cards/card_table_model.h"

#include <QWidget>

class QMenu;

namespace norvane::gui {

class CardEditorPanel;
class CardInfoPanel;
class CardListView;
class ShellContext;

// The "Contact Card" page: the cards of one contact card database, edited in place on the card
// list, added through the floating editor, deleted from the pop-up, sorted by one of eight
// fields and opened in the "Contact Info:" side panel.
class ContactCardPage : public QWidget {
    Q_OBJECT
public:
    explicit ContactCardPage(ShellContext& shell, QWidget* parent = nullptr);

    static QWidget* create(ShellContext& shell, QWidget* parent);

    contacts::CardTableModel* model() const { return m_model; }
    CardListView* cardList() const { return m_list; }
    CardEditorPanel* editor() const { return m_editor; }
    CardInfoPanel* infoPanel() const { return m_info; }
    QMenu* popupMenu() const { return m_popup; }

    // Opens the database the path edit names, as a change of the path edit does; a failure is
    // shown unless `reportFailure` is false.
    void reopen(bool reportFailure = true);
    // Selects the card of that key and opens it in the side panel and the editor.
    void openCardWithId(qint64 id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void registerFiles();
    void buildPopup();
    void restorePath(bool reportFailure = true);
    void joinSearch();
    void chooseDatabase();
    void showEditor();
    void newCard();
    void addCard();
    void deleteCard(bool ask);
    void sortBy(int item);
    void showAllFields();
    void showDefaultFields();
    void openMap();
    void copyAddress(int row);
    void openCard();
    void navigate(const QString& button);
    void updateCount();

    ShellContext& m_shell;
    contacts::ContactCardStore m_store;
    contacts::CardTableModel* m_model;
    CardListView* m_list;
    CardEditorPanel* m_editor;
    CardInfoPanel* m_info;
    QMenu* m_popup = nullptr;
    QString m_storedPath;        // the path "Load.dat" holds
    QString m_openedText;        // the path edit's text the open database came from
    bool m_searchOpened = false; // the search opened the database once, before the page showed
};

} // namespace norvane::gui
