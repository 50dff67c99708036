/*
 * Renames the files of a folder in bulk. loadFiles lists the entries matching a wildcard mask into
 * a three-column table of number, name and a date text in the third column, and makeNewNames
 * overwrites that third column with each name after a replace. goRename hands every name pair to a
 * renamer that remembers how to undo, renaming by whatever the third column holds at that moment.
 * Clicking a row fills the replace edit with its name and the file label with its full path, which
 * a double-click opens with the desktop's default program.
 */
#include "gui/media/rename/rename_page.h"

#include "gui/shell/shell_context.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/record_table_view.h"
#include "media/rename/folder_listing.h"
#include "media/rename/name_replace.h"
#include "storage/record_table.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

constexpr int kNumber = 0;
constexpr int kName = 1;
constexpr int kNewName = 2;

QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text = {}) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

RenamePage::RenamePage(ShellContext&, QWidget* parent)
    : QWidget(parent), m_table(new storage::RecordTable(3, 1, this)) {
    // No fixed header row: the horizontal header is hidden below and the first entry is row 0.
    m_table->setFixedRows(0);
    m_table->setColumnWidth(kNumber, 50);
    m_table->setColumnWidth(kName, 370);
    m_table->setColumnWidth(kNewName, 370);
    m_view = new RecordTableView(this);
    m_view->setObjectName(QStringLiteral("sg1"));
    m_view->setToolTip(QStringLiteral("Double Click to View File"));
    m_view->setRecordTable(m_table);
    // Cells cannot be edited in the view; the third column changes only through loadFiles and
    // makeNewNames.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->horizontalHeader()->hide();

    // A Linux folder has no drive letter to start at: the user's home folder stands in.
    m_path = lineEdit(this, "ed_path", QDir::homePath());
    m_mask = lineEdit(this, "ed_search", QStringLiteral("*.*"));
    m_replace = lineEdit(this, "ed_replace");
    m_by = lineEdit(this, "ed_by");
    m_case = new QCheckBox(QStringLiteral("Case Sensitive"), this);
    m_case->setObjectName(QStringLiteral("chk_case"));
    m_rows = label(this, "Label151", QStringLiteral("Rows:"));
    m_fileName = label(this, "Label152", QStringLiteral("FileName:"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Folder:"), m_path);
    form->addRow(QStringLiteral("Search (use wildcards e.g. *.jpg)"), m_mask);
    form->addRow(QStringLiteral("Replace:"), m_replace);
    form->addRow(QStringLiteral("By:"), m_by);
    form->addRow(QString(), m_case);

    auto* buttons = new QHBoxLayout;
    auto* open = button(this, "AdvGlowButton4_Rename", QStringLiteral("Open Directory"));
    auto* load = button(this, "AdvGlowButton1_Rename", QStringLiteral("Load Files"));
    auto* make = button(this, "AdvGlowButton2_Rename", QStringLiteral("Make New Names"));
    auto* go = button(this, "AdvGlowButton3_Rename", QStringLiteral("Go Rename !"));
    m_undo = button(this, "UndoRename_Rename", QStringLiteral("Undo Rename"));
    // Enabled only after an apply or undo leaves the renamer able to undo.
    m_undo->setEnabled(false);
    for (QPushButton* b : {open, load, make, go, m_undo})
        buttons->addWidget(b);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_rows);
    layout->addWidget(m_fileName);

    connect(open, &QPushButton::clicked, this, &RenamePage::openDirectory);
    connect(load, &QPushButton::clicked, this, &RenamePage::loadFiles);
    connect(make, &QPushButton::clicked, this, &RenamePage::makeNewNames);
    connect(go, &QPushButton::clicked, this, &RenamePage::goRename);
    connect(m_undo, &QPushButton::clicked, this, &RenamePage::undoRename);
    connect(m_view, &RecordTableView::recordClicked, this, &RenamePage::cellClicked);
    connect(m_view, &RecordTableView::recordDoubleClicked, this, [this] {
        // The label keeps its bare caption until a non-empty cell is clicked, so an earlier
        // double-click opens nothing.
        if (m_fileName->text() != QLatin1String("FileName:"))
            openFileWithDesktop(m_fileName->text());
    });
}

// Writes the slash back into the edit so later paths are built by plain concatenation: "/home/a"
// becomes "/home/a/", and a clicked "b.txt" shows as "/home/a/b.txt".
QString RenamePage::folderWithSlash() {
    QString folder = m_path->text();
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
        m_path->setText(folder);
    }
    return folder;
}

void RenamePage::loadFiles() {
    const QString folder = folderWithSlash();
    const QVector<media::ListedEntry> entries = media::listFolder(folder, m_mask->text());
    m_table->beginBulkChange();
    m_table->ClearDataRows();
    // Example: three matches give four rows, numbered 0 to 2 with the blank row at index 3; an
    // empty listing gives only the blank row.
    m_table->setRowCount(entries.size() + 1); // one empty row after the last entry
    for (int k = 0; k < entries.size(); ++k)
        m_table->setRowCells(k, {QString::number(k), entries[k].name, entries[k].dateText()});
    m_table->setRowCells(entries.size(), {QString(), QString(), QString()});
    m_table->endBulkChange();
    m_rows->setText(media::rowsText(entries.size()));
}

void RenamePage::openDirectory() {
    const QString file =
        askOpenFileName(this, QStringLiteral("Open"), m_path->text(), QStringLiteral("*"));
    if (file.isEmpty())
        return;
    // Only the folder of the chosen file is kept; the file itself just points the dialog at where
    // to look.
    m_path->setText(QFileInfo(file).absolutePath());
    loadFiles();
}

void RenamePage::makeNewNames() {
    // Covers every row, including the blank last row, whose empty name also goes through
    // replaceInName.
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->setCell(kNewName, row,
                         media::replaceInName(m_table->cell(kName, row), m_replace->text(),
                                              m_by->text(), m_case->isChecked()));
}

QVector<media::RenameRow> RenamePage::plan() const {
    QVector<media::RenameRow> rows;
    rows.reserve(m_table->rowCount());
    // Pairs each row's name with its third-column text, the blank row included; which pairs lead
    // to a rename is left to the renamer.
    for (int row = 0; row < m_table->rowCount(); ++row)
        rows.append({m_table->cell(kName, row), m_table->cell(kNewName, row)});
    return rows;
}

void RenamePage::goRename() {
    const media::RenameOutcome outcome = m_renamer.apply(folderWithSlash(), plan());
    // The undo button follows the renamer after every attempt, whether it failed or not.
    m_undo->setEnabled(m_renamer.canUndo());
    if (!outcome.ok())
        showError(this, outcome.message);
}

void RenamePage::undoRename() {
    const media::RenameOutcome outcome = m_renamer.undo();
    m_undo->setEnabled(m_renamer.canUndo());
    if (!outcome.ok())
        showError(this, outcome.message);
}

void RenamePage::cellClicked(int column, int row) {
    const QString name = m_table->cell(kName, row);
    // The path label changes only for a non-empty cell, while the replace edit takes the row's
    // name on any click, even an empty one.
    if (!m_table->cell(column, row).isEmpty())
        m_fileName->setText(m_path->text() + name);
    m_replace->setText(name);
}

QWidget* createRenamePage(ShellContext& shell, QWidget* parent) {
    return new RenamePage(shell, parent);
}

} // namespace norvane::gui
