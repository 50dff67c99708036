/*
 * Shows the cards of one contact card database in a list, with a side panel that slides out with
 * the chosen card and an editor that floats over the list. The page owns the store (`m_store`),
 * and the table model reads and writes through it. The database path is read from a stored file
 * into `m_storedPath`. `showEvent` then puts that path in the editor's path edit, and `reopen`
 * opens the database there and reloads the model. A double-click on the caption column slides the
 * info panel out, and its `slidOut` signal runs `openCard`, which fills the editor and the panel.
 * A search source can open the database before the page is first shown.
 */
#include "gui/contacts/cards/contact_card_page.h"

#include "contacts/cards/card_database.h"
#include "gui/contacts/cards/card_editor_panel.h"
#include "gui/contacts/cards/card_info_panel.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/card_list_view.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "search/record_list_search.h"
#include "search/search_engine.h"
#include "storage/data_files.h"
#include "storage/text_list.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QUrl>

namespace norvane::gui {

using namespace contacts;
using storage::DataFile;
using storage::IoResult;

// Widgets are created before `showDefaultFields` and `buildPopup`, since both use `m_list`. The
// store is not opened here: the list stays empty until `restorePath` or the search opens it.
ContactCardPage::ContactCardPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell) {
    m_model = new CardTableModel(m_store, this);
    m_list = new CardListView(this);
    m_list->setObjectName(QStringLiteral("DBAdvCardList1"));
    m_list->setToolTip(QStringLiteral("Right Click for Menu or Double Click To View Contact"));
    m_list->setModel(m_model);
    m_list->setCaptionColumn(int(CardField::LastName));
    m_info = new CardInfoPanel(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_info);

    m_editor = new CardEditorPanel(this); // floats over the list, outside the layout
    m_editor->hide();
    m_editor->pathEdit()->setText(QString::fromLatin1(DefaultCardDatabase));
    showDefaultFields();
    buildPopup();
    registerFiles();

    connect(m_model, &CardTableModel::storeFailed, this,
            [this](const QString& message) { showError(this, message); });
    // Pressing a row copies its business address into the editor; see `copyAddress`.
    connect(m_list, &CardListView::pressed, this, &ContactCardPage::copyAddress);
    // Opening a card takes two steps. The double-click only slides the panel out, and `slidOut`
    // then runs `openCard` on the list's current row.
    connect(m_list, &CardListView::captionDoubleClicked, m_info, &CardInfoPanel::slideOut);
    connect(m_info, &CardInfoPanel::slidOut, this, &ContactCardPage::openCard);
    connect(m_editor, &CardEditorPanel::addClicked, this, &ContactCardPage::addCard);
    connect(m_editor, &CardEditorPanel::closeClicked, m_editor, &QWidget::hide);
    connect(m_editor, &CardEditorPanel::browseDatabaseClicked, this,
            &ContactCardPage::chooseDatabase);
    connect(m_editor, &CardEditorPanel::navigate, this, &ContactCardPage::navigate);
    // `reopen` runs only when the edit's text differs from the text the open database came from.
    // Leaving the edit unchanged does not reload.
    connect(m_editor->pathEdit(), &QLineEdit::editingFinished, this, [this] {
        if (m_editor->pathEdit()->text() != m_openedText)
            reopen();
    });
    // The activated item's index goes to `sortBy`, which maps it through `cardSortFields`.
    connect(m_editor->sortBox(), qOverload<int>(&QComboBox::activated), this,
            &ContactCardPage::sortBy);
    // Runs last because the search source watches `m_model`, which must already exist.
    joinSearch();
}

