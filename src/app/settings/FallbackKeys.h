#pragma once

#include "host/core/Enum.h"

#include <QByteArray>

namespace Quorvane::Veltaro {

/// How a value may have been encrypted when the device key does not open it. Nothing is ever written this way.
VELTARO_ENUM(FallbackCipher, Aes, Rsa, RsaWithAes)

/// The keys for such values. The app ships none: they are files that an operator may put into the ConfigFolder.
namespace FallbackKeys {

/// The key and the IV in Base64, a line each.
constexpr auto AesFile = "fallback-aes.txt";
/// A private key of 2048 bits.
constexpr auto RsaFile = "fallback-rsa.pem";

/// Raises an error when the cipher's key is not configured, or does not open the data.
QByteArray Decrypt(const QByteArray& encrypted, FallbackCipher cipher);

}

}
