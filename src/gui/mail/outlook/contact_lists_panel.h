#pragma once

#include "groupware/address_lists.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;

namespace norvane::gui {

// The two contact lists: the names list `ContactNamesCombo` with its count and its pop-up menu,
// and the detailed list `AdvSmoothListBox1` with its footer and the "CONTACTS" panel.
class ContactListsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ContactListsPanel(QWidget* parent = nullptr);

    void setNames(const QStringList& items);
    QStringList names() const;
    int chosenName() const; // -1 when none is chosen
    void removeDuplicateNames();
    void setCards(const QStringList& cards, groupware::CardShape shape);
    QStringList cards() const;
    QString footer() const;
    void showCard(QListWidgetItem* item);

Q_SIGNALS:
    void fillNamesRequested();
    void fillPropertyRequested(norvane::groupware::ContactProperty property);
    void fillCardsRequested(norvane::groupware::CardShape shape);
    void showContactRequested(int index);
    void showCalendarRequested();
    void showFoldersRequested();

private:
    QWidget* buildNamesList();
    QWidget* buildDetailedList();

    QListWidget* m_names = nullptr;
    QLabel* m_count = nullptr;
    QListWidget* m_cards = nullptr;
    QLabel* m_footer = nullptr;
    QWidget* m_cardPanel = nullptr;
    QPlainTextEdit* m_cardText = nullptr;
};

} // namespace norvane::gui
