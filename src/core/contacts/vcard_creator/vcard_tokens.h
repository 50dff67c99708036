#pragma once

#include <QString>
#include <QStringList>

namespace norvane::contacts {

// The parameter tokens of a vCard in their fixed order: the order of a card's flags and the
// order in which they are written.
const QStringList& addressTokens(); // "DOM" ... "WORK", 6
const QStringList& phoneTokens();   // "PREF" ... "VIDEO", 13
const QStringList& emailTokens();   // "", "AOL" ... "X400", 13: index = e-mail type

// The e-mail type drop-downs' captions, sorted as the drop-downs show them: 13 for the first
// address, 17 (with the web-mail services) for the second.
const QStringList& emailTypeCaptions(int emailNumber);

// The e-mail type a caption stands for, by meaning ("AT&T Mail" -> ATTMAIL, "Gmail" -> INTERNET);
// 0 for an empty or unknown caption.
int emailTypeOfCaption(const QString& caption);
// The caption shown for an e-mail type (INTERNET -> "Internet"); empty for type 0 or out of range.
QString emailCaptionOfType(int type);

} // namespace norvane::contacts
