#pragma once

#include "storage/record_field.h"

#include <QStringList>

namespace norvane::contacts {

// The contact table's columns that the page and the summaries name; every other column is only
// a field of the "Add Contacts" panel.
enum ContactColumn {
    Id = 0,
    Title = 1,
    FirstName = 2,
    MiddleName = 3,
    LastName = 4,
    Suffix = 5,
    Company = 6,
    Department = 7,
    JobTitle = 8,
    BusinessStreet = 9,
    BusinessStreet2 = 10,
    BusinessCity = 12,
    BusinessState = 13,
    BusinessPostalCode = 14,
    BusinessCountry = 15,
    BusinessFax = 31,
    BusinessPhone = 32,
    MobilePhone = 41,
    EmailAddress = 58,
    Notes = 78,
    WebPage = 92,
    ContactImage = 93,
    ContactColumnCount = 94
};

// The contact book described as data: 94 columns, their captions, the "Add Contacts" controls
// and labels, and the panel page ("Add 1" ... "Add 6") each field sits on.
struct ContactFields {
    static const storage::RecordDescription& description();
    // The tab page of a field's control, by column (empty for the ID column).
    static QString pageOf(int column);
    static const QStringList& pageNames();
    // Row 0 of a new table: "ID:", "Title", "FirstName", ... "Contact Image".
    static const QStringList& captions();
    // The detail grid's row captions in spaced form ("ID", "First Name", ... "Contact Image").
    static const QStringList& detailCaptions();
    // The print preview's items: the captions with "ID" for the first.
    static const QStringList& previewItems();
    // The business-country drop-down's 196 items, as the user has always seen them.
    static const QStringList& countries();
};

} // namespace norvane::contacts
