// Splits fuzzed text as the comma text of a table cell; the items joined again must split back to
// the same items.
#include "storage/comma_text.h"

#include <cstdint>
#include <cstdlib>

using namespace norvane::storage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList items = commaTextSplit(text);
    if (commaTextSplit(commaTextJoin(items)) != items)
        std::abort();
    return 0;
}
