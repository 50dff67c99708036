// A vCard file as the contact book imports it: every card becomes a contact row, is written back
// as a 3.0 and a 4.0 card and read again; the second reading must find the same contact.
#include "contacts/contact_book/contact_fields.h"
#include "contacts/contact_book/contact_vcard.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Aborts on a failed condition so the fuzzer records the input as a crash.
void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace norvane;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QVector<interchange::VCard> cards;
    QVector<interchange::VCardFault> faults;
    // Bytes that do not read as vCards are not a finding; only cards that read are round-tripped.
    if (!interchange::readVCards(bytes, cards, nullptr, &faults))
        return 0;
    for (const interchange::VCard& card : cards) {
        const contacts::VCardContact contact = contacts::ContactVCard::fromVCard(card);
        check(contact.values.size() == contacts::ContactColumnCount - 1);
        // Prepending an empty cell lines the row's indices up with the column constants, which is
        // why values are looked up at column - 1 below.
        const QStringList row = QStringList(QString()) + contact.values;
        for (const char* version : {"3.0", "4.0"}) {
            QByteArray picture;
            // Only an inline picture is written into the card, so the reread card must have a
            // picture exactly when these bytes are non-empty.
            if (contact.hasPicture && contact.picture.isInline())
                picture = contact.picture.bytes;
            const QByteArray written = interchange::writeVCard(
                contacts::ContactVCard::toVCard(row, QLatin1String(version), picture));
            QVector<interchange::VCard> again;
            QVector<interchange::VCardFault> againFaults;
            check(interchange::readVCards(written, again, nullptr, &againFaults));
            // Each written card must read back as exactly one card with no faults and no unread
            // lines.
            check(again.size() == 1 && againFaults.isEmpty() && again[0].unreadLines.isEmpty());
            const contacts::VCardContact back = contacts::ContactVCard::fromVCard(again.first());
            // Only these ten columns must match after the round trip.
            for (int column :
                 {contacts::Title, contacts::FirstName, contacts::MiddleName, contacts::LastName,
                  contacts::Suffix, contacts::Company, contacts::JobTitle, contacts::BusinessPhone,
                  contacts::EmailAddress, contacts::WebPage})
                check(back.values.at(column - 1) == contact.values.at(column - 1));
            check(back.hasPicture == !picture.isEmpty());
        }
    }
    return 0;
}
