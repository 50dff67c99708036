/*
 * Builds the Expenses page around one ExpenseSheet. A date label and a chart toggle sit on top,
 * above a vertical splitter holding the sheet view, a one-row footer view and the month chart.
 * Both views get their own ExpenseSheetModel over the same sheet: the footer shows only the footer
 * row, and it follows the main view's sideways scrolling and column widths. applyLayout runs at
 * construction and after every table reset. Clicks and edits recompute the sheet, and each
 * recomputation hands the month totals to the chart. The expenses file is handed to the shell for
 * loading and saving, and the sheet's labels are offered to the search engine when there is one.
 */
#include "gui/records/expenses/expenses_page.h"

#include "gui/records/expenses/expense_month_chart.h"
#include "gui/records/expenses/expense_names_panel.h"
#include "gui/records/expenses/expense_sheet_model.h"
#include "gui/records/expenses/expense_sheet_printer.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/html_settings_dialog.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/record_table_view.h"
#include "records/expenses/expense_sheet.h"
#include "search/record_list_search.h"
#include "search/search_engine.h"
#include "storage/data_files.h"
#include "storage/date_format.h"
#include "storage/html_export.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using records::ExpenseSheet;

namespace {

// While empty, htmlConvert asks with the real save dialog.
ExpensesPage::FileChooser g_htmlFileChooser;

// Used for rows the sheet gives no height, for the footer's height and for the chart's room
// estimate.
constexpr int kDefaultRowHeight = 22;
constexpr int kChartMinimum = 120;
constexpr int kChartPreferred = 220;

// The labels of column 0 stay in sight while the months scroll sideways.
RecordTableView* makeSheetView(QWidget* parent, ExpenseSheet* sheet, const char* name) {
    auto* view = new RecordTableView(parent);
    view->setObjectName(QLatin1String(name));
    // Each call makes a separate model, so the main view and the footer never share one model
    // object.
    view->setRecordModel(new ExpenseSheetModel(sheet));
    view->setFrozenColumnCount(1);
    view->verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setSectionsMovable(false);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    return view;
}

} // namespace

void ExpensesPage::setHtmlFileChooserForTests(FileChooser chooser) {
    // The chooser replaces any earlier one for every page, until it is replaced again.
    g_htmlFileChooser = std::move(chooser);
}

