/*
 * Builds the read-only groupware windows: one contact's card as plain text, a calendar folder as a
 * four-column list, and a contacts folder as a sortable five-column table. Each show function
 * creates its content widget with no parent and hands it to the shared viewer helper. The helper
 * reparents the widget into a new dialog, puts an optional caption above it and a Close button
 * below, shows the dialog without blocking and returns it. contactCardText builds the card's text
 * apart from any window, and fields that are empty or only spaces are left out of the card.
 */
#include "gui/mail/outlook/groupware_viewers.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Reparenting the content makes the dialog own it and delete it along with itself. show() rather
// than exec() returns at once and leaves the window open. Because of WA_DeleteOnClose, the
// returned pointer dangles once the user closes the window, so a caller that keeps it must guard
// it.
QDialog* viewer(QWidget* parent, const char* name, const QString& title, QWidget* content,
                const QString& caption) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QLatin1String(name));
    dialog->setWindowTitle(title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dialog);
    // An empty caption adds no label, so no blank row sits above the content.
    if (!caption.isEmpty())
        layout->addWidget(new QLabel(caption, dialog));
    content->setParent(dialog);
    // Stretch 1 gives the content all the spare height, while the label and the buttons keep their
    // natural size.
    layout->addWidget(content, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button emits rejected, and close() then sets off the delete-on-close.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    dialog->resize(560, 420);
    dialog->show();
    return dialog;
}

// A value is skipped only when it has no non-space character, but a kept value is written
// untrimmed, e.g. "Company:  X " keeps its spaces.
void line(QStringList& lines, const char* label, const QString& value) {
    if (!value.trimmed().isEmpty())
        lines << QLatin1String(label) + QStringLiteral(": ") + value;
}

// All-day events show bare dates exactly as stored, with no time-zone conversion: one date when
// start and end fall on the same day, otherwise a range. Timed events are converted to local time,
// and the end shows only HH:mm, so an event that ends on a later day shows no end date.
QString when(const groupware::CalendarEvent& e) {
    if (e.allDay)
        return e.start.date() == e.end.date()
                   ? e.start.toString(QStringLiteral("yyyy-MM-dd"))
                   : e.start.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" – ") +
                         e.end.toString(QStringLiteral("yyyy-MM-dd"));
    return e.start.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) +
           QStringLiteral(" – ") + e.end.toLocalTime().toString(QStringLiteral("HH:mm"));
}

} // namespace

QString contactCardText(const groupware::GroupwareContact& c) {
    // The display name is always the first line, even when it is empty.
    QStringList lines{c.displayName()};
    line(lines, "Company", c.company);
    line(lines, "Job Title", c.jobTitle);
    // Only the parts that contain a non-space character are kept, so blanks never leave ", ,"
    // behind. For example, an empty street and city with state "S" and country "C" give "S, C".
    // The business address arrives already formatted from the contact.
    const QStringList home =
        QStringList{c.homeStreet, c.homeCity, c.homeState, c.homePostalCode, c.homeCountry}.filter(
            QRegularExpression(QStringLiteral("\\S")));
    line(lines, "Home Address", home.join(QStringLiteral(", ")));
    line(lines, "Business Address", c.businessAddress());
    line(lines, "Home #", c.homePhone);
    line(lines, "Home Fax #", c.homeFax);
    line(lines, "Business #", c.businessPhone);
    line(lines, "Business Fax #", c.businessFax);
    line(lines, "Mobile #", c.mobile);
    line(lines, "Email Address", c.email);
    line(lines, "Web Address", c.webPage);
    return lines.join(QLatin1Char('\n'));
}

QDialog* showContactViewer(QWidget* parent, const groupware::GroupwareContact& contact) {
    auto* text = new QPlainTextEdit(contactCardText(contact));
    text->setObjectName(QStringLiteral("ContactText"));
    text->setReadOnly(true);
    // The caption is the contact's file path; an empty path gives no caption line.
    return viewer(parent, "ContactViewer", contact.displayName(), text, contact.filePath);
}

QDialog* showCalendarViewer(QWidget* parent, const QVector<groupware::CalendarEvent>& events,
                            const QString& folder) {
    auto* tree = new QTreeWidget;
    tree->setObjectName(QStringLiteral("CalendarList"));
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setHeaderLabels({QStringLiteral("When"), QStringLiteral("Subject"),
                           QStringLiteral("Location"), QStringLiteral("Reminder")});
    // Rows keep the order of the vector, since this list has no sorting. A negative reminder
    // leaves the cell empty, while 0 shows "0 min".
    for (const groupware::CalendarEvent& e : events)
        new QTreeWidgetItem(
            tree,
            {when(e), e.summary, e.location,
             e.reminderMinutes >= 0 ? QStringLiteral("%1 min").arg(e.reminderMinutes) : QString()});
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return viewer(parent, "CalendarViewer", QStringLiteral("Calendar"), tree, folder);
}

QDialog* showContactsFolderViewer(QWidget* parent,
                                  const QVector<groupware::GroupwareContact>& contacts,
                                  const QString& folder) {
    auto* tree = new QTreeWidget;
    tree->setObjectName(QStringLiteral("ContactsFolderList"));
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setHeaderLabels({QStringLiteral("Full Name"), QStringLiteral("Company"),
                           QStringLiteral("Email Address"), QStringLiteral("Business #"),
                           QStringLiteral("Mobile #")});
    for (const groupware::GroupwareContact& c : contacts)
        new QTreeWidgetItem(tree, {c.displayName(), c.company, c.email, c.businessPhone, c.mobile});
    // Sorting is turned on only after the rows are in, so each insert does not re-sort the table.
    // Column 0 orders the rows by full name, and the user can sort by any header afterwards.
    tree->setSortingEnabled(true);
    tree->sortByColumn(0, Qt::AscendingOrder);
    return viewer(parent, "FoldersViewer", QStringLiteral("Contacts"), tree, folder);
}

} // namespace norvane::gui
