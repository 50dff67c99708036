/*
 * Registers one secure store's two files with the shell. The password file gets a load callback
 * and the last flag set to true; the table file gets only a save callback, which seals the table
 * only while the store is unlocked. Both lambdas capture the store by reference, so it must
 * outlive them.
 */
#include "gui/records/passwords/secure_stored_files.h"

#include "gui/shell/shell_context.h"
#include "records/secure_store/secure_table_store.h"

namespace norvane::gui {

void addSecureStoredFiles(ShellContext& shell, records::SecureTableStore& store,
                          const char* passwordFile, const char* tableFile) {
    shell.addStoredFile({QString::fromLatin1(passwordFile),
                         [&store](const QString&) { return store.loadPasswordFile(); },
                         {},
                         true});
    shell.addStoredFile({QString::fromLatin1(tableFile), {}, [&store](const QString&) {
                             return store.isUnlocked() ? store.save()
                                                       : storage::IoResult::success();
                         }});
}

} // namespace norvane::gui
