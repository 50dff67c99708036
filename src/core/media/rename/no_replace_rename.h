#pragma once

#include <QString>

namespace norvane::media {

// Renames `from` to `to` only if nothing exists at `to` (a plain rename on Linux would replace
// it without a word). Works for files and folders; false with the system's reason otherwise.
bool renameWithoutReplacing(const QString& from, const QString& to, QString* reason = nullptr);

} // namespace norvane::media
