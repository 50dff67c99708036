#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::collections {

// The kind of control that edits one column of a collection record.
enum class FieldControl {
    Line,         // one-line text box
    ReadOnlyLine, // one-line text box filled by a picker beside it
    MultiLine,    // memo; its line breaks are stored as CR LF
    Hidden,       // kept on the panel but never shown (picture paths)
};

// Where a field shows besides the table.
enum class FieldPlace {
    EditPanel, // on the edit panel, with its label
    Hidden,    // a hidden field of the edit panel
};

// One column of a collection table and the control that edits it.
struct CollectionField {
    int column = 0;
    QString caption;     // caption of the column in row 0 (may be empty)
    QString controlName; // objectName of the edit control
    FieldControl control = FieldControl::Line;
    QString label; // label beside the control on the panel
    FieldPlace place = FieldPlace::EditPanel;
    QString defaultText; // text of a fresh panel
};

// A collection described as data: its table's shape and its fields in column order.
struct CollectionDescription {
    QString tableName; // objectName of the table
    int columnCount = 1;
    int fixedColumns = 1; // the running-number column
    QVector<CollectionField> fields;

    const CollectionField* fieldForColumn(int column) const;
    const CollectionField* fieldForControl(const QString& controlName) const;
    // Captions of row 0 that the fields name, as a full row (empty where none is given).
    QStringList captions() const;
};

} // namespace norvane::collections
