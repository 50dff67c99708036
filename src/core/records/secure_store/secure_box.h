#pragma once

#include <QByteArray>
#include <QString>

namespace norvane::records {

// Cost of one Argon2id derivation. The program uses the interactive limits (about a tenth of a
// second); tests pass the minimum so they stay fast. Sealed files carry their own limits.
struct KdfLimits {
    quint64 opsLimit = 0;
    quint64 memLimit = 0;

    static KdfLimits interactive();
    static KdfLimits minimum();
};

// The secret boxes of the password vault and the credit cards: Argon2id password hashes and
// XChaCha20-Poly1305 sealing of whole files under a key derived from the password.
namespace secure_box {

// False when libsodium cannot start (no random source); nothing can be sealed then.
bool ready();

// libsodium's "$argon2id$..." string; empty on failure (out of memory).
QByteArray hashPassword(const QByteArray& password, const KdfLimits& limits);
bool isPasswordHash(const QByteArray& text);
bool verifyPasswordHash(const QByteArray& hash, const QByteArray& password);

// Sealed file: the line "NorvaneSecureTable 1\n", the derivation limits, a random salt and a
// random nonce, then the ciphertext. The whole header is authenticated with the ciphertext.
QByteArray seal(const QByteArray& plain, const QByteArray& password, const KdfLimits& limits);
bool isSealed(const QByteArray& bytes);

enum class OpenStatus {
    Opened,
    NotSealed,   // no header: not one of our files
    Unsupported, // a later version of the format
    Damaged,     // truncated header or impossible limits
    Rejected,    // authentication failed: wrong password or a changed byte
};
OpenStatus open(const QByteArray& sealed, const QByteArray& password, QByteArray& plain);

// Uniform integer in 0 .. bound - 1 from the system's secure random source.
quint32 uniform(quint32 bound);

} // namespace secure_box

} // namespace norvane::records