ExpensesPage::ExpensesPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_sheet(new ExpenseSheet(this)) {
    // Captions go into the table before the views and the first layout read it; they are written
    // again once the main window is shown.
    m_sheet->writeCaptions();

    auto* layout = new QVBoxLayout(this);
    // The date is taken once, at construction.
    m_dateLabel = new QLabel(storage::shortDateText(QDate::currentDate()), this);
    m_dateLabel->setObjectName(QStringLiteral("AdvSmoothLabel3"));
    QFont big = m_dateLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_dateLabel->setFont(big);
    // The chart is an extra the sheet makes room for: shown when the window is tall enough,
    // and at the user's wish.
    m_chartButton = new QToolButton(this);
    m_chartButton->setObjectName(QStringLiteral("ExpensesChartButton"));
    m_chartButton->setText(QStringLiteral("Chart"));
    m_chartButton->setToolTip(QStringLiteral("Show the month totals as a chart"));
    // Toggling the button shows or hides the chart through showChart, including when placeChart
    // sets it.
    m_chartButton->setCheckable(true);
    auto* top = new QHBoxLayout;
    top->addWidget(m_dateLabel, 1);
    top->addWidget(m_chartButton);
    layout->addLayout(top);

    m_split = new QSplitter(Qt::Vertical, this);
    auto* splitter = m_split;
    auto* sheetBox = new QWidget(splitter);
    auto* sheetLayout = new QVBoxLayout(sheetBox);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sheetLayout->setSpacing(0);
    m_view = makeSheetView(sheetBox, m_sheet, "StringGrid13_Expenses");
    // The cast holds because makeSheetView always installs an ExpenseSheetModel. The row mapping
    // of this model is also used for the footer's indexes, since both models are built the same
    // way.
    m_model = static_cast<ExpenseSheetModel*>(m_view->recordModel());
    m_view->setToolTip(QStringLiteral("Right Click"));
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Row 92 stays in sight below the scrolling lines, like a fixed footer.
    m_footer = makeSheetView(sheetBox, m_sheet, "StringGrid13_Expenses_Footer");
    m_footer->horizontalHeader()->hide();
    m_footer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_footer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One default row plus the frame above and below: a 1-pixel frame gives 24.
    m_footer->setFixedHeight(kDefaultRowHeight + 2 * m_footer->frameWidth());
    m_footer->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont bold = m_footer->font();
    bold.setBold(true);
    m_footer->setFont(bold);
    // The footer's columns end where the sheet's do, left of the sheet's scroll bar, so both
    // scroll sideways by the same amount and stay in line.
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* footerRow = new QHBoxLayout;
    footerRow->setSpacing(0);
    footerRow->addWidget(m_footer, 1);
    footerRow->addSpacing(m_view->verticalScrollBar()->sizeHint().width());
    sheetLayout->addWidget(m_view, 1);
    sheetLayout->addLayout(footerRow);
    m_chart = new ExpenseMonthChart(splitter);
    m_chart->setMinimumHeight(kChartMinimum);
    splitter->addWidget(sheetBox);
    splitter->addWidget(m_chart);
    // Extra height goes to the sheet, and neither pane can be collapsed to nothing by dragging.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    // Hidden until placeChart or the button shows it.
    m_chart->hide();
    connect(m_chartButton, &QToolButton::toggled, this, &ExpensesPage::showChart);
    layout->addWidget(splitter, 1);

    // The link runs one way only: the footer has no scroll bar of its own.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged,
            m_footer->horizontalScrollBar(), &QScrollBar::setValue);
    // Widths dragged in the main header are copied to the footer's column.
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) { m_footer->setColumnWidth(column, size); });
    // After the views' own layout of a reset table, which knows nothing of the sheet's rows.
    connect(&m_sheet->table(), &storage::RecordTable::reset, this, &ExpensesPage::applyLayout);

    // Every click recomputes, as the sheet always has; edits recompute through the model.
    for (QTableView* view : {m_view, m_footer}) {
        connect(view, &QTableView::clicked, this, [this](const QModelIndex& index) {
            // tableRow turns the view's model row into the table's row before it becomes the
            // current cell.
            m_sheet->table().setCurrentCell(index.column(), m_model->tableRow(index.row()));
            m_sheet->recalculate();
        });
        // Both views open the same popup menu, placed at the click point in screen coordinates.
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
            m_menu->popup(view->viewport()->mapToGlobal(at));
        });
    }
    // The chart gets the totals after every recomputation, also while it is hidden.
    connect(m_sheet, &ExpenseSheet::recalculated, this,
            [this] { m_chart->setMonthTotals(m_sheet->monthTotals()); });

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1_Expenses"));
    // Gives each action its object name and wires its triggered signal to a member slot of the
    // page.
    auto addItem = [this](const char* name, const QString& caption, void (ExpensesPage::*slot)()) {
        QAction* action = m_menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
    };
    addItem("SaveExpenses1", QStringLiteral("Save Expenses"), &ExpensesPage::saveExpenses);
    addItem("HTMLConvert1", QStringLiteral("HTML Convert"), &ExpensesPage::htmlConvert);
    addItem("PrintPreview2", QStringLiteral("Print Preview"), &ExpensesPage::printPreview);
    QAction* clear = m_menu->addAction(QStringLiteral("Clear All"));
    clear->setObjectName(QStringLiteral("DeleteSelectRow1"));
    // Clear All goes straight to the sheet, without a question first.
    connect(clear, &QAction::triggered, m_sheet, &ExpenseSheet::clearAll);
    addItem("AddTitle1", QStringLiteral("Add Title to Empty Field Names"),
            &ExpensesPage::showNamesPanel);

    m_namesPanel = new ExpenseNamesPanel(this);
    connect(m_namesPanel, &ExpenseNamesPanel::addItemsClicked, m_sheet, &ExpenseSheet::addItems);

    // The shell loads the expenses file through the sheet and saves it through the sheet at
    // shutdown.
    shell.addStoredFile({storage::relativePath(storage::DataFile::Expenses),
                         [this](const QString& path) { return m_sheet->load(path); },
                         [this](const QString& path) { return m_sheet->saveAtShutdown(path); }});
    connect(&shell, &ShellContext::mainWindowShown, this, [this] { m_sheet->writeCaptions(); });

    // Totals and chart are filled before the first layout and before the page joins the search.
    m_sheet->recalculate();
    applyLayout();
    joinSearch();
}

