// SPDX-License-Identifier: MIT
#include "files/password_lock.h"

#include <sodium.h>

#include <QByteArray>

namespace rollwick {

std::string LockHashOf(const QString& password) {
    if (sodium_init() < 0) return {};
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return {};
    }
    return hash;
}

bool PasswordOpens(const std::string& hash, const QString& password) {
    if (!LockHashParses(hash)) return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(hash.c_str(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

bool LockHashParses(const std::string& hash) {
    // libsodium reads the hash into a buffer of crypto_pwhash_STRBYTES with its NUL; a hash of
    // another algorithm, or one that does not parse, asks for no rehash but answers -1.
    if (sodium_init() < 0 || hash.size() >= crypto_pwhash_STRBYTES) return false;
    if (hash.find('\0') != std::string::npos) return false;
    return hash.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) == 0 &&
           crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

}  // namespace rollwick
