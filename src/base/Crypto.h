#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests and ciphers. Bytes travel in std::string; base/Encoding.h turns them into text.
namespace base {

std::string Md5(std::string_view bytes);
// Streams the file; nothing when it cannot be read.
std::optional<std::string> Md5OfFile(const std::string& path);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacMd5(std::string_view key, std::string_view bytes);

// AES in ECB mode with PKCS#7 padding. Both throw std::invalid_argument unless the key has 16, 24 or 32
// bytes; decrypting gives nothing when the length or the padding is wrong.
std::string AesEcbEncrypt(std::string_view key, std::string_view plain);
std::optional<std::string> AesEcbDecrypt(std::string_view key, std::string_view cipher);

// Unpredictable bytes from the operating system, for ids and tokens.
std::string SecureRandomBytes(std::size_t count);

}  // namespace base
