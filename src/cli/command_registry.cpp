/*
 * Lists the command groups the CLI offers, each with its name, a one-line summary for --help and
 * the function that runs it. Groups without a header of their own have their runners declared here
 * by hand. The table is built once, on the first call, and the vector keeps the order the entries
 * are written in.
 */
#include "cli/cli_command.h"
#include "cli/commatext/commatext_command.h"
#include "cli/datafolder/datafolder_command.h"
#include "cli/mp3/mp3_command.h"
#include "cli/rename/rename_command.h"
#include "cli/table/table_command.h"
#include "cli/thumbs/thumbs_command.h"
#include "cli/vcard/vcard_command.h"

namespace norvane::cli {

// Each command group lives in its own folder under src/cli and declares its runner here.
int runExpensesCommand(const CommandInput& input);
// These declarations must match the runners' definitions exactly, since a mismatch leaves the
// linker without a definition for the name used below.
int runPasswordCommand(const CommandInput& input);
int runMailCommand(const CommandInput& input);
int runTodoCommand(const CommandInput& input);
int runBurnCommand(const CommandInput& input);
int runGroupwareCommand(const CommandInput& input);
int runBackupCommand(const CommandInput& input);
int runImportWindowsCommand(const CommandInput& input);
int runContactsCommand(const CommandInput& input);
int runCalendarCommand(const CommandInput& input);

const QVector<CommandGroup>& commandGroups() {
    // A function-local static is built on first use (thread-safe since C++11), and every caller
    // gets a reference to the same vector.
    static const QVector<CommandGroup> groups = {
        {"expenses", "evaluate an expenses cell or print an expenses file's totals",
         runExpensesCommand},
        {"password", "generate passwords as the password vault does", runPasswordCommand},
        {"mail", "list and fetch messages of a POP3 mailbox, send a message by SMTP",
         runMailCommand},
        {"groupware", "add a contact or an appointment to the groupware folders, list the inbox",
         runGroupwareCommand},
        {"calendar", "export the planner's appointments to an iCalendar file or import one",
         runCalendarCommand},
        {"todo", "dump FILE: to-do list items as JSON", runTodoCommand},
        {"table", "dump or convert a grid (.dat) or comma-separated file", runTableCommand},
        {"commatext", "split or join the comma text kept in one table cell", runCommaTextCommand},
        {"burn", "list recorders, burn a folder or a file to disc, erase a disc", runBurnCommand},
        {"mp3", "read and write ID3v1 tags, describe an MPEG stream, rename by pattern",
         runMp3Command},
        {"rename", "list a folder or rename its entries by find and replace", runRenameCommand},
        {"thumbs", "make JPEG thumbnails of JPEG pictures", runThumbsCommand},
        {"vcard", "read a vCard file as JSON or write one from JSON", runVCardCommand},
        {"contacts", "export the contact book as a vCard file, import a vCard file into it",
         runContactsCommand},
        {"datafolder", "show or fill the data folder with the starting content",
         runDataFolderCommand},
        {"backup", "back up the data folder into one checked archive, verify or restore one",
         runBackupCommand},
        {"import-windows", "bring the records of a Windows program's data folder in",
         runImportWindowsCommand},
    };
    return groups;
}

} // namespace norvane::cli
