/*
 * Starts GMime once per process through std::call_once, and copies GLib-allocated UTF-8 strings
 * into QString.
 */
#include "mail/gmime_support.h"

#include <gmime/gmime.h>
#include <mutex>

namespace norvane::mail {

void ensureGMime() {
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

QString takeGString(char* text) {
    // A null pointer gives an empty string; g_free accepts null.
    const QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

} // namespace norvane::mail
