#pragma once

#include "groupware/appointment_form.h"

#include <QWidget>

namespace norvane::gui {

// "Outlook Appointments": subject, location, start and end, the three number fields as typed,
// two recipients, the organizer, the text and the "Appointments" button.
class AppointmentPanel : public QWidget {
    Q_OBJECT
public:
    explicit AppointmentPanel(QWidget* parent = nullptr);

    groupware::AppointmentForm form() const;

Q_SIGNALS:
    void appointmentRequested();
};

} // namespace norvane::gui
