#pragma once

#include "calendar/planner/appointment.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace norvane::gui {

// The simple item editor of both planners: subject, date, from, to, notes, shape and colour.
class ItemEditorDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { DayWeek, Month };

    ItemEditorDialog(const calendar::Appointment& appointment, Mode mode,
                     QWidget* parent = nullptr);

    // Shows the editor for `appointment`; on OK the appointment takes the edited values.
    static bool edit(QWidget* parent, calendar::Appointment& appointment, Mode mode);
    // "Edit item : " and the appointment's time span.
    static QString captionFor(const calendar::Appointment& appointment, Mode mode);

    calendar::Appointment result() const;
    void setColor(const QColor& color);

public Q_SLOTS:
    void accept() override;

private:
    calendar::Appointment m_original;
    Mode m_mode;
    QColor m_color;
    QLineEdit* m_subject;
    QDateEdit* m_date;
    QTimeEdit* m_from;
    QTimeEdit* m_to;
    QPlainTextEdit* m_notes;
    QComboBox* m_shape;
    QPushButton* m_colorButton;
};

} // namespace norvane::gui
