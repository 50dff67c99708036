/*
 * Builds a tabbed pair of contact lists and keeps their labels in step with their contents. The
 * names tab holds a checkable list, its count label and a pop-up menu. The detailed tab holds a
 * list of card texts, a footer and a floating panel that shows one card. Apart from duplicate
 * removal and the card panel, the buttons and menu entries only emit requests. The owner answers
 * by calling setNames or setCards, which clear and refill the list and update the count or the
 * footer.
 */
#include "gui/mail/outlook/contact_lists_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace norvane::gui {

using groupware::CardShape;
using groupware::ContactProperty;

namespace {

struct PropertyItem {
    const char* caption;
    ContactProperty property;
};

const PropertyItem PropertyItems[] = {
    {"Show Full Name - Email Address", ContactProperty::FullNameEmail},
    {"Show Email Address", ContactProperty::Email},
    {"Show Address", ContactProperty::Address},
    {"Show City", ContactProperty::City},
    {"Show State or Province", ContactProperty::State},
    {"Show Country", ContactProperty::Country},
    {"Show Zip or PostaCode", ContactProperty::PostalCode},
    {"Show Phone Number", ContactProperty::Phone},
};

struct CardItem {
    const char* caption;
    CardShape shape;
};

const CardItem CardItems[] = {
    {"Get OutLook Contacts", CardShape::Full},
    {"Company Name, Full Name, Emails", CardShape::Company},
    {"Emails Only", CardShape::Email},
};

// Row height in pixels for each card layout: 110 for Full, 55 for Company, and 25 for any other
// shape, which in CardItems can only be Email.
int itemHeight(CardShape shape) {
    return shape == CardShape::Full ? 110 : shape == CardShape::Company ? 55 : 25;
}

} // namespace

ContactListsPanel::ContactListsPanel(QWidget* parent) : QWidget(parent) {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("AdvToolPanelTab5"));
    tabs->addTab(buildNamesList(), QStringLiteral("OutLook Contacts"));
    tabs->addTab(buildDetailedList(), QStringLiteral("OutLook Detailed Contacts"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
}

QWidget* ContactListsPanel::buildNamesList() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("AdvToolPanel14"));
    m_names = new QListWidget(panel);
    m_names->setObjectName(QStringLiteral("ContactNamesCombo"));
    m_names->setToolTip(QStringLiteral("Right Click to open Contact"));
    m_names->setUniformItemSizes(true);
    // A custom policy makes the list emit customContextMenuRequested instead of showing Qt's
    // default menu, which lets the connection below open the contact menu.
    m_names->setContextMenuPolicy(Qt::CustomContextMenu);
    m_count = new QLabel(QStringLiteral("Count"), panel);
    m_count->setObjectName(QStringLiteral("Label167"));
    auto* fill = new QPushButton(QStringLiteral("Contacts"), panel);
    fill->setObjectName(QStringLiteral("AdvGlowMenuButton555"));
    fill->setToolTip(QStringLiteral("Contacts"));

    auto* menu = new QMenu(panel);
    menu->setObjectName(QStringLiteral("PopupMenu_Show_Contact"));
    connect(menu->addAction(QStringLiteral("Show Selected OutLook Contact")), &QAction::triggered,
            this, [this] { Q_EMIT showContactRequested(chosenName()); });
    connect(menu->addAction(QStringLiteral("Show OutLook Calendar")), &QAction::triggered, this,
            &ContactListsPanel::showCalendarRequested);
    connect(menu->addAction(QStringLiteral("Show OutLook Folders")), &QAction::triggered, this,
            &ContactListsPanel::showFoldersRequested);
    for (const PropertyItem& item : PropertyItems)
        connect(menu->addAction(QLatin1String(item.caption)), &QAction::triggered, this,
                [this, p = item.property] { Q_EMIT fillPropertyRequested(p); });
    connect(menu->addAction(QStringLiteral("Remove Duplicates")), &QAction::triggered, this,
            &ContactListsPanel::removeDuplicateNames);
    connect(m_names, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& at) { menu->popup(m_names->viewport()->mapToGlobal(at)); });
    connect(fill, &QPushButton::clicked, this, &ContactListsPanel::fillNamesRequested);

    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(fill);
    layout->addWidget(m_names, 1);
    layout->addWidget(m_count);
    return panel;
}

