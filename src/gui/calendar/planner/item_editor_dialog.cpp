/*
 * Edits one appointment's subject, date, start and end times, notes, shape and colour in a modal
 * form. The form is filled from the appointment, which is kept as m_original. result() copies that
 * original and overwrites only the edited fields, so anything the form does not show passes
 * through unchanged. accept() refuses to close while the rebuilt end lies before the start. edit()
 * runs the dialog and copies the result back only on OK.
 */
#include "gui/calendar/planner/item_editor_dialog.h"

#include "gui/shell/form_styles.h"
#include "gui/widgets/message_boxes.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace norvane::gui {

using calendar::Appointment;

QString ItemEditorDialog::captionFor(const Appointment& appointment, Mode mode) {
    return QStringLiteral("Edit item : ") +
           calendar::timeSpanText(appointment, mode == Mode::Month);
}

ItemEditorDialog::ItemEditorDialog(const Appointment& appointment, Mode mode, QWidget* parent)
    : QDialog(parent), m_original(appointment), m_mode(mode), m_color(appointment.color) {
    setObjectName(QStringLiteral("PlannerItemEditor"));
    setWindowTitle(captionFor(appointment, mode));
    auto* form = new QFormLayout(this);
    m_subject = new QLineEdit(appointment.subject, this);
    m_subject->setObjectName(QStringLiteral("Subject"));
    m_date = new QDateEdit(appointment.start.date(), this);
    m_date->setObjectName(QStringLiteral("Date"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_from = new QTimeEdit(appointment.start.time(), this);
    m_from->setObjectName(QStringLiteral("From"));
    m_from->setDisplayFormat(QStringLiteral("h:mm AP"));
    m_to = new QTimeEdit(appointment.end.time(), this);
    m_to->setObjectName(QStringLiteral("To"));
    m_to->setDisplayFormat(QStringLiteral("h:mm AP"));
    m_notes = new QPlainTextEdit(appointment.notes, this);
    m_notes->setObjectName(QStringLiteral("Notes"));
    m_shape = new QComboBox(this);
    m_shape->setObjectName(QStringLiteral("Shape"));
    m_shape->addItems({QStringLiteral("Rectangular"), QStringLiteral("Rounded"),
                       QStringLiteral("Hexagon"), QStringLiteral("Custom")});
    // The combo's order must match calendar::ItemShape, because the index is cast to and from it
    // here and in result().
    m_shape->setCurrentIndex(int(appointment.shape));
    m_colorButton = new QPushButton(QStringLiteral("&Colour..."), this);
    m_colorButton->setObjectName(QStringLiteral("Colour"));
    // An invalid colour is replaced by white, and setColor stores it in m_color, so such an item
    // comes back as white.
    setColor(appointment.color.isValid() ? appointment.color : QColor(Qt::white));
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        // A cancelled colour dialog returns an invalid colour, which leaves the current one
        // unchanged.
        const QColor chosen = QColorDialog::getColor(m_color, this, QStringLiteral("Colour"));
        if (chosen.isValid())
            setColor(chosen);
    });
    form->addRow(QStringLiteral("&Subject"), m_subject);
    form->addRow(QStringLiteral("&Date"), m_date);
    form->addRow(QStringLiteral("&From"), m_from);
    form->addRow(QStringLiteral("&To"), m_to);
    form->addRow(QStringLiteral("&Notes"), m_notes);
    form->addRow(QStringLiteral("&Shape"), m_shape);
    form->addRow(QStringLiteral("Colour"), m_colorButton);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ItemEditorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ItemEditorDialog::reject);
    form->addRow(buttons);
    resize(380, 360);
}

void ItemEditorDialog::setColor(const QColor& color) {
    m_color = color;
    // The caption stays readable on whatever colour was chosen, in every form style.
    m_colorButton->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                                     .arg(color.name(), readableTextOn(color).name()));
}

Appointment ItemEditorDialog::result() const {
    Appointment a = m_original;
    a.subject = m_subject->text();
    a.notes = m_notes->toPlainText();
    a.shape = calendar::ItemShape(m_shape->currentIndex());
    a.color = m_color;
    // An item spanning several days keeps its number of days.
    const qint64 spanDays = m_original.start.date().daysTo(m_original.end.date());
    a.start = QDateTime(m_date->date(), m_from->time());
    a.end = QDateTime(m_date->date().addDays(spanDays), m_to->time());
    return a;
}

void ItemEditorDialog::accept() {
    const Appointment a = result();
    // For a one-day item, From 3:00 PM and To 2:00 PM is refused, while equal times are accepted.
    if (a.end < a.start) {
        showError(this, QStringLiteral("Start time must be before end time"));
        return;
    }
    QDialog::accept();
}

bool ItemEditorDialog::edit(QWidget* parent, Appointment& appointment, Mode mode) {
    ItemEditorDialog dialog(appointment, mode, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // result() is rebuilt from the same fields that accept() checked, so the copy matches what
    // passed.
    appointment = dialog.result();
    return true;
}

} // namespace norvane::gui
