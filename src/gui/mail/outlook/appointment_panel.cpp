/*
 * Lays out the appointment fields in a scrolling form and reads them back into a groupware
 * AppointmentForm. Each control gets an object name when it is created, and form() finds every
 * control again by that name, so the two sets of names must stay in step. The start and end
 * pickers begin at the next whole hour and one hour after it. The three number fields are plain
 * line edits whose text is passed on unparsed, each with a note beside it. The "Appointments"
 * button only emits appointmentRequested.
 */
#include "gui/mail/outlook/appointment_panel.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

QLineEdit* lineEdit(QWidget* parent, const char* name, const char* caption) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAccessibleName(QLatin1String(caption));
    return edit;
}

// An edit with its note after it ("1 is All Day Event").
QWidget* withNote(QWidget* parent, QLineEdit* edit, const char* note) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    edit->setParent(row);
    // Wide enough for eight '0' digits plus 16 pixels, because the note label beside it takes the
    // spare width.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8 + 16);
    layout->addWidget(edit);
    // Stretch factor 1 gives the note the extra room, so the edit stays at its minimum width.
    layout->addWidget(new QLabel(QLatin1String(note), row), 1);
    return row;
}

QDateTimeEdit* picker(QWidget* parent, const char* name, const QDateTime& value) {
    auto* edit = new QDateTimeEdit(value, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    return edit;
}

} // namespace

AppointmentPanel::AppointmentPanel(QWidget* parent) : QWidget(parent) {
    // The fields keep their height in a short window; the panel scrolls instead.
    auto* scroll = new QScrollArea(this);
    // Resizable, so the fields widget follows the viewport's width and only its height can exceed
    // the view.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* fields = new QWidget(scroll);
    scroll->setWidget(fields);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* form = new QFormLayout(fields);
    // Each label sits above its field, which keeps the form narrow.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // The current hour with its minutes dropped, plus one hour. At 14:37 the start shows 15:00 and
    // the end 16:00. At 23:20 the start rolls over to 00:00 on the next day.
    const QDateTime nextHour =
        QDateTime(QDate::currentDate(), QTime(QTime::currentTime().hour(), 0)).addSecs(3600);
    form->addRow(QStringLiteral("Subject:"), lineEdit(fields, "Appointment1", "Subject:"));
    form->addRow(QStringLiteral("Location:"), lineEdit(fields, "Location1", "Location:"));
    form->addRow(QStringLiteral("Start:"), picker(fields, "AdvDateTimePicker1", nextHour));
    form->addRow(QStringLiteral("End:"),
                 picker(fields, "AdvDateTimePicker2", nextHour.addSecs(3600)));
    form->addRow(
        QStringLiteral("All Day Event:"),
        withNote(fields, lineEdit(fields, "All_Day", "All Day Event:"), "1 is All Day Event"));
    form->addRow(QStringLiteral("Reminder:"),
                 withNote(fields, lineEdit(fields, "Rem1", "Reminder:"), "Minutes Before Alarm"));
    form->addRow(QStringLiteral("Reminder Set:"),
                 withNote(fields, lineEdit(fields, "Rem2", "Reminder Set:"), "1 is Set"));
    form->addRow(QStringLiteral("Recipients 1:"), lineEdit(fields, "Recipients1", "Recipients 1:"));
    form->addRow(QStringLiteral("Recipients 2:"), lineEdit(fields, "Recipients2", "Recipients 2:"));
    form->addRow(QStringLiteral("Organizer:"), lineEdit(fields, "Organizer1", "Organizer:"));
    auto* body = new QPlainTextEdit(fields);
    // At least three lines tall, however short the window is.
    body->setMinimumHeight(body->fontMetrics().lineSpacing() * 3);
    body->setObjectName(QStringLiteral("App_Body"));
    form->addRow(body);
    auto* button = new QPushButton(QStringLiteral("Appointments"), fields);
    button->setObjectName(QStringLiteral("Appointments1"));
    form->addRow(button);
    connect(button, &QPushButton::clicked, this, &AppointmentPanel::appointmentRequested);
    // Only the height scrolls: the panel is never narrower than its widest field.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With horizontal scrolling off, the panel itself must be wide enough: the fields' minimum
    // width plus room for the vertical scroll bar.
    setMinimumWidth(fields->minimumSizeHint().width() +
                    scroll->verticalScrollBar()->sizeHint().width() + 2);
}

groupware::AppointmentForm AppointmentPanel::form() const {
    const auto text = [this](const char* name) {
        // The lookup depends on the names given in the constructor, so renaming an edit there
        // means renaming it here too.
        return findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    groupware::AppointmentForm form;
    form.subject = text("Appointment1");
    form.location = text("Location1");
    form.start = findChild<QDateTimeEdit*>(QStringLiteral("AdvDateTimePicker1"))->dateTime();
    form.end = findChild<QDateTimeEdit*>(QStringLiteral("AdvDateTimePicker2"))->dateTime();
    form.allDay = text("All_Day");
    form.reminderMinutes = text("Rem1");
    form.reminderSet = text("Rem2");
    form.recipient1 = text("Recipients1");
    form.recipient2 = text("Recipients2");
    form.organizer = text("Organizer1");
    form.body = findChild<QPlainTextEdit*>(QStringLiteral("App_Body"))->toPlainText();
    return form;
}

} // namespace norvane::gui
