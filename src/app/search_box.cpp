/*
 * Shows a search dialog over a SearchEngine. Each change of the field reruns the search and
 * rebuilds the tree, with one bold heading per group and one row per hit, then selects the first
 * hit. Each hit row stores its group and hit index as a QPoint. openItem uses that point to find
 * the hit in m_groups, hides the box and hands the hit to the engine. Headings carry no such data,
 * so the key filter and openItem pass over them.
 */
#include "app/search_box.h"

#include "search/search_engine.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace norvane::app {

namespace {

// Where a result row keeps its hit.
constexpr int HitRole = Qt::UserRole;

} // namespace

SearchBox::SearchBox(const search::SearchEngine& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine), m_field(new QLineEdit(this)),
      m_results(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("SearchBox"));
    setWindowTitle(QStringLiteral("Search"));
    m_field->setObjectName(QStringLiteral("SearchText"));
    m_field->setPlaceholderText(QStringLiteral("Find in every module"));
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    m_results->setObjectName(QStringLiteral("SearchResults"));
    m_results->setColumnCount(2);
    m_results->setHeaderLabels({QStringLiteral("Record"), QStringLiteral("Found in")});
    m_results->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_results->header()->resizeSection(0, 260);
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_field);
    layout->addWidget(m_results, 1);
    resize(640, 420);

    connect(m_field, &QLineEdit::textChanged, this, &SearchBox::refresh);
    // Enter opens the selected row, or the first hit when nothing is selected; a selected heading
    // opens nothing.
    connect(m_field, &QLineEdit::returnPressed, this,
            [this] { openItem(m_results->currentItem() ? m_results->currentItem() : firstHit()); });
    connect(m_results, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { openItem(item); });
    // A single click opens a row as well as activation does.
    connect(m_results, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { openItem(item); });
}

void SearchBox::popUp(const QString& text) {
    if (QWidget* window = parentWidget()) {
        QRect frame = geometry();
        frame.moveCenter(window->geometry().center());
        // The box is centred horizontally on the parent window, with its top edge 60 pixels below
        // the parent's top.
        frame.moveTop(window->geometry().top() + 60);
        setGeometry(frame);
    }
    m_field->setText(text);
    show();
    raise();
    activateWindow();
    m_field->setFocus();
    // The cursor goes to the end with nothing selected, so typing continues the text handed over.
    m_field->end(false);
}

void SearchBox::refresh() {
    m_results->clear();
    // m_groups stays in step with the rows shown, because the points stored below index into it.
    m_groups = m_engine.search(m_field->text());
    for (int g = 0; g < m_groups.size(); ++g) {
        const search::SearchGroup& group = m_groups[g];
        auto* heading = new QTreeWidgetItem(m_results, {group.caption});
        heading->setFirstColumnSpanned(true);
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        // A heading is only enabled, not selectable, so clicking it cannot make it the current
        // row.
        heading->setFlags(Qt::ItemIsEnabled);
        for (int h = 0; h < group.hits.size(); ++h) {
            const search::SearchHit& hit = group.hits[h];
            auto* item = new QTreeWidgetItem(heading, {hit.title, hit.matched});
            // For example, the third hit of the second group stores QPoint(1, 2).
            item->setData(0, HitRole, QPoint(g, h));
            item->setToolTip(1, hit.matched);
        }
    }
    m_results->expandAll();
    if (QTreeWidgetItem* first = firstHit())
        m_results->setCurrentItem(first);
}

QTreeWidgetItem* SearchBox::firstHit() const {
    const QTreeWidgetItem* heading = m_results->topLevelItem(0);
    // The first hit is the first child of the first heading. The result is null with no groups,
    // and also when the first group has no hits.
    return heading ? heading->child(0) : nullptr;
}

void SearchBox::openItem(QTreeWidgetItem* item) {
    if (!item)
        return;
    const QVariant place = item->data(0, HitRole);
    if (!place.isValid())
        return;
    // value() yields a default group or hit for an index that is out of range, rather than
    // failing.
    const search::SearchGroup group = m_groups.value(place.toPoint().x());
    const search::SearchHit hit = group.hits.value(place.toPoint().y());
    hide();
    m_engine.open(group, hit);
}

bool SearchBox::eventFilter(QObject* watched, QEvent* event) {
    // Up and down in the field walk the results, so the hands stay on the keyboard.
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            QTreeWidgetItem* current = m_results->currentItem();
            // With no current row, either key starts at the first hit.
            QTreeWidgetItem* next = !current              ? firstHit()
                                    : key == Qt::Key_Down ? m_results->itemBelow(current)
                                                          : m_results->itemAbove(current);
            // Headings are stepped over. Past the last row or above the first, next becomes null
            // and the current row stays as it was.
            while (next && !next->data(0, HitRole).isValid())
                next =
                    key == Qt::Key_Down ? m_results->itemBelow(next) : m_results->itemAbove(next);
            if (next)
                m_results->setCurrentItem(next);
            // The key is consumed even when no row moved, so it never reaches the field.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace norvane::app
