/*
 * Asks, in a modal dialog, for the dates an iCalendar export or import uses. An export offers "All
 * appointments" or a from–to range, while an import shows a hint and the two date fields. One
 * lambda keeps the date fields and the OK button in step with the radio choice and the dates.
 * from() and to() read the answer, and ask() runs the dialog and writes the dates back only on OK.
 */
#include "gui/calendar/planner/icalendar_range_dialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace norvane::gui {

ICalendarRangeDialog::ICalendarRangeDialog(Purpose purpose, const QDate& from, const QDate& to,
                                           QWidget* parent)
    : QDialog(parent) {
    const bool exporting = purpose == Purpose::Export;
    setObjectName(QStringLiteral("ICalendarRangeDialog"));
    setWindowTitle(exporting ? QStringLiteral("Export iCalendar")
                             : QStringLiteral("Import iCalendar"));
    auto* layout = new QVBoxLayout(this);
    auto* range = new QRadioButton(QStringLiteral("Appointments from … to …"), this);
    range->setObjectName(QStringLiteral("ICalendarRange"));
    // Both radios have this dialog as parent, so Qt's auto-exclusive radios uncheck one when the
    // other is checked, which fires toggled.
    if (exporting) {
        m_all = new QRadioButton(QStringLiteral("All appointments"), this);
        m_all->setObjectName(QStringLiteral("ICalendarAll"));
        m_all->setChecked(true);
        layout->addWidget(m_all);
        layout->addWidget(range);
    } else {
        // On import the range radio is deleted and m_all stays null, which from(), to() and the
        // enable lambda read as "a range is always asked for".
        delete range;
        auto* hint = new QLabel(
            QStringLiteral("Repeating appointments are added for each day they fall on between:"),
            this);
        hint->setWordWrap(true);
        layout->addWidget(hint);
    }
    auto* form = new QFormLayout;
    m_from = new QDateEdit(from, this);
    m_from->setObjectName(QStringLiteral("ICalendarFrom"));
    m_to = new QDateEdit(to, this);
    m_to->setObjectName(QStringLiteral("ICalendarTo"));
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    form->addRow(QStringLiteral("&From"), m_from);
    form->addRow(QStringLiteral("&To"), m_to);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The date fields are editable unless "all" is checked, which is always the case on import. OK
    // is disabled only while a range is asked and From lies after To, for example 10/03 to 05/03.
    auto enable = [this, buttons] {
        const bool dates = !m_all || !m_all->isChecked();
        m_from->setEnabled(dates);
        m_to->setEnabled(dates);
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!dates || m_from->date() <= m_to->date());
    };
    if (m_all)
        connect(m_all, &QRadioButton::toggled, this, enable);
    connect(m_from, &QDateEdit::dateChanged, this, enable);
    connect(m_to, &QDateEdit::dateChanged, this, enable);
    // Run once so the start state matches: on export "all" starts checked, so both date fields
    // start disabled and OK enabled.
    enable();
}

QDate ICalendarRangeDialog::from() const {
    // Invalid dates are how a caller tells "export everything" from a real range.
    return m_all && m_all->isChecked() ? QDate() : m_from->date();
}

QDate ICalendarRangeDialog::to() const {
    return m_all && m_all->isChecked() ? QDate() : m_to->date();
}

bool ICalendarRangeDialog::ask(QWidget* parent, Purpose purpose, QDate& from, QDate& to) {
    // The caller's dates seed the fields; on Cancel they are left untouched.
    ICalendarRangeDialog dialog(purpose, from, to, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    from = dialog.from();
    to = dialog.to();
    return true;
}

} // namespace norvane::gui
