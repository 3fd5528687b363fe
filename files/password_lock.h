// SPDX-License-Identifier: MIT
// Rollwick: the password of a mystery die, kept only as a salted Argon2id hash (libsodium's
// crypto_pwhash_str), so that neither the file nor the state holds the password itself.
#pragma once

#include <QString>
#include <string>

namespace rollwick {

/// A salted Argon2id hash of `password` (crypto_pwhash_str, libsodium's interactive limits) in
/// its own text form, "$argon2id$..."; empty on failure (libsodium could not start, or the
/// memory the hash needs could not be had).
std::string LockHashOf(const QString& password);

/// True when `password` opens `hash` (crypto_pwhash_str_verify). False for a hash that does not
/// parse.
bool PasswordOpens(const std::string& hash, const QString& password);

/// True when `hash` is an Argon2id hash in crypto_pwhash_str's text form, whatever its limits,
/// so that a file's lock can be checked before any password is asked for.
bool LockHashParses(const std::string& hash);

}  // namespace rollwick
