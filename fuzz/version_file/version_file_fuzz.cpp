// Reads fuzzed bytes as the update check's version file, as the check does with whatever the
// server sent, and compares it with the running version. Whatever the bytes, a file that names
// a version gives a newer/up-to-date answer with a message, and the version it names reads the
// same when written out and read again.
#include "tools/shell_tools/update_check.h"
#include "tools/shell_tools/version_file.h"

#include <cstdint>
#include <cstdlib>

using namespace norvane::tools;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const VersionFile file = VersionFile::parse(bytes);
    const UpdateCheckResult r = UpdateCheck::compare(QVersionNumber(1, 1), bytes);
    using O = UpdateCheckResult::Outcome;
    if (r.message.isEmpty())
        std::abort();
    if (file.version.isNull() != (r.outcome == O::Unreadable))
        std::abort();
    if (!file.version.isNull()) {
        const VersionFile again =
            VersionFile::parse(file.version.toString().toUtf8() + "\n" + file.notes.toUtf8());
        if (again.version != file.version)
            std::abort();
    }
    return 0;
}
