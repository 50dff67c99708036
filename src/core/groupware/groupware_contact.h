#pragma once

#include "interchange/vcard/vcard.h"

#include <QString>

namespace norvane::groupware {

// One contact of the contacts folder: the sixteen fields of the "Add to Outlook Address Book"
// form, plus what the address lists read from cards other programs wrote.
struct GroupwareContact {
    QString uid;
    QString lastName;
    QString firstName;
    QString homeStreet;
    QString homeCity;
    QString homeState;
    QString homePostalCode;
    QString homeCountry;
    QString homePhone;
    QString homeFax;
    QString email;
    QString company;
    QString jobTitle;
    QString businessPhone;
    QString businessFax;
    QString mobile;
    QString webPage;
    // Read only: FN as written, and the work address of cards from elsewhere.
    QString fullName;
    QString businessStreet;
    QString businessCity;
    QString businessState;
    QString businessPostalCode;
    QString businessCountry;
    QString filePath; // the card's file when read from a folder

    // FN as it is written: "First Last", or whichever of the two there is.
    QString displayName() const;
    // The work address on one line, its parts joined with ", ".
    QString businessAddress() const;
};

// The card: UID, FN, N, ADR;TYPE=HOME, TEL with HOME/WORK/CELL and VOICE/FAX types, EMAIL, ORG,
// TITLE, URL; empty fields are left out.
interchange::VCard contactToVCard(const GroupwareContact& contact);
GroupwareContact contactFromVCard(const interchange::VCard& card);

} // namespace norvane::groupware
