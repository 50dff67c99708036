/*
 * Builds Alert values from three sources: planner alarm moments, unpaid bill-tracker rows and the
 * day's reminder notes. Each key starts with its kind ("appointment:", "bill:", "reminder:").
 * AlertModel and AlertStateTable store ring and snooze state under these keys, so the keys must
 * stay the same across runs.
 */
#include "alerts/alert.h"

#include "records/budget/bill_tracker.h"

namespace norvane::alerts {

using records::BillTracker;

Alert appointmentAlert(const calendar::DueAlarm& alarm) {
    Alert a;
    a.kind = AlertKind::Appointment;
    // The suffix keeps the start and end alarms of one appointment apart. For example, appointment
    // key K gives "appointment:K:start" and "appointment:K:end".
    a.key = QStringLiteral("appointment:%1:%2")
                .arg(alarm.appointment.key,
                     alarm.atEnd ? QStringLiteral("end") : QStringLiteral("start"));
    // A blank subject gets a default title. simplified() folds line breaks and runs of spaces so
    // the title fits on one line.
    a.title = alarm.appointment.subject.trimmed().isEmpty()
                  ? QStringLiteral("Appointment")
                  : alarm.appointment.subject.simplified();
    a.text = alarm.text;
    a.moment = alarm.moment;
    a.pageName = QStringLiteral("Calendar");
    a.item = alarm.appointment.key;
    a.atEnd = alarm.atEnd;
    return a;
}

QVector<Alert> billsDueOn(const storage::RecordTable& bills, const QDate& day) {
    QVector<Alert> out;
    // A table with fewer columns than the bill tracker uses yields no alerts, so no cell outside
    // the table is read.
    if (bills.columnCount() < BillTracker::ColumnCount)
        return out;
    for (int row = bills.fixedRows(); row < bills.rowCount(); ++row) {
        const QString due = bills.cell(BillTracker::DueDate, row).trimmed();
        // A row is skipped when its due date does not parse to `day` or when its paid-date cell
        // holds any text.
        if (BillTracker::parseDate(due) != day ||
            !bills.cell(BillTracker::DatePaid, row).trimmed().isEmpty())
            continue;
        const QString payee = bills.cell(BillTracker::Payee, row).trimmed();
        const QString amount = bills.cell(BillTracker::Amount, row).trimmed();
        const QString category = bills.cell(BillTracker::Category, row).trimmed();
        Alert a;
        a.kind = AlertKind::Bill;
        // Rows are renumbered and re-sorted by the page; the bill's own fields name it.
        a.item = QStringList{due, payee, amount, category}.join(QLatin1Char('|'));
        // Because the key is built from the four fields, editing any of them makes the bill a new
        // alert with no history. Two identical rows share one key.
        a.key = QStringLiteral("bill:") + a.item;
        a.title = QStringLiteral("Bill due today");
        a.text = payee.isEmpty() ? QStringLiteral("Unnamed payee") : payee;
        if (!amount.isEmpty())
            a.text += QStringLiteral(": ") + amount;
        if (!category.isEmpty())
            a.text += QStringLiteral(" (%1)").arg(category);
        a.moment = QDateTime(day, QTime(0, 0));
        a.pageName = QStringLiteral("Budget");
        out.append(a);
    }
    return out;
}

QVector<Alert> reminderNotesOn(const QString& notes, const QDate& day) {
    if (notes.trimmed().isEmpty())
        return {};
    Alert a;
    a.kind = AlertKind::Reminder;
    // There is one key per day, so the state table lets the notes ring at most once a day.
    a.key = QStringLiteral("reminder:") + day.toString(Qt::ISODate);
    a.title = QStringLiteral("Reminder Notes");
    a.text = notes.trimmed();
    a.moment = QDateTime(day, QTime(0, 0));
    a.pageName = QStringLiteral("Calendar");
    return {a};
}

} // namespace norvane::alerts
