// The expenses cell reader over any text a cell of "Expenses.dat" can hold, and the formatting
// of what it reads; the first eight bytes also go through the formatting as a raw double.
#include "records/expenses/expense_evaluator.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// A shown amount is "-"?digits"."two digits, and reads back within a cent of the value.
void checkFormatted(double value) {
    const QString text = norvane::records::formatExpenseAmount(value);
    if (!std::isfinite(value) || std::abs(value) >= norvane::records::kLargestShownAmount) {
        check(text == QLatin1String("too large"));
        return;
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    check(point > 0 && point == text.size() - 3);
    bool ok = false;
    const double back = text.toDouble(&ok);
    check(ok);
    check(std::abs(back - value) <= 0.005 * (1 + 1e-9) + std::abs(value) * 1e-13);
    check(text != QLatin1String("-0.00"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const norvane::records::CellValue cell = norvane::records::evaluateExpenseCell(text);
    if (cell.ok) {
        check(std::isfinite(cell.value));
        check(cell.error.isEmpty());
        checkFormatted(cell.value);
    } else {
        check(cell.value == 0);
        check(!cell.error.isEmpty());
    }
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        checkFormatted(raw);
    }
    return 0;
}