namespace {

// Builds the record for one card. The title is first and last name joined by a space and then
// simplified, so a card with only a last name gives a title with no leading space. The body holds
// every other non-empty field except the image, in `cardFields` order. `key` is the card id as
// decimal text, which the hit handler parses back with `toLongLong`.
search::RecordListSearch::Record cardRecord(const CardRecord& card, int row) {
    search::RecordListSearch::Record record;
    record.title = QStringList{card.value(CardField::FirstName), card.value(CardField::LastName)}
                       .join(QLatin1Char(' '))
                       .simplified();
    for (const CardFieldInfo& info : cardFields())
        if (info.field != CardField::FirstName && info.field != CardField::LastName &&
            info.field != CardField::Image && !card.value(info.field).isEmpty())
            record.body.append(card.value(info.field));
    record.record = row;
    record.key = QString::number(card.id);
    return record;
}

} // namespace

// Without a `SearchEngine` service the page never joins the search. The `QPointer` lets both
// callbacks do nothing once the page is gone.
void ContactCardPage::joinSearch() {
    auto* engine = m_shell.service<search::SearchEngine>();
    if (!engine)
        return;
    QPointer<ContactCardPage> page(this);
    auto source = std::make_shared<search::RecordListSearch>(search::RecordListSearch::Description{
        QStringLiteral("Contact_Card"), QStringLiteral("Contact cards"), [page] {
            QVector<search::RecordListSearch::Record> records;
            if (!page)
                return records;
            // The database opens when the page is first shown; the search may come first. A
            // failure is left for the page to report when it is shown.
            if (!page->m_store.isOpen() && !page->m_searchOpened) {
                // The flag is set before opening, so a failed open is tried only once from the
                // search, however often records are asked for. `restorePath(false)` keeps the
                // failure silent.
                page->m_searchOpened = true;
                page->restorePath(false);
            }
            // Records are rebuilt from the model each time, so `record` holds the row in the
            // model's current order.
            for (int row = 0; row < page->m_model->rowCount(); ++row)
                records.append(cardRecord(page->m_model->card(row), row));
            return records;
        }});
    source->watch(m_model);
    // A hit is resolved by its card id. If no row has that id, nothing happens.
    engine->add(source, [page](const search::SearchHit& hit) {
        if (page)
            page->openCardWithId(hit.key.toLongLong());
    });
}

// Looks the card up by id rather than by a stored row, so it is still found after a sort or a
// delete has moved it. An unknown id leaves the page unshown and the selection as it was.
void ContactCardPage::openCardWithId(qint64 id) {
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->card(row).id != id)
            continue;
        m_shell.showPage(QStringLiteral("Contact_Card"));
        m_list->setCurrentRow(row);
        m_info->slideOut(); // fills the editor and the side panel with the card
        return;
    }
}

QWidget* ContactCardPage::create(ShellContext& shell, QWidget* parent) {
    return new ContactCardPage(shell, parent);
}

// The path file has a reader but no writer here; `reopen` writes it itself. A missing file returns
// success and leaves `m_storedPath` as it is. An empty file gives an empty first line, and
// `restorePath` then uses the default database. `m_storedPath` is set even when the read fails.
void ContactCardPage::registerFiles() {
    m_shell.addStoredFile({storage::relativePath(DataFile::ContactCardDatabasePath),
                           [this](const QString& path) {
                               QStringList lines;
                               if (!QFileInfo::exists(path))
                                   return IoResult::success(); // the default database then
                               const IoResult result = storage::ReadTextList(lines, path);
                               m_storedPath = lines.value(0).trimmed();
                               return result;
                           },
                           {},
                           true});
    // The picture file is not read here; its path is only handed to the info panel as the start
    // picture.
    m_shell.addStoredFile({storage::relativePath(DataFile::ContactCardPicture),
                           [this](const QString& path) {
                               m_info->showStartPicture(path);
                               return IoResult::success();
                           },
                           {}});
}

