// SPDX-License-Identifier: MIT
#include "files/sealed_text.h"

#include <sodium.h>

#include <array>

namespace rollwick {
namespace {

/// The program's own key. It is no secret from anyone who reads the code, and is not meant to
/// be: it only keeps the weights from showing as numbers in the file.
constexpr std::array<unsigned char, crypto_secretbox_KEYBYTES> kSealKey{
    0x52, 0x6f, 0x6c, 0x6c, 0x77, 0x69, 0x63, 0x6b, 0x20, 0x6d, 0x79, 0x73, 0x74, 0x65, 0x72, 0x79,
    0x20, 0x64, 0x69, 0x65, 0x3a, 0x20, 0x6e, 0x6f, 0x20, 0x70, 0x65, 0x65, 0x6b, 0x69, 0x6e, 0x67};

const unsigned char* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* Bytes(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

QString SealedText(const QByteArray& plain) {
    if (sodium_init() < 0) return {};
    // Laid out as nonce, then authentication tag, then the encrypted bytes. With libsodium's 24
    // and 16 bytes, an empty `plain` makes 40 bytes, or 56 characters of base64.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    // The nonce must be new for each sealing: two texts sealed under one key and nonce would give
    // away how they differ. It is stored in front because opening needs it again.
    randombytes_buf(Bytes(sealed), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(Bytes(sealed) + crypto_secretbox_NONCEBYTES, Bytes(plain),
                          static_cast<unsigned long long>(plain.size()), Bytes(sealed),
                          kSealKey.data());
    return QString::fromLatin1(sealed.toBase64());
}

std::optional<QByteArray> UnsealedText(const QString& sealed) {
    if (sodium_init() < 0) return std::nullopt;
    // Without this option Qt skips characters that are not base64 and decodes the rest.
    const auto decoded =
        QByteArray::fromBase64Encoding(sealed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    const QByteArray& box = *decoded;
    constexpr qsizetype kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Must come before the subtraction below, which would go negative for a shorter box.
    if (box.size() < kOverhead) return std::nullopt;
    QByteArray plain(box.size() - kOverhead, '\0');
    // The length passed counts the tag but not the nonce: a box of 50 bytes passes 26 and yields
    // 10.
    if (crypto_secretbox_open_easy(
            Bytes(plain), Bytes(box) + crypto_secretbox_NONCEBYTES,
            static_cast<unsigned long long>(box.size()) - crypto_secretbox_NONCEBYTES, Bytes(box),
            kSealKey.data()) != 0) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace rollwick