namespace {

// Marks a hit as a column caption; row labels carry an empty key.
const QString kColumnLabel = QStringLiteral("column");

// The sheet's line labels (a row each) and its month captions (a column each); amounts and
// totals are numbers nobody looks for by name.
QVector<search::RecordListSearch::Record> sheetLabels(const storage::RecordTable& table) {
    QVector<search::RecordListSearch::Record> labels;
    // Row 0 holds the captions and the footer row holds totals, so only the rows between them are
    // listed; blank labels are skipped.
    for (int row = 1; row < ExpenseSheet::kFooterRow; ++row)
        if (const QString label = table.cell(0, row).trimmed(); !label.isEmpty())
            labels.append({label, {}, row, {}});
    // Column 0 is skipped: its caption heads the labels, not a month.
    for (int column = 1; column < ExpenseSheet::kColumns; ++column)
        if (const QString caption = table.cell(column, 0).trimmed(); !caption.isEmpty())
            labels.append({caption, {}, column, kColumnLabel});
    return labels;
}

} // namespace

void ExpensesPage::joinSearch() {
    auto* engine = m_shell.service<search::SearchEngine>();
    // Without a search engine the page simply stays out of the search.
    if (!engine)
        return;
    const storage::RecordTable& table = m_sheet->table();
    auto source = std::make_shared<search::RecordListSearch>(search::RecordListSearch::Description{
        QStringLiteral("Expenses"), QStringLiteral("Expenses"),
        [sheet = QPointer<ExpenseSheet>(m_sheet)] {
            return sheet ? sheetLabels(sheet->table())
                         : QVector<search::RecordListSearch::Record>();
        }});
    // A reset or any cell change marks the list stale, so the next search reads the labels again.
    connect(&table, &storage::RecordTable::reset, source.get(),
            &search::RecordListSearch::invalidate);
    connect(&table, &storage::RecordTable::cellChanged, source.get(),
            &search::RecordListSearch::invalidate);
    // A caption hit opens the first line of that column, and a row hit opens that row's label:
    // caption column 3 gives (3, 1), row label 7 gives (0, 7).
    engine->add(source, [page = QPointer<ExpensesPage>(this)](const search::SearchHit& hit) {
        if (page)
            page->openLabel(hit.key == kColumnLabel ? hit.record : 0,
                            hit.key == kColumnLabel ? 1 : hit.record);
    });
}

void ExpensesPage::openLabel(int column, int row) {
    // The page is shown first; modelRow then turns the table row into the view's row.
    m_shell.showPage(QStringLiteral("Expenses"));
    m_sheet->table().setCurrentCell(column, row);
    const QModelIndex index = m_model->index(m_model->modelRow(row), column);
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
}

void ExpensesPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // placeChart leaves m_chartPlaced false while the splitter has no height, so later resize and
    // show events try again.
    if (!m_chartPlaced && isVisible())
        placeChart();
}

void ExpensesPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_chartPlaced)
        placeChart();
}

// The sheet comes first: the chart gets only what is left once the sheet shows a good part of
// its lines, and starts folded away (its handle at the bottom) in a window too low for both.
void ExpensesPage::placeChart() {
    const int height = m_split->height();
    if (height <= 0)
        return;
    m_chartPlaced = true;
    // Room for 16 default rows plus header, footer and frames. With a 24-pixel header, 24-pixel
    // footer and 1-pixel frame this is 402; a 600-pixel splitter leaves min(198, 220) = 198 for
    // the chart, enough, while a 450-pixel one leaves 48 and the chart stays folded.
    const int sheetRows = 16 * kDefaultRowHeight + m_view->horizontalHeader()->height() +
                          m_footer->height() + 2 * m_view->frameWidth();
    const int chart = std::min(height - sheetRows, kChartPreferred);
    const bool room = chart >= kChartMinimum;
    // Checking the button emits toggled only when its state changes, which runs showChart; the
    // sizes set next replace the ones showChart chose.
    m_chartButton->setChecked(room);
    if (room)
        m_split->setSizes({height - chart, chart});
}

void ExpensesPage::showChart(bool shown) {
    m_chart->setVisible(shown);
    if (shown) {
        const int height = m_split->height();
        // A third of the height, kept between 120 and 220: 900 gives 220, 300 gives 120.
        const int chart = std::max(kChartMinimum, std::min(height / 3, kChartPreferred));
        m_split->setSizes({height - chart, chart});
    }
}

