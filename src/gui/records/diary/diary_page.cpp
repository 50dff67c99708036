/*
 * Builds the Diary page and routes its user actions to a DiaryBook, which holds the entries and
 * the record table they are listed in. The left column holds the calendar, the bold day caption
 * and the entry memo with Add, Edit, Delete and HTML buttons. The middle holds a DiaryViewer, and
 * the right holds slide-out panels with the entry list and, when a factory is given, a recorder
 * panel. Add and Edit build an entry from the caption text and the memo lines. The list, a search
 * hit or the sliding out of the list panel bring a stored entry back into the viewer or the memo.
 * The book is registered with the shell as a stored file and, when a search engine service exists,
 * as a searchable table.
 */
#include "gui/records/diary/diary_page.h"

#include "gui/records/diary/diary_viewer.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/today_calendar.h"
#include "gui/widgets/tool_panel_tabs.h"
#include "records/diary/diary_book.h"
#include "search/record_table_search.h"
#include "search/search_engine.h"
#include "storage/data_files.h"
#include "storage/file_text.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace norvane::gui {

using records::DiaryBook;
using records::DiaryEntry;

namespace {

// The HTML export always goes to this one name inside the shell's data folder, so each export
// writes over the last one.
const QString kHtmlFile = QStringLiteral("Diary.html");

// The captions are short so the four buttons fit under the calendar; the hint says it whole.
QPushButton* entryButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& hint, const char* icon) {
    auto* button = new QPushButton(QIcon::fromTheme(QLatin1String(icon)), caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    // The hint is also the accessible name, so assistive tools get the full wording rather than
    // the short caption.
    button->setAccessibleName(hint);
    return button;
}

// An empty memo gives no lines at all, because splitting an empty string would give one empty
// line; "a\nb" gives the two lines "a" and "b".
QStringList memoLines(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

// The book is made in the initializer list, before any widget, because buildListPanel hands the
// book's table to the list view.
DiaryPage::DiaryPage(ShellContext& shell, QWidget* parent, ModulePageFactory recorderPanel)
    : QWidget(parent), m_shell(shell), m_book(std::make_unique<DiaryBook>(shell.dataFolder().path(
                                           storage::relativePath(storage::DataFile::Diary)))) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildEntryColumn());
    // The viewer gets the stretch factor, so it takes the width the entry column and side panels
    // leave.
    m_viewer = new DiaryViewer(this);
    layout->addWidget(m_viewer, 1);

    m_tabs = new ToolPanelTabs(this);
    m_tabs->setObjectName(QStringLiteral("DiarySidePanels"));
    // The index addPanel returns is kept, so the slide-out handler can tell the list panel from
    // the recorder panel.
    m_listTab = m_tabs->addPanel(QStringLiteral("AdvToolPanelTab1"), QStringLiteral("Diary List"),
                                 buildListPanel());
    // Without a factory the page has only the list panel. The factory's widget is renamed so it
    // carries this panel's object name.
    if (recorderPanel) {
        QWidget* recorder = recorderPanel(shell, nullptr);
        recorder->setObjectName(QStringLiteral("AdvToolPanel3"));
        m_tabs->addPanel(QStringLiteral("AdvToolPanelTab2"), QStringLiteral("Voice Recorder"),
                         recorder);
    }
    layout->addWidget(m_tabs);
    // Each time the list panel slides out, the table's current row is loaded into the caption and
    // entry memo. Sliding out the recorder panel does nothing here.
    connect(m_tabs, &ToolPanelTabs::slidOut, this, [this](int index) {
        if (index == m_listTab)
            takeCurrentEntry();
    });

    // New clears both memos but leaves the caption, so the next entry keeps the day already shown.
    connect(m_viewer, &DiaryViewer::newClicked, this, [this] {
        m_viewer->memo()->clear();
        m_entry->clear();
    });
    connect(m_viewer, &DiaryViewer::openClicked, this, &DiaryPage::openFile);
    // Save on the viewer's bar does what Add does: it stores the caption and the entry memo, not
    // the viewer's text.
    connect(m_viewer, &DiaryViewer::saveClicked, this, &DiaryPage::addEntry);

    // The shell gets the diary file's relative path together with load and save callbacks that
    // pass its path on to the book.
    shell.addStoredFile({storage::relativePath(storage::DataFile::Diary),
                         [this](const QString& path) { return m_book->load(path); },
                         [this](const QString& path) { return m_book->save(path); }});
    // An entry never goes without its day: the caption starts on today, not empty.
    pickDay(m_calendar->today());
    // Joining search comes last, because a hit calls openEntry, which needs m_tabs and m_listTab
    // to be set.
    joinSearch();
}

