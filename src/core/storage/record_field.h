#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::storage {

// How a field is entered, and so how its text is kept in the table.
enum class FieldKind {
    Line,         // one-line text box
    ReadOnlyLine, // one-line box filled by a picker beside it
    Memo,         // several lines, kept with CR LF line breaks
    CommaMemo,    // several lines, kept as one comma text
    Choice,       // drop-down of items, editable or not
    Date,         // date picker; the cell keeps the date in the field's format
    Money,        // amount box; a fresh record starts with its default text
    Picture,      // path of a picture chosen through a file dialog
    Hidden,       // kept with the record, never shown for editing
};

// Where a field's text shows besides the table; a field may show in several places.
enum FieldShow : unsigned {
    ShowNowhere = 0,
    OnPanel = 1,        // a labelled control of the edit panel
    InDisplayLabel = 2, // a label of the display area
    InDisplayMemo = 4,  // a line of the display memo
    InPictureBox = 8,   // the picture box shows the file the field names
    OnPage = 16,        // the control itself sits on the page, outside the panel
};

// One column of a record table and the control that edits it, written one field a line:
//   F(Price, "Price:", "Edit7").money("$0.00").max(12),
//   F(Cover, "Cover:", "Image1").picture("JPEG (*.jpg)", "photo\\image", "none.jpg"),
class RecordField {
public:
    RecordField() = default;
    RecordField(int column, QString caption, QString control)
        : column(column), caption(std::move(caption)), control(std::move(control)) {}

    int column = 0;
    QString caption; // caption of the column in row 0 (may be empty)
    QString control; // objectName of the edit control
    FieldKind kind = FieldKind::Line;
    QString labelText; // beside the control; empty: the caption
    int maxLength = 0; // 0: no limit
    unsigned shows = OnPanel;
    int page = 0;        // the panel page (tab) the field sits on; 0 for a panel without pages
    QString defaultText; // text of a fresh record (money: its default amount)
    QStringList items;   // choice: the drop-down list
    bool editable = false;
    QString format;         // date: display format; picture: the dialog's name filter
    QString startFolder;    // picture: the folder the dialog opens in (data-folder relative)
    QString placeholder;    // picture: shown while there is no picture (data-folder relative)
    QString displayControl; // objectName of its display label; empty: control + "_Display"

    QString label() const { return labelText.isEmpty() ? caption : labelText; }
    bool showsIn(FieldShow where) const;
    bool isMemo() const { return kind == FieldKind::Memo || kind == FieldKind::CommaMemo; }

    RecordField label(QString text) const;
    RecordField max(int length) const;
    RecordField text(QString defaultValue) const;
    RecordField readOnly() const;
    RecordField memo() const;
    RecordField commaMemo() const;
    RecordField choice(QStringList list, bool canType) const;
    RecordField date(QString displayFormat) const;
    RecordField money(QString defaultAmount) const;
    RecordField picture(QString filter, QString folder, QString placeholderPath) const;
    RecordField hidden() const;
    RecordField on(int panelPage) const;
    // Replaces where the field shows; `also` adds places to it.
    RecordField show(unsigned places) const;
    RecordField also(unsigned places) const;
    // Shows the field in a display label of that object name too.
    RecordField display(QString labelName) const;
};

// A record table described as data: its shape and its fields in column order.
struct RecordDescription {
    QString tableName; // objectName of the table
    int columnCount = 1;
    int fixedColumns = 1; // the running-number column
    QVector<RecordField> fields;

    const RecordField* fieldForColumn(int column) const;
    const RecordField* fieldForControl(const QString& controlName) const;
    // Captions of row 0 that the fields name, as a full row (empty where none is given).
    QStringList captions() const;
    // The fields that show in `where`, in column order.
    QVector<const RecordField*> fieldsIn(FieldShow where) const;
    // The same description with only the fields `keep` accepts (one page of a tabbed panel).
    template <typename Keep> RecordDescription only(Keep keep) const {
        RecordDescription part = *this;
        part.fields.clear();
        for (const RecordField& f : fields)
            if (keep(f))
                part.fields.append(f);
        return part;
    }
};

} // namespace norvane::storage
