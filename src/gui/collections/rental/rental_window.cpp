/*
 * A non-modal dialog for editing the movie loan records of a RentalLoans object whose CSV lives
 * under the shell's data folder. The grid shows the loans object's own RecordTable by pointer, so
 * every add, update or delete made through `m_loans` appears there without copying. Clicking a row
 * copies its four cells into the line edits, and the buttons hand the same four texts back to the
 * loans object in Name, Title, Date, Cover order. Showing the dialog reads the file and closing it
 * writes the file back. Every storage result passes through `report`, which speaks only on
 * failure.
 */
#include "gui/collections/rental/rental_window.h"

#include "gui/shell/shell_context.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_view.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::RentalLoans;

namespace {

// Creates a line edit owned by `parent`. `label` becomes only its accessible name; the visible
// label comes from the form row that holds it.
QLineEdit* lineEdit(const char* name, const QString& label, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setAccessibleName(label);
    return e;
}

// Auto-default is turned off so that pressing Enter in a line edit of this dialog does not press
// one of its buttons.
QPushButton* button(const char* name, const QString& text, const QString& hint, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// `m_loans` is built before any widget because the grid is pointed at its table further down. The
// file path is relative to the data folder and uses backslash separators.
RentalWindow::RentalWindow(ShellContext& shell, QWidget* parent)
    : QDialog(parent), m_shell(shell),
      m_loans(shell.dataFolder().path(QStringLiteral("photo\\photo1\\Movie_Rental.csv"))) {
    setObjectName(QStringLiteral("TRental1"));
    setWindowTitle(QStringLiteral("Movie Rental"));
    setModal(false);

    m_name = lineEdit("Edit1", QStringLiteral("Name:"), this);
    m_title = lineEdit("Payee_Description", QStringLiteral("Movie Title:"), this);
    m_due = lineEdit("Payee_Due", QStringLiteral("Date Loaned:"), this);
    // The cover path is kept in a hidden edit so that it travels as the fourth field value in
    // `fieldValues` and `loadRow` without being shown.
    m_coverPath = lineEdit("Image1_Load", QStringLiteral("Cover"), this);
    m_coverPath->hide();
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setObjectName(QStringLiteral("DateTimePicker5"));
    m_date->setCalendarPopup(true);
    m_date->setAccessibleName(QStringLiteral("Loan date picker"));
    // The text field follows the picker: every date change rewrites `m_due` with `loanDateText`.
    // Typing in `m_due` does not move the picker.
    connect(m_date, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { m_due->setText(RentalLoans::loanDateText(d)); });

    m_cover = new PictureBox(this);
    m_cover->setObjectName(QStringLiteral("Image1"));
    m_cover->setPlaceholderPath(shell.dataFolder().path(QStringLiteral("new_movies.jpg")));
    m_cover->setPlaceholderText(QStringLiteral("No cover"));
    m_cover->setFixedSize(150, 200);

    m_view = new RecordTableView(this);
    m_view->setObjectName(QStringLiteral("StringGrid9"));
    // The view reads the loans object's table itself, so changes made through `m_loans` are the
    // grid's changes.
    m_view->setRecordTable(&m_loans.table());
    // A click reports its (column, row), and `loadRow` uses that pair to fill the fields.
    connect(m_view, &RecordTableView::recordClicked, this, &RentalWindow::loadRow);

    auto* add = button("New5", QStringLiteral("&Add"), QStringLiteral("Add Loaned Name"), this);
    auto* save =
        button("Payee_Add1", QStringLiteral("&Save"), QStringLiteral("Save Loaned Info.."), this);
    auto* remove = button("Payee_Delete1", QStringLiteral("&Delete"),
                          QStringLiteral("Remove Loaned Info"), this);
    auto* close = button("AdvGlowButton1", QStringLiteral("Close"),
                         QStringLiteral("Close Rental Loan Manager"), this);
    connect(add, &QPushButton::clicked, this, &RentalWindow::addLoan);
    connect(save, &QPushButton::clicked, this, &RentalWindow::updateLoan);
    connect(remove, &QPushButton::clicked, this, &RentalWindow::deleteLoan);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name:"), m_name);
    form->addRow(QStringLiteral("Movie Title:"), m_title);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(m_due, 1);
    dateRow->addWidget(m_date);
    form->addRow(QStringLiteral("Date Loaned:"), dateRow);
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(m_cover);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add, save, remove})
        buttons->addWidget(b);
    // The stretch pushes Close to the right edge, away from the three record buttons.
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    resize(560, 460);
}

