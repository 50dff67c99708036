#pragma once

#include "groupware/calendar_event.h"
#include "groupware/groupware_contact.h"

#include <QVector>

class QDialog;
class QWidget;

namespace norvane::gui {

// Our own windows in place of the mail program's: one contact's card, the calendar folder as a
// list by date, and the contacts folder as a table. Each is a non-modal dialog that deletes
// itself when closed.
QDialog* showContactViewer(QWidget* parent, const groupware::GroupwareContact& contact);
QDialog* showCalendarViewer(QWidget* parent, const QVector<groupware::CalendarEvent>& events,
                            const QString& folder);
QDialog* showContactsFolderViewer(QWidget* parent,
                                  const QVector<groupware::GroupwareContact>& contacts,
                                  const QString& folder);

// The card's lines as the contact viewer shows them.
QString contactCardText(const groupware::GroupwareContact& contact);

} // namespace norvane::gui
