/*
 * Looks up the fields of a CollectionDescription by column or by control name with linear scans,
 * and builds the caption row from those fields.
 */
#include "collections/pattern/collection_field.h"

namespace norvane::collections {

const CollectionField* CollectionDescription::fieldForColumn(int column) const {
    for (const CollectionField& f : fields)
        if (f.column == column)
            return &f;
    return nullptr;
}

const CollectionField* CollectionDescription::fieldForControl(const QString& controlName) const {
    for (const CollectionField& f : fields)
        if (f.controlName == controlName)
            return &f;
    return nullptr;
}

QStringList CollectionDescription::captions() const {
    QStringList out;
    // Walks every column up to columnCount, not only the described fields, so the row always has
    // columnCount entries. When two fields share a column, the first one listed gives the caption.
    for (int c = 0; c < columnCount; ++c) {
        const CollectionField* f = fieldForColumn(c);
        out.append(f ? f->caption : QString());
    }
    return out;
}

} // namespace norvane::collections
