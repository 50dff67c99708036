/*
 * Runs the find and replace dialog's work on the view's record table. Each search starts from the
 * table's current cell, using the options read from the check boxes at that moment. A match
 * becomes the table's current cell and is scrolled into view. Replacing one cell works on the
 * current cell and then searches on, while replace all hands the whole table to the storage
 * search. Both emit tableEdited only when something changed. m_foundBefore carries over between
 * searches, so a failure or wrap after earlier hits gets the noMore message.
 */
#include "gui/widgets/table_find_dialog.h"

#include "gui/widgets/message_boxes.h"
#include "gui/widgets/record_table_view.h"
#include "storage/record_table.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace norvane::gui {

TableFindDialog::TableFindDialog(RecordTableView* view, Mode mode, QWidget* parent)
    : QDialog(parent), m_view(view) {
    // In Find mode m_replace stays null, which setReplaceText, replaceCurrent and replaceAll each
    // check.
    const bool replace = mode == Mode::Replace;
    setObjectName(replace ? QStringLiteral("TableReplaceDialog")
                          : QStringLiteral("TableFindDialog"));
    setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("FindText"));
    m_matchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    m_wholeCell = new QCheckBox(QStringLiteral("&Whole cell"), this);
    m_backwards = new QCheckBox(QStringLiteral("Search &backwards"), this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("FindStatus"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("F&ind:"), m_find);
    if (replace) {
        m_replace = new QLineEdit(this);
        m_replace->setObjectName(QStringLiteral("ReplaceText"));
        form->addRow(QStringLiteral("Replace &with:"), m_replace);
    }
    form->addRow(QString(), m_matchCase);
    form->addRow(QString(), m_wholeCell);
    form->addRow(QString(), m_backwards);

    auto* buttons = new QDialogButtonBox(this);
    auto* next = buttons->addButton(QStringLiteral("&Find Next"), QDialogButtonBox::ActionRole);
    next->setObjectName(QStringLiteral("FindNext"));
    // As the default button, pressing Enter in the dialog runs Find Next.
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &TableFindDialog::findNext);
    if (replace) {
        auto* one = buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::ActionRole);
        one->setObjectName(QStringLiteral("ReplaceOne"));
        connect(one, &QPushButton::clicked, this, &TableFindDialog::replaceCurrent);
        auto* all =
            buttons->addButton(QStringLiteral("Replace &All"), QDialogButtonBox::ActionRole);
        all->setObjectName(QStringLiteral("ReplaceAll"));
        connect(all, &QPushButton::clicked, this, &TableFindDialog::replaceAll);
    }
    // The Close button has the reject role, so it ends the dialog through rejected.
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
}

// Read fresh on every call, so ticking a box takes effect on the next search without reopening the
// dialog.
storage::FindOptions TableFindDialog::options() const {
    storage::FindOptions o;
    o.matchCase = m_matchCase->isChecked();
    o.wholeCell = m_wholeCell->isChecked();
    o.backwards = m_backwards->isChecked();
    return o;
}

void TableFindDialog::setFindText(const QString& text) {
    m_find->setText(text);
}

void TableFindDialog::setReplaceText(const QString& text) {
    if (m_replace)
        m_replace->setText(text);
}

void TableFindDialog::setMessageTexts(const QString& notFound, const QString& noMore) {
    m_notFoundText = notFound;
    m_noMoreText = noMore;
}

void TableFindDialog::setReplaceQuestion(const QString& question) {
    m_replaceQuestion = question;
}

void TableFindDialog::setStatus(const QString& text) {
    m_status->setText(text);
}

bool TableFindDialog::findNext() {
    storage::RecordTable* table = m_view ? m_view->recordTable() : nullptr;
    if (!table)
        return false;
    const storage::CellPosition at = storage::findNextCell(
        *table, m_find->text(), table->currentColumn(), table->currentRow(), options());
    if (!at.isValid()) {
        setStatus(QStringLiteral("\"%1\" was not found.").arg(m_find->text()));
        // After a run of hits the noMore text with the search text appended is shown, otherwise
        // the notFound text; an empty text shows no box at all.
        if (m_foundBefore && !m_noMoreText.isEmpty())
            showConfirmation(this, m_noMoreText + m_find->text());
        else if (!m_notFoundText.isEmpty())
            showConfirmation(this, m_notFoundText);
        // Reset so that the next failure counts as nothing found rather than no more matches.
        m_foundBefore = false;
        return false;
    }
    // The search went round past the last match and starts over from the top.
    const bool wrapped = options().backwards
                             ? std::make_pair(at.row, at.column) >=
                                   std::make_pair(table->currentRow(), table->currentColumn())
                             : std::make_pair(at.row, at.column) <=
                                   std::make_pair(table->currentRow(), table->currentColumn());
    // Forward example: with the current cell at row 5, column 2, a match at row 1, column 0 gives
    // (1,0) <= (5,2), so it counts as a wrap. A match on the current cell itself counts as a wrap
    // too, and a backwards search compares the other way.
    if (wrapped && m_foundBefore && !m_noMoreText.isEmpty())
        showConfirmation(this, m_noMoreText + m_find->text());
    m_foundBefore = true;
    // A narrowed list may hide the match; show every row again so the match can be shown.
    if (!table->isRowVisible(at.row))
        table->NarrowRows(QString(), -1);
    // The view is scrolled to its own current index only after the table's current cell is set,
    // relying on the view keeping the two in step.
    table->setCurrentCell(at.column, at.row);
    m_view->scrollTo(m_view->currentIndex());
    setStatus({});
    return true;
}

bool TableFindDialog::replaceCurrent() {
    storage::RecordTable* table = m_view ? m_view->recordTable() : nullptr;
    if (!table || !m_replace)
        return false;
    // The question is asked only when the current cell matches; answering no skips to the next
    // match and replaces nothing.
    if (!m_replaceQuestion.isEmpty() &&
        storage::cellMatches(table->cell(table->currentColumn(), table->currentRow()),
                             m_find->text(), options()) &&
        !askYesNo(this, windowTitle(), m_replaceQuestion)) {
        findNext();
        return false;
    }
    // When no question is set or the cell does not match, replaceInCell's result alone decides
    // done; either way the search then moves on to the next match.
    const bool done = storage::replaceInCell(*table, table->currentColumn(), table->currentRow(),
                                             m_find->text(), m_replace->text(), options());
    if (done)
        Q_EMIT tableEdited();
    findNext();
    return done;
}

int TableFindDialog::replaceAll() {
    storage::RecordTable* table = m_view ? m_view->recordTable() : nullptr;
    if (!table || !m_replace)
        return 0;
    // The count is of cells replaced and goes to the status line; tableEdited follows only when at
    // least one cell changed.
    const int count =
        storage::replaceAllCells(*table, m_find->text(), m_replace->text(), options());
    setStatus(QStringLiteral("%1 cell(s) replaced.").arg(count));
    if (count > 0)
        Q_EMIT tableEdited();
    return count;
}

} // namespace norvane::gui
