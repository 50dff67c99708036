#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QRadioButton;

namespace norvane::gui {

// Asks which dates an iCalendar export covers (all, or a range) or over which dates an import
// lays out repeating events.
class ICalendarRangeDialog : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Export, Import };

    ICalendarRangeDialog(Purpose purpose, const QDate& from, const QDate& to,
                         QWidget* parent = nullptr);

    // An export of everything gives invalid dates.
    QDate from() const;
    QDate to() const;

    // True when the user chose; `from` and `to` then hold the range.
    static bool ask(QWidget* parent, Purpose purpose, QDate& from, QDate& to);

private:
    QRadioButton* m_all = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
};

} // namespace norvane::gui