// Prefills the fields, then makes sure the loan file is read exactly once: either directly here or
// through `showEvent`.
void RentalWindow::openWith(const QString& title, const QString& coverPath) {
    m_title->setText(title);
    m_coverPath->setText(coverPath);
    m_cover->showPicture(coverPath);
    m_date->setDate(QDate::currentDate());
    // `setDate` emits no `dateChanged` when the picker already shows today, so the due text is set
    // here as well.
    m_due->setText(RentalLoans::loanDateText(m_date->date()));
    setProperty("formStyle", m_shell.formStyle());
    if (isVisible()) {
        // Shown again: read the loans again, as a fresh show does.
        report(m_loans.load());
    } else {
        // `show` leads to `showEvent`, which loads the file.
        show();
    }
    // Centring happens after showing, so the dialog's size from `resize` is already in effect.
    centreOnParent();
    raise();
    activateWindow();
}

void RentalWindow::centreOnParent() {
    if (QWidget* p = parentWidget()) {
        // Centres on the parent's top-level window frame. Example: a frame centred at (500,400)
        // and a 560×460 dialog (rect centre (279,229)) move the dialog to (221,171). Without a
        // parent the dialog stays where it is.
        const QRect area = p->window()->frameGeometry();
        move(area.center() - rect().center());
    }
}

void RentalWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    report(m_loans.load());
}

// The loans are saved on every close. A failed save is only reported, and the close is still
// accepted.
void RentalWindow::closeEvent(QCloseEvent* event) {
    report(m_loans.save());
    QDialog::closeEvent(event);
    event->accept();
}

void RentalWindow::report(const storage::IoResult& result) {
    if (!result.ok)
        showError(this, result.message);
}

// The order matches the columns `loadRow` reads: Name, MovieTitle, DateLoaned, Cover.
QStringList RentalWindow::fieldValues() const {
    return {m_name->text(), m_title->text(), m_due->text(), m_coverPath->text()};
}

void RentalWindow::loadRow(int column, int row) {
    const storage::RecordTable& table = m_loans.table();
    // A click on an empty cell of the clicked column leaves the fields unchanged, so blank rows do
    // not wipe what was typed.
    if (table.cell(column, row).isEmpty())
        return;
    m_name->setText(table.cell(RentalLoans::Name, row));
    m_title->setText(table.cell(RentalLoans::MovieTitle, row));
    m_due->setText(table.cell(RentalLoans::DateLoaned, row));
    m_coverPath->setText(table.cell(RentalLoans::Cover, row));
    m_cover->showPicture(m_coverPath->text());
}

void RentalWindow::addLoan() {
    // The cover shown is refreshed from the hidden path before the record is added.
    m_cover->showPicture(m_coverPath->text());
    report(m_loans.addLoan(fieldValues()));
}

void RentalWindow::updateLoan() {
    // The row comes from the table's current row, not from the view's selection.
    report(m_loans.updateLoan(m_loans.table().currentRow(), fieldValues()));
}

void RentalWindow::deleteLoan() {
    // A successful delete shows its message as a confirmation. A failure is shown as an error by
    // `report`.
    const storage::IoResult result = m_loans.deleteLoan(m_loans.table().currentRow());
    if (result.ok)
        showConfirmation(this, result.message);
    else
        report(result);
}

QWidget* createRentalWindow(ShellContext& shell, QWidget* parent) {
    return new RentalWindow(shell, parent);
}

} // namespace norvane::gui
