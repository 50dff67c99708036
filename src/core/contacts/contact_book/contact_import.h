#pragma once

#include <QHash>
#include <QStringList>
#include <QVector>

namespace norvane::contacts {

// Where the columns of an imported contact list go, found from its header row. It knows the
// book's own captions, the field names of the common mail programs' contact exports ("First
// Name", "E-mail Address", "Business Phone" ...) and the numbered, typed groups of the web
// address books ("Given Name", "E-mail 1 - Value", "Phone 1 - Type" / "Phone 1 - Value",
// "Address 1 - City" ...).
class ContactHeaderMap {
public:
    static ContactHeaderMap fromHeaders(const QStringList& headers);

    // Header cells that name a contact field.
    int recognisedCount() const { return m_recognised; }
    // Enough names are known to trust the headers over the column order.
    bool isUsable() const { return m_recognised >= 2; }

    // One contact row (columns 0..93, the ID left empty) from one row of the file.
    QStringList contactRow(const QStringList& fileRow) const;

private:
    struct GroupPart {
        int fileColumn;
        QString part; // "value", "type", "street", "city", "region" ...
    };
    struct Group {
        QString kind; // "email", "phone", "address", "website"
        int number = 0;
        QVector<GroupPart> parts;
    };

    QVector<int> m_direct; // contact column per file column, -1 when none
    QVector<Group> m_groups;
    int m_recognised = 0;
};

} // namespace norvane::contacts