// Each entry pairs an object name and caption with a slot. The single entry without a slot deletes
// the current card through `deleteCard(false)`, so the pop-up's delete does not ask, unlike the
// editor's "delete" button.
void ContactCardPage::buildPopup() {
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu2_Card"));
    const struct {
        const char* name;
        const char* caption;
        void (ContactCardPage::*slot)();
    } items[] = {
        {"Show1", "Show Editor", &ContactCardPage::showEditor},
        {"NewContact1", "New Contact Card", &ContactCardPage::newCard},
        {"DeleteCard1", "Delete Contact Card", nullptr},
        {"Hide1", "Show All Fields", &ContactCardPage::showAllFields},
        {"HideAllFields1", "Hide  All Fields", &ContactCardPage::showDefaultFields},
        {"GotoContactGoogleAddress1", "Go to Current Contact Google Address",
         &ContactCardPage::openMap},
    };
    for (const auto& item : items) {
        QAction* action = m_popup->addAction(QLatin1String(item.caption));
        action->setObjectName(QLatin1String(item.name));
        if (item.slot)
            connect(action, &QAction::triggered, this, item.slot);
        else
            connect(action, &QAction::triggered, this, [this] { deleteCard(false); });
    }
    // The context menu position arrives in list coordinates and is mapped to global coordinates
    // for `popup`.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->popup(m_list->mapToGlobal(at)); });
}

void ContactCardPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs on every show, with failures reported. A store that failed to open is retried each time
    // the page is shown.
    restorePath();
}

// The stored path, or the default database when none is stored, wins over the edit's text. If the
// edit already holds it and the store is open, nothing happens. If only the edit differs, for
// example after typing without finishing, the text is reset without reopening, because
// `m_openedText` already matches.
void ContactCardPage::restorePath(bool reportFailure) {
    const QString stored =
        m_storedPath.isEmpty() ? QString::fromLatin1(DefaultCardDatabase) : m_storedPath;
    if (stored != m_editor->pathEdit()->text() || !m_store.isOpen()) {
        m_editor->pathEdit()->setText(stored);
        if (stored != m_openedText || !m_store.isOpen())
            reopen(reportFailure);
    }
}

// Writes the edit's text to the path file only when it differs from `m_storedPath`. A failed write
// is shown even when `reportFailure` is false.
void ContactCardPage::reopen(bool reportFailure) {
    const QString text = m_editor->pathEdit()->text();
    if (text != m_storedPath) {
        m_storedPath = text;
        const QString file =
            m_shell.dataFolder().path(storage::relativePath(DataFile::ContactCardDatabasePath));
        if (const IoResult saved = storage::WriteTextList({text}, file); !saved)
            showError(this, saved.message);
    }
    // Recorded before opening, so a failed open is not retried by `editingFinished` while the text
    // stays the same.
    m_openedText = text;
    IoResult result = openCardDatabase(m_store, m_shell.dataFolder(), text);
    // Every reopen resets the order to the default, so a sort chosen earlier is dropped. The
    // caption column keeps what `sortBy` set.
    m_model->setOrder(CardOrder::defaultOrder());
    const IoResult read = m_model->reload();
    // The model is reloaded even after a failed open. The open's error takes precedence; the
    // read's error is kept only when the open succeeded.
    if (result)
        result = read;
    updateCount();
    if (!result && reportFailure)
        showError(this, result.message);
}

// Starts in the data folder's root with no filter. A cancelled dialog or a path that does not
// exist is ignored. Otherwise `reopen` is called directly, since setting the text does not emit
// `editingFinished`.
void ContactCardPage::chooseDatabase() {
    const QString path =
        askOpenFileName(this, QStringLiteral("Open"), m_shell.dataFolder().root(), QString());
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    m_editor->pathEdit()->setText(path);
    reopen();
}

void ContactCardPage::updateCount() {
    m_editor->setRecordCount(m_store.recordCount());
}

// Centres the editor horizontally, 10 pixels from the top, only when it is hidden, so a shown
// editor keeps its place. For a page 800 wide and an editor 300 wide, x is 250. An editor wider
// than the page is clamped to x = 0.
void ContactCardPage::showEditor() {
    m_editor->adjustSize();
    if (m_editor->isHidden())
        m_editor->move(qMax(0, (width() - m_editor->width()) / 2), 10);
    m_editor->show();
    m_editor->raise();
    updateCount();
}

