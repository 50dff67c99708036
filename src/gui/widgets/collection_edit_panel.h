#pragma once

#include "storage/record_field.h"

#include <QHash>
#include <QWidget>

class QFormLayout;
class QTabWidget;

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

// The edit panel of a record page, built from the field description: one labelled control per
// field of the kind the field names (line, memo, drop-down, date; hidden fields kept but not
// shown), rows copied in and out as the table keeps them. A panel with many fields puts them on
// tab pages, each scrolling on its own: a field's `page` (1 for the first) picks its tab.
class CollectionEditPanel : public QWidget {
    Q_OBJECT
public:
    explicit CollectionEditPanel(storage::RecordDescription description, QWidget* parent = nullptr);
    // With `pageNames`, one tab per name, in that order.
    CollectionEditPanel(storage::RecordDescription description, const QStringList& pageNames,
                        QWidget* parent = nullptr);

    const storage::RecordDescription& description() const { return m_description; }
    // The form of the first page (the only one of a panel without pages).
    QFormLayout* form() const { return m_forms.value(0); }
    QFormLayout* form(int page) const { return m_forms.value(page); }
    // The tabs of a panel with pages (null without), and one page: a vertical layout holding
    // the page's scrolling form, where a page can put more of its own.
    QTabWidget* pages() const { return m_pages; }
    QWidget* page(int index) const;
    // The control of a field by its object name (QLineEdit, QPlainTextEdit, QComboBox or
    // QDateEdit), or null.
    QWidget* control(const QString& controlName) const;

    // Memos give their text as the table keeps it (CR LF line breaks, or comma text); a date as
    // its display format writes it.
    QString fieldText(int column) const;
    void setFieldText(int column, const QString& text);
    QString text(const QString& controlName) const;
    void setText(const QString& controlName, const QString& text);

    // The fields' texts for the columns after the fixed ones, in column order (AppendRecord's
    // values).
    QStringList values() const;
    void setValues(const QStringList& values);
    // Copies a table row into the fields, and the fields into a row.
    void loadRow(const storage::RecordTable& table, int row);
    void storeRow(storage::RecordTable& table, int row) const;
    // Empties every field except those named; fields with a default text get it back only when
    // `restoreDefaults` is set.
    void clearFields(const QStringList& keep = {}, bool restoreDefaults = false);

    // Puts an extra control (a picker that fills a field) on the panel right after a field.
    void insertAfter(const QString& controlName, const QString& label, QWidget* widget);

Q_SIGNALS:
    // The user or the program changed a field's text.
    void fieldChanged(int column, const QString& text);

private:
    QWidget* makeControl(const storage::RecordField& field);
    void addPage(const QString& name);
    QFormLayout* formOf(const storage::RecordField& field) const;
    QFormLayout* formHolding(QWidget* control, int* row) const;

    storage::RecordDescription m_description;
    QTabWidget* m_pages = nullptr;
    QVector<QFormLayout*> m_forms;
    QHash<int, QWidget*> m_controls; // by column
};

} // namespace norvane::gui
