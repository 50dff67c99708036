#include "gui/widgets/collection_edit_panel.h"

#include "storage/record_table.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace norvane::gui {

using collections::FieldControl;

namespace {

QString toStored(QString text) {
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString fromStored(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

CollectionEditPanel::CollectionEditPanel(collections::CollectionDescription description,
                                         QWidget* parent)
    : QWidget(parent), m_description(std::move(description)) {
    m_form = new QFormLayout(this);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const collections::CollectionField& field : m_description.fields) {
        QWidget* control = nullptr;
        const int column = field.column;
        if (field.control == FieldControl::MultiLine) {
            auto* memo = new QPlainTextEdit(this);
            memo->setTabChangesFocus(true);
            memo->setMinimumHeight(60);
            connect(memo, &QPlainTextEdit::textChanged, this, [this, column, memo] {
                Q_EMIT fieldChanged(column, toStored(memo->toPlainText()));
            });
            control = memo;
        } else {
            auto* edit = new QLineEdit(this);
            edit->setReadOnly(field.control == FieldControl::ReadOnlyLine);
            connect(edit, &QLineEdit::textChanged, this,
                    [this, column](const QString& text) { Q_EMIT fieldChanged(column, text); });
            control = edit;
        }
        control->setObjectName(field.controlName);
        control->setAccessibleName(field.label.isEmpty() ? field.controlName : field.label);
        m_controls.insert(column, control);
        if (field.control == FieldControl::Hidden || field.place == collections::FieldPlace::Hidden)
            control->hide();
        else
            m_form->addRow(field.label, control);
        setFieldText(column, field.defaultText);
    }
}

QWidget* CollectionEditPanel::control(const QString& controlName) const {
    const collections::CollectionField* f = m_description.fieldForControl(controlName);
    return f ? m_controls.value(f->column) : nullptr;
}

QString CollectionEditPanel::fieldText(int column) const {
    QWidget* w = m_controls.value(column);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return toStored(memo->toPlainText());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return {};
}

void CollectionEditPanel::setFieldText(int column, const QString& text) {
    QWidget* w = m_controls.value(column);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        if (fieldText(column) != text)
            memo->setPlainText(fromStored(text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    }
}

QString CollectionEditPanel::text(const QString& controlName) const {
    const collections::CollectionField* f = m_description.fieldForControl(controlName);
    return f ? fieldText(f->column) : QString();
}

void CollectionEditPanel::setText(const QString& controlName, const QString& text) {
    if (const collections::CollectionField* f = m_description.fieldForControl(controlName))
        setFieldText(f->column, text);
}

QStringList CollectionEditPanel::values() const {
    QStringList out;
    for (int c = m_description.fixedColumns; c < m_description.columnCount; ++c)
        out.append(fieldText(c));
    return out;
}

void CollectionEditPanel::setValues(const QStringList& values) {
    for (int c = m_description.fixedColumns; c < m_description.columnCount; ++c)
        setFieldText(c, values.value(c - m_description.fixedColumns));
}

void CollectionEditPanel::loadRow(const storage::RecordTable& table, int row) {
    for (const collections::CollectionField& f : m_description.fields)
        setFieldText(f.column, table.cell(f.column, row));
}

void CollectionEditPanel::storeRow(storage::RecordTable& table, int row) const {
    table.beginBulkChange();
    for (const collections::CollectionField& f : m_description.fields)
        table.setCell(f.column, row, fieldText(f.column));
    table.endBulkChange();
}

void CollectionEditPanel::clearFields(const QStringList& keep, bool restoreDefaults) {
    for (const collections::CollectionField& f : m_description.fields) {
        if (keep.contains(f.controlName))
            continue;
        setFieldText(f.column, restoreDefaults ? f.defaultText : QString());
    }
}

int CollectionEditPanel::formRowOf(const QString& controlName) const {
    QWidget* w = control(controlName);
    if (!w)
        return -1;
    int row = -1;
    QFormLayout::ItemRole role;
    m_form->getWidgetPosition(w, &row, &role);
    return row;
}

void CollectionEditPanel::insertAfter(const QString& controlName, const QString& label,
                                      QWidget* widget) {
    const int row = formRowOf(controlName);
    if (row < 0)
        m_form->addRow(label, widget);
    else
        m_form->insertRow(row + 1, label, widget);
}

} // namespace norvane::gui
