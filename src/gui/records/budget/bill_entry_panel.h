#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace norvane::gui {

// The bill tracker's entry fields b1 to b6 with their pick-list and record buttons. Dates read
// and write as month/day/year; a date picker may also be blank (no date paid yet).
class BillEntryPanel : public QWidget {
    Q_OBJECT
public:
    explicit BillEntryPanel(QWidget* parent = nullptr);

    // The six texts in table column order; notes keep their line breaks as CR LF.
    QStringList fields() const;
    void setFields(const QStringList& fields);
    // After a delete: both dates blank, notes empty.
    void clearDatesAndNotes();

    void setPickList(int column, const QStringList& items, int selectIndex = -2);
    QComboBox* payees() const { return m_payee; }
    QComboBox* categories() const { return m_category; }

Q_SIGNALS:
    void addClicked();
    void editClicked();
    void deleteClicked();
    void addPayeeClicked();
    void addCategoryClicked();
    void deletePayeeClicked();
    void deleteCategoryClicked();

private:
    QDateEdit* m_due;
    QComboBox* m_payee;
    QLineEdit* m_amount;
    QComboBox* m_category;
    QDateEdit* m_paid;
    QPlainTextEdit* m_notes;
};

} // namespace norvane::gui