void ExpensesPage::applyLayout() {
    // The footer shows row 92 alone: the captions are the sheet's header above.
    m_footer->horizontalHeader()->hide();
    const auto& table = m_sheet->table();
    for (int c = 0; c < table.columnCount(); ++c) {
        // The sheet's widths as the file gives them, widened where a caption or an amount
        // would not fit the font in use ("September" in 65 pixels).
        const int stored = table.columnWidth(c) > 0 ? table.columnWidth(c) : 64;
        const QAbstractItemView* sheet = m_view;
        const QAbstractItemView* footer = m_footer;
        // The labels keep their column's width; a label too long for it has its tooltip.
        const int content =
            c == 0 ? 0 : std::max(sheet->sizeHintForColumn(c), footer->sizeHintForColumn(c));
        // The widest need wins: stored 80, header 72 and content 90 give 90.
        const int fitting = std::max(m_view->horizontalHeader()->sectionSizeHint(c), content);
        const int width = std::max(stored, fitting);
        // Any column hidden before is shown again in both views.
        m_view->setColumnHidden(c, false);
        m_footer->setColumnHidden(c, false);
        m_view->setColumnWidth(c, width);
        m_footer->setColumnWidth(c, width);
    }
    // The main view hides the footer row, and the footer hides every other row, so the two
    // together show each row exactly once.
    const int footerModelRow = m_model->modelRow(ExpenseSheet::kFooterRow);
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const int height = ExpenseSheet::rowHeight(m_model->tableRow(r));
        // Heights come from the sheet by table row; a height of 0 or less falls back to the
        // default.
        m_view->setRowHeight(r, height > 0 ? height : kDefaultRowHeight);
        m_view->setRowHidden(r, r == footerModelRow);
        m_footer->setRowHidden(r, r != footerModelRow);
    }
    // The header takes row 0's height, at least 20, plus 2 pixels.
    m_view->horizontalHeader()->setFixedHeight(std::max(ExpenseSheet::rowHeight(0), 20) + 2);
}

void ExpensesPage::saveExpenses() {
    // The save goes to the expenses file in the shell's data folder; a failed save is reported in
    // an error box.
    const QString path =
        m_shell.dataFolder().path(storage::relativePath(storage::DataFile::Expenses));
    if (const auto saved = m_sheet->save(path); !saved)
        showError(this, saved.message);
}

void ExpensesPage::htmlConvert() {
    storage::HtmlSettings settings;
    settings.title = QStringLiteral("Personal Expenses");
    // Cancelling the settings dialog ends the export before any file is chosen.
    if (!HtmlSettingsDialog::ask(this, settings))
        return;
    const QString suggested = QDir::home().filePath(QStringLiteral("Expenses.html"));
    // An empty path, from the dialog or the test chooser, cancels the export.
    const QString path =
        g_htmlFileChooser
            ? g_htmlFileChooser(this, suggested)
            : QFileDialog::getSaveFileName(this, QStringLiteral("HTML Convert"), suggested,
                                           QStringLiteral("HTML files (*.html *.htm)"));
    if (path.isEmpty())
        return;
    if (const auto written = storage::ExportHtmlPage(m_sheet->table(), path, settings); !written)
        showError(this, written.message);
}

void ExpensesPage::printPreview() {
    // With NORVANE_SKIP_DIALOGS set to 1 the preview never opens.
    if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("AdvPreviewDialog1_Expenses"));
    preview.setWindowTitle(QStringLiteral("Preview"));
    preview.setGeometry(100, 100, 800, 600);
    // The preview asks for a repaint whenever it needs the pages, and each request paints the
    // whole sheet again.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { paintExpenseSheet(*p, *m_sheet); });
    preview.exec();
}

void ExpensesPage::showNamesPanel() {
    QStringList names;
    // The column-0 text of every nameable row, both ends included, untrimmed and in row order.
    for (int r = ExpenseSheet::kFirstNameableRow; r <= ExpenseSheet::kLastNameableRow; ++r)
        names.append(m_sheet->table().cell(0, r));
    m_namesPanel->open(names);
}

QWidget* createExpensesPage(ShellContext& shell, QWidget* parent) {
    return new ExpensesPage(shell, parent);
}

} // namespace norvane::gui
