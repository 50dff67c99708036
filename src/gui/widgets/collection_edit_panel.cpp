/*
 * Builds an edit form from a storage::RecordDescription and moves field text between its controls
 * and a RecordTable. Each field gets a control picked by its kind: a plain text memo, a combo box,
 * a date editor or a line edit. The control is kept in m_controls under the field's column and
 * placed on one QFormLayout, either the panel's own or that of a tab page. All reads and writes go
 * through fieldText and setFieldText, which convert each control's value to and from the text the
 * table stores; the name, list and row methods only choose the columns. Every edit in a control
 * emits fieldChanged with the column and its stored text.
 */
#include "gui/widgets/collection_edit_panel.h"

#include "gui/widgets/combo_box_fitting.h"
#include "storage/comma_text.h"
#include "storage/record_table.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace norvane::gui {

using storage::FieldKind;
using storage::RecordField;

namespace {

// Memo text as the table keeps it: CR LF line breaks, or one comma text of the lines.
QString toStored(const RecordField& field, QString text) {
    // Comma memos store all lines as one comma text; other memos only turn LF breaks into CR LF.
    if (field.kind == FieldKind::CommaMemo)
        return storage::commaTextJoin(text.split(QLatin1Char('\n')));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString fromStored(const RecordField& field, QString text) {
    if (field.kind == FieldKind::CommaMemo)
        return storage::commaTextSplit(text).join(QLatin1Char('\n'));
    // The inverse of toStored: the editor always shows LF line breaks.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

CollectionEditPanel::CollectionEditPanel(storage::RecordDescription description, QWidget* parent)
    : CollectionEditPanel(std::move(description), {}, parent) {}

CollectionEditPanel::CollectionEditPanel(storage::RecordDescription description,
                                         const QStringList& pageNames, QWidget* parent)
    : QWidget(parent), m_description(std::move(description)) {
    // Without page names the fields sit in one form laid directly on the panel; with names, each
    // name becomes a tab holding its own scrollable form, in the given order.
    if (pageNames.isEmpty()) {
        m_forms.append(new QFormLayout(this));
    } else {
        m_pages = new QTabWidget(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_pages);
        for (const QString& name : pageNames)
            addPage(name);
    }
    for (QFormLayout* form : m_forms)
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const RecordField& field : m_description.fields) {
        QWidget* control = makeControl(field);
        control->setObjectName(field.control);
        // Falls back to the control name when the field has no label.
        control->setAccessibleName(field.label().isEmpty() ? field.control : field.label());
        m_controls.insert(field.column, control);
        // Fields not shown on the panel still get a hidden control, so their text is read and
        // written like any other.
        if (field.showsIn(storage::OnPanel))
            formOf(field)->addRow(field.label(), control);
        else
            control->hide();
        // Set after the control is registered, because setFieldText looks it up in m_controls; the
        // change signals are already connected, so this can emit fieldChanged.
        setFieldText(field.column, field.defaultText);
    }
}

void CollectionEditPanel::addPage(const QString& name) {
    auto* page = new QWidget(m_pages);
    page->setObjectName(name);
    // No parent here; setWidget hands the form widget over to the scroll area.
    auto* fields = new QWidget;
    m_forms.append(new QFormLayout(fields));
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(fields);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(scroll, 1);
    m_pages->addTab(page, name);
}

QWidget* CollectionEditPanel::page(int index) const {
    // Without tabs the panel itself is the only page, index 0; any other index gives null.
    return m_pages ? m_pages->widget(index)
                   : (index == 0 ? const_cast<CollectionEditPanel*>(this) : nullptr);
}

QFormLayout* CollectionEditPanel::formOf(const RecordField& field) const {
    // Fields without a page, or naming one the panel lacks, go on the first.
    const int index = field.page - 1;
    // Pages count from 1, so page 2 uses m_forms[1], while page 0, or page 5 on a three-page
    // panel, uses m_forms[0].
    return m_forms.value(index >= 0 && index < m_forms.size() ? index : 0);
}

QFormLayout* CollectionEditPanel::formHolding(QWidget* control, int* row) const {
    *row = -1;
    QFormLayout::ItemRole role;
    // Asks each form for the control's row; when no form holds it the row stays -1 and the result
    // of form() is returned.
    for (QFormLayout* form : m_forms) {
        form->getWidgetPosition(control, row, &role);
        if (*row >= 0)
            return form;
    }
    return form();
}

QWidget* CollectionEditPanel::makeControl(const RecordField& field) {
    const int column = field.column;
    // Every control kind reports edits through this lambda, so fieldChanged always carries the
    // stored form, such as CR LF breaks for a memo.
    const auto changed = [this, column] { Q_EMIT fieldChanged(column, fieldText(column)); };
    switch (field.kind) {
    case FieldKind::Memo:
    case FieldKind::CommaMemo: {
        auto* memo = new QPlainTextEdit(this);
        memo->setTabChangesFocus(true);
        memo->setMinimumHeight(60);
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
        return memo;
    }
    case FieldKind::Choice: {
        auto* box = new QComboBox(this);
        box->setEditable(field.editable);
        box->addItems(field.items);
        // Starts with no item chosen.
        box->setCurrentIndex(-1);
        fitComboBoxToNarrowSpace(box);
        connect(box, &QComboBox::currentTextChanged, this, changed);
        return box;
    }
    case FieldKind::Date: {
        // Shows today until a field text sets a date.
        auto* date = new QDateEdit(QDate::currentDate(), this);
        date->setCalendarPopup(true);
        date->setDisplayFormat(field.format);
        connect(date, &QDateEdit::dateChanged, this, changed);
        return date;
    }
    default: {
        auto* edit = new QLineEdit(this);
        // Picture fields are read-only lines like ReadOnlyLine: the user cannot type into them,
        // but setFieldText still sets their text.
        edit->setReadOnly(field.kind == FieldKind::ReadOnlyLine ||
                          field.kind == FieldKind::Picture);
        // A maxLength of 0 or less leaves the line edit's default limit.
        if (field.maxLength > 0)
            edit->setMaxLength(field.maxLength);
        connect(edit, &QLineEdit::textChanged, this, changed);
        return edit;
    }
    }
}

QWidget* CollectionEditPanel::control(const QString& controlName) const {
    const RecordField* f = m_description.fieldForControl(controlName);
    return f ? m_controls.value(f->column) : nullptr;
}

QString CollectionEditPanel::fieldText(int column) const {
    QWidget* w = m_controls.value(column);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return toStored(*m_description.fieldForColumn(column), memo->toPlainText());
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->currentText();
    // Dates are written in the field's display format with English month and day names, so the
    // stored text does not depend on the system locale; setFieldText parses with the same locale
    // and format.
    if (auto* date = qobject_cast<QDateEdit*>(w))
        return QLocale(QLocale::English).toString(date->date(), date->displayFormat());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return {};
}

void CollectionEditPanel::setFieldText(int column, const QString& text) {
    QWidget* w = m_controls.value(column);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        // Compared in stored form first, so setting the same text leaves the memo's content and
        // caret alone and raises no textChanged.
        if (fieldText(column) != text)
            memo->setPlainText(fromStored(*m_description.fieldForColumn(column), text));
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        const int index = box->findText(text);
        // Text found in the list selects that item; text not in the list clears a non-editable box
        // to index -1 but is typed into an editable one.
        if (index >= 0 || !box->isEditable())
            box->setCurrentIndex(index);
        else
            box->setEditText(text);
    } else if (auto* date = qobject_cast<QDateEdit*>(w)) {
        const QDate d = QLocale(QLocale::English).toDate(text, date->displayFormat());
        // Text that does not parse in the display format, empty text included, shows today's date.
        date->setDate(d.isValid() ? d : QDate::currentDate());
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
        // Cursor at 0 so long values show their start.
        edit->setCursorPosition(0);
    }
}

QString CollectionEditPanel::text(const QString& controlName) const {
    const RecordField* f = m_description.fieldForControl(controlName);
    return f ? fieldText(f->column) : QString();
}

void CollectionEditPanel::setText(const QString& controlName, const QString& text) {
    if (const RecordField* f = m_description.fieldForControl(controlName))
        setFieldText(f->column, text);
}

QStringList CollectionEditPanel::values() const {
    QStringList out;
    // Only the columns from fixedColumns up to columnCount, in order; with 2 fixed columns and 6
    // in all, the list holds columns 2..5, and a column without a control gives an empty string.
    for (int c = m_description.fixedColumns; c < m_description.columnCount; ++c)
        out.append(fieldText(c));
    return out;
}

void CollectionEditPanel::setValues(const QStringList& values) {
    for (int c = m_description.fixedColumns; c < m_description.columnCount; ++c)
        setFieldText(c, values.value(c - m_description.fixedColumns));
}

void CollectionEditPanel::loadRow(const storage::RecordTable& table, int row) {
    for (const RecordField& f : m_description.fields)
        setFieldText(f.column, table.cell(f.column, row));
}

void CollectionEditPanel::storeRow(storage::RecordTable& table, int row) const {
    table.beginBulkChange();
    // Every field is written back, shown or hidden, between one beginBulkChange and one
    // endBulkChange.
    for (const RecordField& f : m_description.fields)
        table.setCell(f.column, row, fieldText(f.column));
    table.endBulkChange();
}

void CollectionEditPanel::clearFields(const QStringList& keep, bool restoreDefaults) {
    for (const RecordField& f : m_description.fields) {
        // Fields whose control name is in keep are left as they are; the rest get their default
        // text or become empty.
        if (keep.contains(f.control))
            continue;
        setFieldText(f.column, restoreDefaults ? f.defaultText : QString());
    }
}

void CollectionEditPanel::insertAfter(const QString& controlName, const QString& label,
                                      QWidget* widget) {
    int row = -1;
    QWidget* w = control(controlName);
    // Without a known control the widget is appended to the result of form(). Otherwise it goes
    // directly below that control's row in the form holding it, and a control in no form, such as
    // a hidden field's, also appends.
    QFormLayout* form = w ? formHolding(w, &row) : this->form();
    if (row < 0)
        form->addRow(label, widget);
    else
        form->insertRow(row + 1, label, widget);
}

} // namespace norvane::gui
