/*
 * Looks up vCard properties by exact, case-sensitive name, and their parameters by name. A
 * 2.1-style bare parameter such as WORK, which has no values, counts as a TYPE value.
 */
#include "interchange/vcard/vcard.h"

namespace norvane::interchange {

QStringList VCardProperty::parameter(const QString& wanted) const {
    QStringList values;
    // Parameters ("TYPE", ["home"]) and ("WORK", []) give TYPE values ["home", "WORK"].
    for (const auto& [name, list] : parameters) {
        if (name == wanted)
            values += list;
        else if (wanted == QLatin1String("TYPE") && list.isEmpty())
            values << name; // 2.1: "TEL;WORK;VOICE:"
    }
    return values;
}

bool VCardProperty::hasType(const QString& type) const {
    for (const QString& value : parameter(QStringLiteral("TYPE")))
        if (value.compare(type, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const VCardProperty* VCard::find(const QString& name) const {
    // Returns the first match. Pointers into properties become invalid once add grows the vector.
    for (const VCardProperty& property : properties)
        if (property.name == name)
            return &property;
    return nullptr;
}

QVector<const VCardProperty*> VCard::findAll(const QString& name) const {
    QVector<const VCardProperty*> found;
    for (const VCardProperty& property : properties)
        if (property.name == name)
            found << &property;
    return found;
}

QString VCard::text(const QString& name) const {
    const VCardProperty* property = find(name);
    // Yields a null QString when no property has that name.
    return property ? property->value() : QString();
}

void VCard::add(const QString& name, const QStringList& components,
                const QList<QPair<QString, QStringList>>& parameters) {
    VCardProperty property;
    property.name = name;
    property.components = components;
    property.parameters = parameters;
    properties << property;
}

} // namespace norvane::interchange
