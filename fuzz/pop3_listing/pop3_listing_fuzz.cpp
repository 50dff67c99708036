// The LIST and UIDL scan listings over any bytes a server can send after "+OK".
#include "mail/pop3/pop3_listing.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const auto& entry : norvane::mail::parseListResponse(body))
        if (entry.number < 1 || entry.size < 0)
            std::abort();
    for (const auto& entry : norvane::mail::parseUidlResponse(body))
        if (entry.number < 1 || entry.uidl.isEmpty())
            std::abort();
    return 0;
}