void ContactCardPage::newCard() {
    showEditor();
    m_editor->clearFields();
}

// Opens the store first if it is closed, with failures reported, and then tries the add anyway.
// The editor hides only on success, so the typed fields stay for another try.
void ContactCardPage::addCard() {
    if (!m_store.isOpen())
        reopen();
    IoResult result;
    m_model->addCard(m_editor->fields(), &result);
    updateCount();
    if (!result) {
        showError(this, result.message);
        return;
    }
    m_editor->hide();
}

// A row below 0 means no card is chosen. Only the editor's "delete" button passes `ask` as true.
void ContactCardPage::deleteCard(bool ask) {
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    if (ask && !askYesNo(this, QStringLiteral("Confirm"), QStringLiteral("Delete record?")))
        return;
    const IoResult result = m_model->removeCard(row);
    updateCount();
    if (!result)
        showError(this, result.message);
}

// `item` indexes `cardSortFields`. An item out of range, or a column `cardFieldOfColumn` cannot
// map, is ignored. The caption column follows the sort field, so that column's double-click then
// opens cards.
void ContactCardPage::sortBy(int item) {
    CardField field;
    if (!cardFieldOfColumn(cardSortFields().value(item), &field))
        return;
    m_model->setOrder(CardOrder::ascendingBy(field));
    m_list->setCaptionColumn(int(field));
}

void ContactCardPage::showAllFields() {
    for (int c = 0; c < CardFieldCount; ++c)
        m_list->setColumnVisible(c, true);
}

void ContactCardPage::showDefaultFields() {
    for (const CardFieldInfo& info : cardFields())
        m_list->setColumnVisible(int(info.field), info.shownByDefault);
}

// Overwrites the editor's four business address fields even while the editor is hidden. `openMap`
// reads those fields, so the map follows the last pressed row or any later edits.
void ContactCardPage::copyAddress(int row) {
    if (row < 0)
        return;
    const CardRecord& card = m_model->card(row);
    for (CardField f : {CardField::BusinessStreet, CardField::BusinessCity,
                        CardField::BusinessState, CardField::BusinessPostalCode})
        m_editor->fieldEdit(f)->setText(card.value(f));
}

// The URL is built from the editor's address fields in strict mode. The shell's open-in-browser
// action is tried first, and the desktop opener is used when `triggerAction` returns false.
void ContactCardPage::openMap() {
    auto text = [this](CardField f) { return m_editor->fieldEdit(f)->text(); };
    const QUrl url(cardMapUrl(text(CardField::BusinessStreet), text(CardField::BusinessCity),
                              text(CardField::BusinessState), text(CardField::BusinessPostalCode)),
                   QUrl::StrictMode);
    if (!m_shell.triggerAction(QLatin1String(actions::OpenInBrowser), url))
        openWithDesktop(url);
}

// Fills both the editor and the side panel from the current row. The image field is passed as the
// picture path.
void ContactCardPage::openCard() {
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    const CardRecord& card = m_model->card(row);
    m_editor->setFields(card);
    m_info->showCard(cardInfoText(card), card.value(CardField::Image));
}

// "first", "prior", "next" and "last" move the list's current row. "insert" adds an empty card at
// once without opening the editor. "delete" asks before deleting. Any other name does nothing.
void ContactCardPage::navigate(const QString& button) {
    const int row = m_list->currentRow();
    if (button == QLatin1String("first"))
        m_list->setCurrentRow(0);
    else if (button == QLatin1String("prior"))
        m_list->setCurrentRow(row - 1);
    else if (button == QLatin1String("next"))
        m_list->setCurrentRow(row + 1);
    else if (button == QLatin1String("last"))
        m_list->setCurrentRow(m_model->rowCount() - 1);
    else if (button == QLatin1String("insert")) {
        IoResult result;
        m_model->addCard({}, &result);
        updateCount();
        if (!result)
            showError(this, result.message);
    } else if (button == QLatin1String("delete"))
        deleteCard(true);
}

} // namespace norvane::gui