// Without a SearchEngine service the diary is simply left out of search.
void DiaryPage::joinSearch() {
    auto* engine = m_shell.service<search::SearchEngine>();
    if (!engine)
        return;
    // Found by the day written out and by what was written on it.
    engine->add(
        std::make_shared<search::RecordTableSearch>(
            m_book->table(), search::RecordTableSearch::Description{QStringLiteral("Diary"),
                                                                    QStringLiteral("Diary"),
                                                                    {DiaryBook::DateColumn},
                                                                    {DiaryBook::NoteColumn},
                                                                    {},
                                                                    {DiaryBook::NoteColumn}}),
        [page = QPointer<DiaryPage>(this)](const search::SearchHit& hit) {
            // The QPointer becomes null once the page is destroyed, so a hit that arrives after
            // that does nothing.
            if (page)
                page->openEntry(hit.record);
        });
}

// Rows that do not hold an entry are ignored. The page is shown first. The current cell is set
// before the slide-out, so takeCurrentEntry, which reads the current row, loads this entry.
// showEntry then fills the viewer with its lines.
void DiaryPage::openEntry(int row) {
    if (!m_book->isEntryRow(row))
        return;
    m_shell.showPage(QStringLiteral("Diary"));
    m_book->table().setCurrentCell(DiaryBook::DateColumn, row);
    // The list slides out on the entry and puts it into the entry memo, ready to edit.
    m_tabs->slideOut(m_listTab);
    showEntry(DiaryBook::DateColumn, row);
}

// Defaulted here, where DiaryBook is a complete type, since the unique_ptr must see the full type
// to delete it.
DiaryPage::~DiaryPage() = default;

// Creates m_calendar, m_caption and m_entry. The constructor calls this before pickDay, which
// writes to the caption.
QWidget* DiaryPage::buildEntryColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_calendar = new TodayCalendar(column);
    m_calendar->setObjectName(QStringLiteral("AdvSmoothCalendar1"));
    m_calendar->setToolTip(QStringLiteral("Double Click to Go to Month View"));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // A single click and an activation both write the picked day into the caption.
    connect(m_calendar, &QCalendarWidget::clicked, this, &DiaryPage::pickDay);
    connect(m_calendar, &QCalendarWidget::activated, this, &DiaryPage::pickDay);
    layout->addWidget(m_calendar);

    // The caption is the entry's date: enteredEntry reads its text, so whatever it shows is what
    // gets stored.
    m_caption = new QLabel(column);
    m_caption->setObjectName(QStringLiteral("AdvSmoothPanel83"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameShape(QFrame::StyledPanel);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    layout->addWidget(m_caption);

    m_entry = new QPlainTextEdit(column);
    m_entry->setObjectName(QStringLiteral("AdvMemo2"));
    layout->addWidget(m_entry, 1);

    // A two by two grid: Add and Edit on the first row, Delete and HTML on the second.
    auto* buttons = new QGridLayout;
    QPushButton* add = entryButton(column, "addd_Diary", QStringLiteral("Add"),
                                   QStringLiteral("Add Diary Notes"), "list-add");
    QPushButton* edit = entryButton(column, "Edit_Diary", QStringLiteral("Edit"),
                                    QStringLiteral("Edit Diary Notes"), "document-edit");
    QPushButton* remove = entryButton(column, "addd7_Diary", QStringLiteral("Delete"),
                                      QStringLiteral("Delete Diary Notes"), "list-remove");
    QPushButton* html = entryButton(column, "http_Diary", QStringLiteral("HTML"),
                                    QStringLiteral("Save Diary Notes as HTML"), "text-html");
    buttons->addWidget(add, 0, 0);
    buttons->addWidget(edit, 0, 1);
    buttons->addWidget(remove, 1, 0);
    buttons->addWidget(html, 1, 1);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &DiaryPage::addEntry);
    connect(edit, &QPushButton::clicked, this, &DiaryPage::editEntry);
    connect(remove, &QPushButton::clicked, this, &DiaryPage::deleteEntry);
    connect(html, &QPushButton::clicked, this, &DiaryPage::exportHtml);
    return column;
}

