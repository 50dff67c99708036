// A message file of a Maildir as the inbox reader turns it into an entry.
#include "groupware/maildir_folder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const norvane::groupware::MaildirEntry entry = norvane::groupware::readMaildirMessage(bytes);
    (void)entry.text.size();
    return 0;
}
