/*
 * Holds the fixed parameter token lists of a vCard, and maps the e-mail drop-down captions to
 * e-mail types and back. Each list is a function-local static that is built once, on first use.
 * The CaptionTypes table drives both caption lists and both lookups. Several captions share the
 * Internet type, so caption to type is many-to-one, while the reverse lookup settles on a single
 * caption for each type.
 */
#include "contacts/vcard_creator/vcard_tokens.h"

#include <QHash>

namespace norvane::contacts {

namespace {

// The values are indices into emailTokens(): None 0 is the empty token, CompuServe 4 is "CIS",
// Internet 6 is "INTERNET", Telex 11 is "TLX" and X400 12 is "X400".
enum EmailType {
    None,
    Aol,
    AppleLink,
    AttMail,
    CompuServe,
    EWorld,
    Internet,
    IbmMail,
    MciMail,
    PowerShare,
    Prodigy,
    Telex,
    X400,
};

struct CaptionType {
    const char* caption;
    int type;
};

// Every caption of the drop-downs with its type. Services with no token of their own are plain
// Internet mail.
constexpr CaptionType CaptionTypes[] = {
    {"AOL", Aol},
    {"AppleLink", AppleLink},
    {"AT&T Mail", AttMail},
    {"CompuServe", CompuServe},
    {"eWorl", EWorld},
    {"Gmail", Internet},
    {"HotMail", Internet},
    {"IBM Mail", IbmMail},
    {"Internet", Internet},
    {"Mail.com", Internet},
    {"MCI Mail", MciMail},
    {"POP", Internet},
    {"PowerShare", PowerShare},
    {"Prodigy", Prodigy},
    {"Telex", Telex},
    {"USA.com", Internet},
    {"X.400 Service", X400},
};

// These four captions map to Internet and are hidden from the first drop-down. "POP" is also
// Internet but is not listed here, so it stays in both drop-downs.
bool isWebMail(const QString& caption) {
    return caption == QLatin1String("Gmail") || caption == QLatin1String("HotMail") ||
           caption == QLatin1String("Mail.com") || caption == QLatin1String("USA.com");
}

} // namespace

const QStringList& addressTokens() {
    static const QStringList tokens = {"DOM", "INTL", "POSTAL", "PARCEL", "HOME", "WORK"};
    return tokens;
}

const QStringList& phoneTokens() {
    static const QStringList tokens = {"PREF",  "WORK", "HOME",  "VOICE", "FAX",  "MSG",  "CELL",
                                       "PAGER", "BBS",  "MODEM", "CAR",   "ISDN", "VIDEO"};
    return tokens;
}

const QStringList& emailTokens() {
    static const QStringList tokens = {"",        "AOL",      "APPLELINK", "ATTMAIL", "CIS",
                                       "EWORLD",  "INTERNET", "IBMMAIL",   "MCIMAIL", "POWERSHARE",
                                       "PRODIGY", "TLX",      "X400"};
    return tokens;
}

// Both lists keep the table's order. Only number 1 gets the reduced list; any other number,
// including 0, gets all 17 captions.
const QStringList& emailTypeCaptions(int emailNumber) {
    static const QStringList all = [] {
        QStringList captions;
        for (const CaptionType& entry : CaptionTypes)
            captions.append(QString::fromLatin1(entry.caption));
        return captions;
    }();
    static const QStringList first = [] {
        QStringList captions;
        for (const QString& caption : all)
            if (!isWebMail(caption))
                captions.append(caption);
        return captions;
    }();
    return emailNumber == 1 ? first : all;
}

// The match is exact and case-sensitive. For example, "Gmail" gives 6, while "gmail" or an empty
// caption falls through to None (0).
int emailTypeOfCaption(const QString& caption) {
    for (const CaptionType& entry : CaptionTypes)
        if (caption == QLatin1String(entry.caption))
            return entry.type;
    return None;
}

QString emailCaptionOfType(int type) {
    // Rejects 0 and anything outside 1..12 before the table is searched.
    if (type <= None || type > X400)
        return {};
    // Skipping web mail and POP settles type 6 on "Internet": Gmail and HotMail come first in the
    // table but are passed over.
    for (const CaptionType& entry : CaptionTypes)
        if (entry.type == type && !isWebMail(QString::fromLatin1(entry.caption)) &&
            qstrcmp(entry.caption, "POP") != 0)
            return QString::fromLatin1(entry.caption);
    return {};
}

} // namespace norvane::contacts
