/*
 * Builds a stack of three pages: two read-only view pages of one vehicle and a centred hint label,
 * which is shown first. The caption grids are built once from CarRecords' field captions.
 * showRecord then refills only their value cells from one table row, so the grid rows must stay in
 * step with the column ranges given to captionGrid. Both pages hold a picture box, and showPhoto
 * updates both of them together.
 */
#include "gui/records/car/car_view_pages.h"

#include "gui/widgets/picture_box.h"
#include "records/car/car_records.h"
#include "storage/record_table.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace norvane::gui {

using records::CarRecords;

namespace {

// The grids show the list's captions, but for two rows that name what the page shows.
QString rowCaption(int column) {
    // These two rows get their own captions; every other row uses the field's caption from the
    // list.
    if (column == CarRecords::MakeYear)
        return QStringLiteral("Make");
    if (column == CarRecords::CarPhoto)
        return QStringLiteral("Car Image");
    return CarRecords::fields().fieldForColumn(column)->caption;
}

// The grids cannot be edited and show no headers. Rows take the height of their contents, the last
// column takes the spare width, and text does not wrap.
QTableWidget* readOnlyGrid(const char* name, int rows, int columns, QWidget* parent) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setWordWrap(false);
    return grid;
}

// A grid of one caption and one value per row for the columns [first, last].
QTableWidget* captionGrid(const char* name, int first, int last, QWidget* parent) {
    // There is one grid row per column in the range, inclusive. With first 23 and last 32 that
    // makes ten rows, and grid row r shows column 23 + r.
    QTableWidget* grid = readOnlyGrid(name, last - first + 1, 2, parent);
    for (int c = first; c <= last; ++c) {
        auto* caption = new QTableWidgetItem(rowCaption(c));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        grid->setItem(c - first, 0, caption);
        grid->setItem(c - first, 1, new QTableWidgetItem);
    }
    // The caption column is sized to its widest bold caption, and the value column stretches into
    // the rest.
    grid->resizeColumnToContents(0);
    return grid;
}

// first must be the same value the grid was built with, so that grid row r reads column first + r.
// cell takes the column first and the row second.
void fillValues(QTableWidget* grid, const storage::RecordTable& table, int row, int first) {
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->item(r, 1)->setText(table.cell(first + r, row));
}

PictureBox* photoBox(const char* name, QWidget* parent) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setPlaceholderText(QStringLiteral("No car photo"));
    return box;
}

} // namespace

// Pages are added in the order of the Page enum (FirstPage 0, SecondPage 1, NoPage 2), so
// setCurrentIndex can use those values.
CarViewPages::CarViewPages(QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("AdvPageControl1_Car"));
    addWidget(buildFirstPage());
    addWidget(buildSecondPage());
    // No vehicle page shows until the user asks for one from the pop-up menu.
    auto* none =
        new QLabel(QStringLiteral("Right click here for the vehicle pages and records"), this);
    none->setObjectName(QStringLiteral("Car_NoPage"));
    none->setAlignment(Qt::AlignCenter);
    none->setWordWrap(true);
    addWidget(none);
    setCurrentIndex(NoPage);
}

QWidget* CarViewPages::buildFirstPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Car1"));
    // The vehicle grid runs from MakeYear to Remarks, so the remarks appear both as a grid row and
    // in the memo beside it.
    m_vehicle = captionGrid("AdvStringGrid1", CarRecords::MakeYear, CarRecords::Remarks, page);
    // Two rows by three columns: row 0 holds the captions of PurchaseDate and the next two
    // columns, and row 1 holds their values.
    m_purchase = readOnlyGrid("AdvStringGrid2", 2, 3, page);
    for (int c = 0; c < 3; ++c) {
        m_purchase->setItem(0, c, new QTableWidgetItem(rowCaption(CarRecords::PurchaseDate + c)));
        m_purchase->setItem(1, c, new QTableWidgetItem);
    }
    m_purchase->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_purchase->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_purchase->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_purchase->resizeRowsToContents();
    // The height is exactly two rows plus the frame at top and bottom, so with its scroll bars
    // turned off the grid never hides a row.
    m_purchase->setFixedHeight(m_purchase->rowHeight(0) + m_purchase->rowHeight(1) +
                               2 * m_purchase->frameWidth());
    m_remarks = new QPlainTextEdit(page);
    m_remarks->setObjectName(QStringLiteral("AdvMemo3"));
    m_remarks->setReadOnly(true);
    m_firstPhoto = photoBox("Image1Car", page);
    auto* layout = new QGridLayout(page);
    // The vehicle grid spans all four rows at the left. At the right it is divided with the
    // remarks taking one share of the spare height and the photo two.
    layout->addWidget(m_vehicle, 0, 0, 4, 1);
    layout->addWidget(m_purchase, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Remarks"), page), 1, 1);
    layout->addWidget(m_remarks, 2, 1);
    layout->addWidget(m_firstPhoto, 3, 1);
    layout->setRowStretch(2, 1);
    layout->setRowStretch(3, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

QWidget* CarViewPages::buildSecondPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Car2"));
    // The upper grid runs from VehicleNumber to column 32, and the lower from LabourTime to
    // CarPhoto.
    m_service = captionGrid("AdvStringGrid3", CarRecords::VehicleNumber, 32, page);
    m_costs = captionGrid("AdvStringGrid4", CarRecords::LabourTime, CarRecords::CarPhoto, page);
    m_secondPhoto = photoBox("Image12", page);
    auto* layout = new QGridLayout(page);
    layout->addWidget(m_service, 0, 0);
    layout->addWidget(m_costs, 1, 0);
    // The photo spans both grid rows in the right column.
    layout->addWidget(m_secondPhoto, 0, 1, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

// The memo and the purchase values are filled separately, because they are not caption grids.
void CarViewPages::showRecord(const storage::RecordTable& table, int row) {
    fillValues(m_vehicle, table, row, CarRecords::MakeYear);
    m_remarks->setPlainText(table.cell(CarRecords::Remarks, row));
    for (int c = 0; c < 3; ++c)
        m_purchase->item(1, c)->setText(table.cell(CarRecords::PurchaseDate + c, row));
    fillValues(m_service, table, row, CarRecords::VehicleNumber);
    fillValues(m_costs, table, row, CarRecords::LabourTime);
}

// Only the value cells are emptied; the captions stay.
void CarViewPages::clearServiceValues() {
    for (int r = 0; r < m_service->rowCount(); ++r)
        m_service->item(r, 1)->setText({});
}

// An empty path or a path that is not a regular file returns before either box changes, so both
// keep their last picture.
void CarViewPages::showPhoto(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    m_firstPhoto->showPicture(path);
    m_secondPhoto->showPicture(path);
}

} // namespace norvane::gui
