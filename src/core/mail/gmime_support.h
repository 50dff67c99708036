#pragma once

#include <QString>

namespace norvane::mail {

// GMime is set up once per process, whichever reader or writer needs it first.
void ensureGMime();
// A GLib string handed to us as UTF-8, freed after copying.
QString takeGString(char* text);

} // namespace norvane::mail
