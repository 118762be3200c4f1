/*
 * Wraps OpenSSL's digests, HMAC, AES in ECB mode and random bytes behind functions that take and
 * return raw bytes in strings. Digests are therefore binary, and a caller that compares them with
 * hex text must convert them first. A failing library call throws through Require, while input
 * that cannot be processed, such as an unreadable file or a malformed cipher text, comes back as
 * an empty optional.
 */
#include "base/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace base {
namespace {

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// An empty view may hold a null pointer, which OpenSSL can take to mean "not given", so it is
// replaced with a valid one.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The cryptography library failed");
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    // The size is in bytes: 16 for MD5, 20 for SHA-1 and 32 for SHA-256.
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr) == 1);
    return digest;
}

const EVP_CIPHER* EcbCipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
    }
}

std::optional<std::string> RunEcb(Direction direction, std::string_view key, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // ECB takes no initialization vector, hence the null. A key of the wrong length throws
    // std::invalid_argument from EcbCipherFor.
    Require(context && EVP_CipherInit_ex(context.get(), EcbCipherFor(key), nullptr, In(key), nullptr,
                                         static_cast<int>(direction)) == 1);

    // Padding can make the output longer than the input, so there is room for an extra block until
    // the real size is known. Encrypting 20 bytes writes 16 in the update and 16 in the final
    // call, 32 in all; decrypting those gives 16 and then 4.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodyLength = 0;
    int tailLength = 0;
    if (EVP_CipherUpdate(context.get(), Out(output), &bodyLength, In(input),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), Out(output) + bodyLength, &tailLength) != 1) {
        return std::nullopt;
    }
    output.resize(bodyLength + tailLength);
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}
std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}
std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::optional<std::string> Md5OfFile(const std::string& path) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Require(context && EVP_DigestInit(context.get(), EVP_md5()) == 1);
    std::ifstream file(path, std::ios::binary);
    // A file of 40000 bytes is read as 16384, 16384 and 7232. The last, short read sets the
    // end-of-file flag and stops the loop, and gcount() still gives its true size.
    for (char chunk[16 * 1024]; file;) {
        file.read(chunk, sizeof chunk);
        Require(EVP_DigestUpdate(context.get(), chunk, file.gcount()) == 1);
    }
    // A file that did not open, or a read that broke off, stops the loop without reaching the end.
    // An empty file does reach it and gets a digest.
    if (!file.eof()) return std::nullopt;

    std::string digest(EVP_MD_get_size(EVP_md5()), '\0');
    Require(EVP_DigestFinal(context.get(), Out(digest), nullptr) == 1);
    return digest;
}

std::string HmacMd5(std::string_view key, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_md5()), '\0');
    Require(HMAC(EVP_md5(), In(key), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(digest),
                 nullptr) != nullptr);
    return digest;
}

std::string AesEcbEncrypt(std::string_view key, std::string_view plain) {
    // A failed encryption surfaces as std::bad_optional_access.
    return RunEcb(Direction::Encrypt, key, plain).value();
}

std::optional<std::string> AesEcbDecrypt(std::string_view key, std::string_view cipher) {
    // Empty when the input is not a whole number of 16-byte blocks or its padding does not check
    // out.
    return RunEcb(Direction::Decrypt, key, cipher);
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Throws when the generator fails, so the zero-filled string is never returned as random.
    Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

}  // namespace base