QWidget* DiaryPage::buildListPanel() {
    // Made without a parent. It is returned to the constructor, which hands it to addPanel.
    m_list = new RecordTableView;
    m_list->setObjectName(QStringLiteral("DBAdvStringGrid1"));
    m_list->setRecordTable(&m_book->table());
    // Cells cannot be edited in the list; entries change only through the page's buttons.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_listMenu = new QMenu(m_list);
    m_listMenu->setObjectName(QStringLiteral("PopupClearDiary"));
    QAction* clear = m_listMenu->addAction(QStringLiteral("Clear All"));
    clear->setObjectName(QStringLiteral("ClearAll7"));
    connect(clear, &QAction::triggered, this, &DiaryPage::clearAll);
    // The menu's position arrives in viewport coordinates, so it is mapped to global coordinates
    // from the viewport, not from the view.
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_listMenu->popup(m_list->viewport()->mapToGlobal(at)); });
    // recordClicked gives the column and the row, which is the argument order showEntry takes.
    connect(m_list, &RecordTableView::recordClicked, this, &DiaryPage::showEntry);
    return m_list;
}

void DiaryPage::pickDay(const QDate& day) {
    // The caption holds the day as DiaryBook formats it, which is the text the book stores as the
    // entry's date.
    m_caption->setText(DiaryBook::dateText(day));
}

DiaryEntry DiaryPage::enteredEntry() const {
    // Date from the caption, lines from the entry memo.
    return {m_caption->text(), memoLines(m_entry)};
}

void DiaryPage::showFailure(const QString& error) {
    // An empty error means the book accepted the change, so nothing is shown.
    if (!error.isEmpty())
        showError(this, error);
}

void DiaryPage::addEntry() {
    showFailure(m_book->addEntry(enteredEntry()).error);
}

void DiaryPage::editEntry() {
    // Replaces the entry at the table's current row with the caption and memo contents. Any error
    // the book returns is shown.
    showFailure(m_book->editEntry(m_book->table().currentRow(), enteredEntry()).error);
}

void DiaryPage::deleteEntry() {
    const int row = m_book->table().currentRow();
    // Rows that do not hold an entry are ignored without a message.
    if (!m_book->isEntryRow(row))
        return;
    const storage::RecordOutcome out = m_book->deleteEntry(row);
    // The caption goes back to the calendar's day rather than empty, so the next entry has one.
    pickDay(m_calendar->selectedDate());
    m_entry->clear();
    // The error is shown only after the caption and memo are reset, so they are cleared whether or
    // not the delete succeeded.
    showFailure(out.error);
}

// Writes the whole book to the fixed file in the data folder. On failure the error is shown and
// the file is not opened. On success the confirmation comes first, then the file opens with the
// desktop's handler.
void DiaryPage::exportHtml() {
    const QString path = m_shell.dataFolder().path(kHtmlFile);
    const storage::RecordOutcome out = m_book->exportHtml(path);
    if (!out.ok())
        return showError(this, out.error);
    showConfirmation(this, out.confirmation);
    openFileWithDesktop(path);
}

void DiaryPage::clearAll() {
    m_book->clearAll();
}

void DiaryPage::openFile() {
    const QString path = askOpenFileName(this, QStringLiteral("Open"), QString(),
                                         QStringLiteral("Text files (*.txt);;All files (*)"));
    // A cancelled dialog gives an empty path.
    if (path.isEmpty())
        return;
    QByteArray bytes;
    if (const storage::IoResult r = storage::readFileBytes(path, bytes); !r)
        return showError(this, r.message);
    // The file's bytes are decoded and put into both memos, so the text can be read in the viewer
    // and stored as an entry with Add.
    const QString text = storage::decodeFileText(bytes);
    m_viewer->memo()->setPlainText(text);
    m_entry->setPlainText(text);
}

void DiaryPage::showEntry(int column, int row) {
    // A click on an empty cell does nothing. Otherwise the whole entry of that row goes to the
    // viewer, whichever column was clicked.
    if (m_book->table().cell(column, row).isEmpty())
        return;
    m_viewer->showLines(m_book->entry(row).lines);
}

// Loads the current row's entry into the caption and memo when the row holds one. The
// ShowPlannerMonth action is triggered with the calendar as its argument in every case.
void DiaryPage::takeCurrentEntry() {
    const int row = m_book->table().currentRow();
    if (m_book->isEntryRow(row)) {
        const DiaryEntry entry = m_book->entry(row);
        // An emptied row has no day to give; the caption keeps the one it shows.
        if (!entry.date.isEmpty())
            m_caption->setText(entry.date);
        m_entry->setPlainText(entry.lines.join(QLatin1Char('\n')));
    }
    m_shell.triggerAction(QString::fromLatin1(actions::ShowPlannerMonth),
                          QVariant::fromValue<QObject*>(m_calendar));
}

// The factory function hands back the page as a plain QWidget.
QWidget* createDiaryPage(ShellContext& shell, QWidget* parent, ModulePageFactory recorderPanel) {
    return new DiaryPage(shell, parent, recorderPanel);
}

} // namespace norvane::gui
