/*
 * Implements RecordField's chained builders and RecordDescription's lookups. Each builder copies
 * the field, changes one aspect of the copy and returns it, so calls chain on a temporary and
 * leave the original as it was. When two calls in a chain set the same member, the later one wins.
 * The lookups scan the fields in stored order and return pointers into the description's vector,
 * which stay valid only while that vector is not changed.
 */
#include "storage/record_field.h"

namespace norvane::storage {

namespace {

// The copy comes first and the change applies to it, so the const builders never touch the field
// they are called on.
template <typename Change> RecordField changed(const RecordField& field, Change change) {
    RecordField out = field;
    change(out);
    return out;
}

} // namespace

bool RecordField::showsIn(FieldShow where) const {
    // A hidden field stays off the panel even when its bits include OnPanel, as after hidden()
    // followed by show(OnPanel).
    if (where == OnPanel && kind == FieldKind::Hidden)
        return false;
    return (shows & where) != 0;
}

RecordField RecordField::label(QString text) const {
    return changed(*this, [&](RecordField& f) { f.labelText = std::move(text); });
}

RecordField RecordField::max(int length) const {
    return changed(*this, [&](RecordField& f) { f.maxLength = length; });
}

RecordField RecordField::text(QString defaultValue) const {
    return changed(*this, [&](RecordField& f) { f.defaultText = std::move(defaultValue); });
}

RecordField RecordField::readOnly() const {
    return changed(*this, [](RecordField& f) { f.kind = FieldKind::ReadOnlyLine; });
}

RecordField RecordField::memo() const {
    return changed(*this, [](RecordField& f) { f.kind = FieldKind::Memo; });
}

RecordField RecordField::commaMemo() const {
    return changed(*this, [](RecordField& f) { f.kind = FieldKind::CommaMemo; });
}

RecordField RecordField::choice(QStringList list, bool canType) const {
    return changed(*this, [&](RecordField& f) {
        f.kind = FieldKind::Choice;
        f.items = std::move(list);
        f.editable = canType;
    });
}

RecordField RecordField::date(QString displayFormat) const {
    return changed(*this, [&](RecordField& f) {
        f.kind = FieldKind::Date;
        f.format = std::move(displayFormat);
    });
}

// The default amount goes into defaultText, the member text() also sets, so whichever of the two
// is called last decides.
RecordField RecordField::money(QString defaultAmount) const {
    return changed(*this, [&](RecordField& f) {
        f.kind = FieldKind::Money;
        f.defaultText = std::move(defaultAmount);
    });
}

// format holds the dialog's name filter for pictures, as it holds the display format for dates.
RecordField RecordField::picture(QString filter, QString folder, QString placeholderPath) const {
    return changed(*this, [&](RecordField& f) {
        f.kind = FieldKind::Picture;
        f.format = std::move(filter);
        f.startFolder = std::move(folder);
        f.placeholder = std::move(placeholderPath);
    });
}

RecordField RecordField::display(QString labelName) const {
    return changed(*this, [&](RecordField& f) {
        f.displayControl = std::move(labelName);
        // The display label is added to the existing places rather than replacing them, so the
        // field keeps its panel control.
        f.shows |= InDisplayLabel;
    });
}

RecordField RecordField::hidden() const {
    return changed(*this, [](RecordField& f) {
        f.kind = FieldKind::Hidden;
        // Only the panel bit is cleared; display places set before stay.
        f.shows &= ~unsigned(OnPanel);
    });
}

RecordField RecordField::on(int panelPage) const {
    return changed(*this, [&](RecordField& f) { f.page = panelPage; });
}

RecordField RecordField::show(unsigned places) const {
    return changed(*this, [&](RecordField& f) { f.shows = places; });
}

RecordField RecordField::also(unsigned places) const {
    return changed(*this, [&](RecordField& f) { f.shows |= places; });
}

// When two fields name the same column the first wins; a column that no field names gives nullptr.
const RecordField* RecordDescription::fieldForColumn(int column) const {
    for (const RecordField& f : fields)
        if (f.column == column)
            return &f;
    return nullptr;
}

const RecordField* RecordDescription::fieldForControl(const QString& controlName) const {
    for (const RecordField& f : fields)
        if (f.control == controlName)
            return &f;
    return nullptr;
}

QStringList RecordDescription::captions() const {
    QStringList out;
    // The loop walks columns, not fields, so the list has exactly columnCount entries even when
    // fields skip columns or are out of order; a field whose column is columnCount or more is not
    // in it.
    for (int c = 0; c < columnCount; ++c) {
        const RecordField* f = fieldForColumn(c);
        out.append(f ? f->caption : QString());
    }
    return out;
}

QVector<const RecordField*> RecordDescription::fieldsIn(FieldShow where) const {
    // Fields come out in stored order, which is column order only if the fields were listed that
    // way.
    QVector<const RecordField*> out;
    for (const RecordField& f : fields)
        if (f.showsIn(where))
            out.append(&f);
    return out;
}

} // namespace norvane::storage
