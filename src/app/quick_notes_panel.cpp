/*
 * Keeps a floating 2 by 18 table of notes backed by a CSV file. load fills every cell from the
 * file, the user's edits set a flag, and save writes all cells back. closeAndSave runs on a double
 * click: it hides the pad and saves to the path set by load or setFilePath. m_readFailed and
 * m_edited together keep a failed read from being overwritten by an empty pad.
 */
#include "app/quick_notes_panel.h"

#include "gui/widgets/message_boxes.h"
#include "storage/csv_file.h"
#include "storage/record_table.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace norvane::app {

QuickNotesPanel::QuickNotesPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("AdvSmoothPanel1_Quick_Notes"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_table = new QTableWidget(Rows, Columns, this);
    m_table->setObjectName(QStringLiteral("AdvStringGrid1_Quick"));
    m_table->setToolTip(QStringLiteral("Double Click"));
    m_table->setAccessibleName(QStringLiteral("Quick Notes"));
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setColumnWidth(0, 42);
    m_table->setColumnWidth(1, 233);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Each cell gets an item up front, so there is something to type into before any file is
    // loaded.
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            m_table->setItem(row, column, new QTableWidgetItem);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &QuickNotesPanel::closeAndSave);
    // load clears this flag again after filling the cells, so only later changes count as edits.
    connect(m_table, &QTableWidget::itemChanged, this, [this] { m_edited = true; });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_table);
    resize(268, 401);
    hide();
}

storage::IoResult QuickNotesPanel::load(const QString& path) {
    m_path = path;
    storage::RecordTable notes(Columns, Rows);
    m_edited = false;
    m_readFailed = false;
    // On a failed read the cells keep their earlier items, and the flag stops save from replacing
    // the file at this path.
    if (const storage::IoResult r = storage::ReadCsvFile(notes, path); !r) {
        m_readFailed = true;
        return r;
    }
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            // Cells the file does not reach are left empty: a file of 5 rows fills rows 0 to 4 and
            // blanks rows 5 to 17.
            const QString text = row < notes.rowCount() && column < notes.columnCount()
                                     ? notes.cell(column, row)
                                     : QString();
            m_table->setItem(row, column, new QTableWidgetItem(text));
        }
    m_edited = false;
    return storage::IoResult::success();
}

storage::IoResult QuickNotesPanel::save(const QString& path) {
    // Notes that could not be read are not replaced by an empty pad, unless the user wrote new
    // ones into it.
    if (m_readFailed && !m_edited && path == m_path)
        return storage::IoResult::success();
    // A cell still being typed in keeps its text in the editor; moving the current cell away
    // and back hands it to the table.
    const QModelIndex typing = m_table->currentIndex();
    m_table->setCurrentIndex(QModelIndex());
    m_table->setCurrentIndex(typing);
    storage::RecordTable notes(Columns, Rows);
    // The table handed to WriteCsvFile holds all 36 cells, empty ones included, so blanked cells
    // are written as blanks.
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            if (const QTableWidgetItem* item = m_table->item(row, column))
                notes.setCell(column, row, item->text());
    return storage::WriteCsvFile(notes, path);
}

void QuickNotesPanel::showAt(const QPoint& at) {
    move(at);
    show();
    raise();
    m_table->setFocus();
}

void QuickNotesPanel::closeAndSave() {
    hide();
    // With no path yet, because neither load nor setFilePath has run, the pad is only hidden.
    if (m_path.isEmpty())
        return;
    if (const storage::IoResult r = save(m_path); !r)
        gui::showError(parentWidget(), r.message);
}

} // namespace norvane::app
