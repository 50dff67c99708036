// A card file as the contacts folder reader gets it: read, turned into a contact, written back
// and read again; the second reading must find the same contact.
#include "groupware/groupware_contact.h"
#include "interchange/vcard/vcard.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// Line breaks are written as "\n" whatever their form, so they come back as line feeds.
QString lines(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace norvane;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QVector<interchange::VCard> cards;
    if (!interchange::readVCards(bytes, cards, nullptr))
        return 0;
    for (const interchange::VCard& card : cards) {
        const groupware::GroupwareContact contact = groupware::contactFromVCard(card);
        const QByteArray written = interchange::writeVCard(groupware::contactToVCard(contact));
        QVector<interchange::VCard> again;
        check(interchange::readVCards(written, again, nullptr) && again.size() == 1);
        const groupware::GroupwareContact back = groupware::contactFromVCard(again.first());
        // Blank fields are left out of the card, so they come back empty.
        const auto same = [](const QString& a, const QString& b) {
            return lines(a) == lines(b) || (b.trimmed().isEmpty() && a.isEmpty());
        };
        check(same(back.lastName, contact.lastName) && same(back.firstName, contact.firstName));
        check(same(back.email, contact.email) && same(back.company, contact.company));
    }
    return 0;
}
