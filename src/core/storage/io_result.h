#pragma once

#include <QString>

namespace norvane::storage {

// Outcome of a file operation: success, or the message to show the user.
struct IoResult {
    bool ok = true;
    QString message;

    static IoResult success() { return {}; }
    static IoResult failure(QString text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

} // namespace norvane::storage
