/*
 * Wraps libsodium for the secure store: a one-time init, Argon2id password hash strings, and
 * sealing bytes under a password. A sealed blob holds the magic line, the Argon2id ops and memory
 * limits, a random salt and nonce, then XChaCha20-Poly1305 ciphertext. The whole header is the
 * associated data, so a changed header byte makes open fail. seal and open derive the key the same
 * way from password, salt and stored limits, in sodium-allocated memory; uniform serves the
 * password generator.
 */
#include "records/secure_store/secure_box.h"

#include <QtEndian>
#include <sodium.h>

namespace norvane::records {

namespace {

constexpr char kMagic[] = "NorvaneSecureTable 1\n";
constexpr char kMagicPrefix[] = "NorvaneSecureTable ";
// The size leaves out the terminating NUL, giving 21 magic bytes; with 12 limit bytes, a 16-byte
// salt and a 24-byte nonce the header is 73 bytes.
constexpr int kMagicSize = sizeof(kMagic) - 1;
constexpr int kLimitsSize = 4 + 8; // ops limit (u32), memory limit in bytes (u64), little endian
constexpr int kSaltSize = crypto_pwhash_SALTBYTES;
constexpr int kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int kHeaderSize = kMagicSize + kLimitsSize + kSaltSize + kNonceSize;
constexpr int kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;

// Key material lives in locked memory and is wiped when it goes.
class SecureKey {
public:
    // m_key is null if sodium_malloc fails, which valid() reports; copying is deleted so the
    // buffer is freed exactly once.
    SecureKey() : m_key(static_cast<unsigned char*>(sodium_malloc(kKeySize))) {}
    ~SecureKey() {
        if (m_key)
            sodium_free(m_key);
    }
    SecureKey(const SecureKey&) = delete;
    SecureKey& operator=(const SecureKey&) = delete;
    unsigned char* data() { return m_key; }
    bool valid() const { return m_key != nullptr; }

private:
    unsigned char* m_key;
};

// False when the key buffer could not be allocated or crypto_pwhash fails, for example when
// memLimit cannot be met.
bool deriveKey(SecureKey& key, const QByteArray& password, const unsigned char* salt,
               quint64 opsLimit, quint64 memLimit) {
    if (!key.valid())
        return false;
    return crypto_pwhash(key.data(), kKeySize, password.constData(),
                         static_cast<unsigned long long>(password.size()), salt, opsLimit,
                         static_cast<size_t>(memLimit), crypto_pwhash_ALG_ARGON2ID13) == 0;
}

} // namespace

KdfLimits KdfLimits::interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

KdfLimits KdfLimits::minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

namespace secure_box {

// sodium_init runs on the first call only and the static keeps its result; the functions below
// that use libsodium check it first.
bool ready() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// crypto_pwhash_str_alg writes a NUL-terminated string, which QByteArray copies up to the NUL; any
// failure gives an empty array.
QByteArray hashPassword(const QByteArray& password, const KdfLimits& limits) {
    if (!ready())
        return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.constData(),
                              static_cast<unsigned long long>(password.size()), limits.opsLimit,
                              static_cast<size_t>(limits.memLimit),
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QByteArray(out);
}

bool isPasswordHash(const QByteArray& text) {
    return text.startsWith("$argon2id$");
}

// The hash must leave room for a NUL in the fixed buffer, so one of crypto_pwhash_STRBYTES bytes
// or more is refused; the zeroed buffer supplies the terminator.
bool verifyPasswordHash(const QByteArray& hash, const QByteArray& password) {
    if (!ready() || !isPasswordHash(hash) || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    char str[crypto_pwhash_STRBYTES] = {};
    memcpy(str, hash.constData(), static_cast<size_t>(hash.size()));
    return crypto_pwhash_str_verify(str, password.constData(),
                                    static_cast<unsigned long long>(password.size())) == 0;
}

QByteArray seal(const QByteArray& plain, const QByteArray& password, const KdfLimits& limits) {
    // The header stores the ops limit in 32 bits, so larger values are refused rather than cut
    // short.
    if (!ready() || limits.opsLimit > 0xFFFFFFFFu)
        return {};
    QByteArray out(kHeaderSize + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES,
                   Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    memcpy(p, kMagic, kMagicSize);
    qToLittleEndian<quint32>(static_cast<quint32>(limits.opsLimit), p + kMagicSize);
    qToLittleEndian<quint64>(limits.memLimit, p + kMagicSize + 4);
    unsigned char* salt = p + kMagicSize + kLimitsSize;
    unsigned char* nonce = salt + kSaltSize;
    // A fresh salt and nonce for each seal mean sealing the same data twice gives different bytes.
    randombytes_buf(salt, kSaltSize);
    randombytes_buf(nonce, kNonceSize);

    SecureKey key;
    if (!deriveKey(key, password, salt, limits.opsLimit, limits.memLimit))
        return {};
    unsigned long long cipherSize = 0;
    // The header written so far is the associated data, binding magic, limits, salt and nonce to
    // the ciphertext.
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        p + kHeaderSize, &cipherSize, reinterpret_cast<const unsigned char*>(plain.constData()),
        static_cast<unsigned long long>(plain.size()), p, kHeaderSize, nullptr, nonce, key.data());
    // The buffer had room for the plain text plus the tag; it is trimmed to the size the cipher
    // reports.
    out.resize(kHeaderSize + static_cast<int>(cipherSize));
    return out;
}

bool isSealed(const QByteArray& bytes) {
    return bytes.startsWith(kMagicPrefix);
}

OpenStatus open(const QByteArray& sealed, const QByteArray& password, QByteArray& plain) {
    // plain is cleared first and set only on success, so a failure never leaves partial output.
    plain.clear();
    if (!isSealed(sealed))
        return OpenStatus::NotSealed;
    if (!sealed.startsWith(kMagic)) {
        // Same format name, another version line: a later program wrote it.
        const int lineEnd = sealed.indexOf('\n');
        // A line break within the first 40 bytes marks a readable version line; otherwise the
        // header counts as damaged.
        return lineEnd > 0 && lineEnd < 40 ? OpenStatus::Unsupported : OpenStatus::Damaged;
    }
    if (!ready())
        return OpenStatus::Damaged;
    // Requiring a full header and authentication tag keeps the output size below from going
    // negative.
    if (sealed.size() < kHeaderSize + static_cast<int>(crypto_aead_xchacha20poly1305_ietf_ABYTES))
        return OpenStatus::Damaged;
    const auto* p = reinterpret_cast<const unsigned char*>(sealed.constData());
    const quint64 opsLimit = qFromLittleEndian<quint32>(p + kMagicSize);
    const quint64 memLimit = qFromLittleEndian<quint64>(p + kMagicSize + 4);
    // A changed byte in the limits must not make us allocate gigabytes or spin for minutes;
    // anything outside what this program writes is a damaged header.
    if (opsLimit < crypto_pwhash_OPSLIMIT_MIN || opsLimit > crypto_pwhash_OPSLIMIT_SENSITIVE ||
        memLimit < crypto_pwhash_MEMLIMIT_MIN || memLimit > crypto_pwhash_MEMLIMIT_SENSITIVE)
        return OpenStatus::Damaged;
    const unsigned char* salt = p + kMagicSize + kLimitsSize;
    const unsigned char* nonce = salt + kSaltSize;

    SecureKey key;
    if (!deriveKey(key, password, salt, opsLimit, memLimit))
        return OpenStatus::Damaged;
    const int cipherSize = sealed.size() - kHeaderSize;
    QByteArray out(cipherSize - crypto_aead_xchacha20poly1305_ietf_ABYTES, Qt::Uninitialized);
    unsigned long long plainSize = 0;
    // A failed decrypt means a wrong password or altered bytes, reported as Rejected rather than
    // Damaged.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(out.data()), &plainSize, nullptr, p + kHeaderSize,
            static_cast<unsigned long long>(cipherSize), p, kHeaderSize, nonce, key.data()) != 0)
        return OpenStatus::Rejected;
    out.resize(static_cast<int>(plainSize));
    plain = out;
    return OpenStatus::Opened;
}

// randombytes_uniform returns 0 to bound - 1 without modulo bias; bound 0, or libsodium not ready,
// gives 0.
quint32 uniform(quint32 bound) {
    if (!ready() || bound == 0)
        return 0;
    return randombytes_uniform(bound);
}

} // namespace secure_box

} // namespace norvane::records