QWidget* ContactListsPanel::buildDetailedList() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("AdvToolPanel20"));
    m_cards = new QListWidget(panel);
    m_cards->setObjectName(QStringLiteral("AdvSmoothListBox1"));
    m_cards->setToolTip(QStringLiteral("Double Click and Right Click"));
    m_cards->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_cards->setContextMenuPolicy(Qt::CustomContextMenu);
    m_footer = new QLabel(panel);
    m_footer->setObjectName(QStringLiteral("ContactsFooter"));
    auto* menu = new QMenu(panel);
    menu->setObjectName(QStringLiteral("Popup_Detail_Contacts"));
    for (const CardItem& item : CardItems)
        connect(menu->addAction(QLatin1String(item.caption)), &QAction::triggered, this,
                [this, s = item.shape] { Q_EMIT fillCardsRequested(s); });
    connect(m_cards, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& at) { menu->popup(m_cards->viewport()->mapToGlobal(at)); });
    connect(m_cards, &QListWidget::itemDoubleClicked, this, &ContactListsPanel::showCard);
    // A single click hides the card panel again, so the panel stays up only after a double click.
    connect(m_cards, &QListWidget::itemClicked, this, [this] { m_cardPanel->hide(); });

    // The card panel is a child of the tab page but is kept out of its layout, so it floats over
    // the list instead of taking space.
    m_cardPanel = new QWidget(panel);
    m_cardPanel->setObjectName(QStringLiteral("AdvPanel_Contacts"));
    m_cardPanel->setAutoFillBackground(true);
    auto* cardLayout = new QVBoxLayout(m_cardPanel);
    auto* caption = new QLabel(QStringLiteral("<b>CONTACTS</b>"), m_cardPanel);
    m_cardText = new QPlainTextEdit(m_cardPanel);
    m_cardText->setObjectName(QStringLiteral("AdvMemo6"));
    cardLayout->addWidget(caption);
    cardLayout->addWidget(m_cardText);
    m_cardPanel->resize(220, 180);
    m_cardPanel->hide();

    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(m_cards, 1);
    layout->addWidget(m_footer);
    return panel;
}

void ContactListsPanel::setNames(const QStringList& items) {
    m_names->clear();
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, m_names);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Choosing the first row after a fill makes chosenName() return 0 rather than -1 until the
    // user picks another row. An empty list leaves no row chosen, and the count shows 0.
    if (m_names->count() > 0)
        m_names->setCurrentRow(0);
    m_count->setText(QString::number(m_names->count()));
}

QStringList ContactListsPanel::names() const {
    QStringList items;
    for (int i = 0; i < m_names->count(); ++i)
        items << m_names->item(i)->text();
    return items;
}

int ContactListsPanel::chosenName() const {
    return m_names->currentRow();
}

void ContactListsPanel::removeDuplicateNames() {
    // Rebuilding through setNames resets every check box to unchecked, moves the choice back to
    // the first row and updates the count.
    setNames(groupware::removeDuplicates(names()));
}

void ContactListsPanel::setCards(const QStringList& cards, CardShape shape) {
    m_cards->clear();
    // Every card uses the list's font family at 8 points, whatever size the list's own font has.
    const QFont font(m_cards->font().family(), 8);
    for (const QString& text : cards) {
        auto* item = new QListWidgetItem(text, m_cards);
        item->setFont(font);
        // Only the height of the hint matters; for example, a Full card gets rows 110 pixels tall.
        item->setSizeHint(QSize(0, itemHeight(shape)));
        item->setForeground(Qt::black);
    }
    m_footer->setText(groupware::cardsFooter(int(cards.size())));
}

QStringList ContactListsPanel::cards() const {
    QStringList items;
    for (int i = 0; i < m_cards->count(); ++i)
        items << m_cards->item(i)->text();
    return items;
}

QString ContactListsPanel::footer() const {
    return m_footer->text();
}

void ContactListsPanel::showCard(QListWidgetItem* item) {
    if (!item)
        return;
    m_cardText->setPlainText(item->text());
    // The panel is placed at a fixed offset inside the tab page and raised above the list, because
    // no layout positions it.
    m_cardPanel->move(160, 140);
    m_cardPanel->raise();
    m_cardPanel->show();
}

} // namespace norvane::gui
