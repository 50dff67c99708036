#pragma once

namespace norvane::records {
class SecureTableStore;
}

namespace norvane::gui {

class ShellContext;

// Hands a secure table's two files to the shell: the password file's hash is read at start-up
// (also when missing, which means "no password yet"); the table is never read at start-up, since
// it opens only with its password, and is sealed at shutdown only while unlocked.
void addSecureStoredFiles(ShellContext& shell, records::SecureTableStore& store,
                          const char* passwordFile, const char* tableFile);

} // namespace norvane::gui
