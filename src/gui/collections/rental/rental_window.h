#pragma once

#include "collections/rental/rental_loans.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;

namespace norvane::gui {

class PictureBox;
class RecordTableView;
class ShellContext;

// The "Movie Rental" window: who borrowed which movie on which date. One for the program,
// created at start and shown again on each request, prefilled with the chosen movie.
class RentalWindow : public QDialog {
    Q_OBJECT
public:
    RentalWindow(ShellContext& shell, QWidget* parent = nullptr);

    collections::RentalLoans& loans() { return m_loans; }

    // Fills the title and cover from the Movie Manager, sets today's date and shows the window
    // centred on its parent (which reads the loan file).
    void openWith(const QString& title, const QString& coverPath);

    // The buttons' work.
    void addLoan();
    void updateLoan();
    void deleteLoan();
    void loadRow(int column, int row);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QStringList fieldValues() const;
    void report(const storage::IoResult& result);
    void centreOnParent();

    ShellContext& m_shell;
    collections::RentalLoans m_loans;
    RecordTableView* m_view = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_due = nullptr;
    QLineEdit* m_coverPath = nullptr;
    QDateEdit* m_date = nullptr;
    PictureBox* m_cover = nullptr;
};

// The factory the shell lists among its secondary windows ("TRental1").
QWidget* createRentalWindow(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
