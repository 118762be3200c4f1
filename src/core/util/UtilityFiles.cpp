/*
 * Encrypts and decrypts text files, hashes files and strings, and reads streams and file sizes.
 * Writing encrypts the JSON under the key from the settings and then replaces the file; reading
 * goes the other way and ends in DecodeText, which picks the encoding from the byte-order mark.
 * Failures are mostly thrown as exceptions, but a missing file gives an empty hash or a size of 0.
 */
#include <fmt/core.h>

#include <filesystem>
#include <istream>
#include <stdexcept>

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Utf8.h"
#include "core/util/Utility.h"
#include "engine/platform/Settings.h"

namespace Tavrin {
namespace {

constexpr std::size_t kStreamReadSize = 100;

// A character of `width` bytes at the start of `bytes`.
char32_t ReadUnit(std::string_view bytes, int width, bool bigEndian) {
    char32_t unit = 0;
    for (int index = 0; index < width; ++index) {
        // Takes the most significant byte first in either order: 41 00 in little-endian gives
        // 0x0041. The cast to unsigned char keeps bytes from 0x80 up from turning negative and
        // spoiling the higher bits.
        const auto byte = static_cast<unsigned char>(bytes[bigEndian ? index : width - 1 - index]);
        unit = unit << 8 | byte;
    }
    return unit;
}

std::string DecodeUtf32(std::string_view bytes, bool bigEndian) {
    std::string text;
    // Starts after the four bytes of the mark. One to three bytes left over at the end are
    // dropped.
    for (std::size_t at = 4; at + 3 < bytes.size(); at += 4) {
        const char32_t character = ReadUnit(bytes.substr(at), 4, bigEndian);
        base::AppendUtf8(text, character > 0x10FFFF ? base::kReplacementCharacter : character);
    }
    return text;
}

// UTF-8, unless a byte-order mark says UTF-32 or UTF-16.
std::string DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    // Has to come before the UTF-16 test, since this mark also begins with FF FE. The sv suffix
    // keeps the zero bytes, where a plain literal would end at the first one.
    if (bytes.starts_with("\xFF\xFE\0\0"sv)) return DecodeUtf32(bytes, false);
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return DecodeUtf32(bytes, true);
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (!bigEndian && !bytes.starts_with("\xFF\xFE")) return std::string(base::WithoutByteOrderMark(bytes));

    std::u16string units;
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2)
        units += static_cast<char16_t>(ReadUnit(bytes.substr(at), 2, bigEndian));
    return base::ToUtf8(units);
}

}  // namespace

std::string Utility::EncryptStringToBytes_AES(std::string_view plainText, std::string_view key) {
    // Any other length throws before anything is encrypted.
    const int keyLength = base::Utf8Length(key);
    if (keyLength != 16 && keyLength != 24 && keyLength != 32) {
        throw std::invalid_argument(
            "Invalid key length. Key length must be 16, 24, or 32 bytes for AES encryption.");
    }
    return base::AesEcbEncrypt(key, plainText);
}

std::string Utility::DecryptStringFromBytes_AES(std::string_view cipherBytes, std::string_view key) {
    const std::optional<std::string> plain = base::AesEcbDecrypt(key, cipherBytes);
    if (!plain) throw std::runtime_error("The data is damaged, or was encrypted with another key");
    return DecodeText(*plain);
}

std::string Utility::encryptionKey() {
    // Read anew on each call. A file can be read back only while the setting holds the value it
    // was written with.
    return engine::Settings::Get("accountFileKey");
}

void Utility::EncryptAndWriteJSONToFile(const std::string& path, std::string_view json) {
    std::string error;
    // The encryption runs before the write call, so a key of the wrong length throws with the file
    // untouched.
    if (!base::WritePrivateFileAtomic(path, EncryptStringToBytes_AES(json, encryptionKey()), &error))
        throw std::runtime_error(error);
}

std::string Utility::ReadEncryptedJSONFromFile(const std::string& path) {
    std::string error;
    const std::optional<std::string> bytes = base::ReadFile(path, &error);
    if (!bytes) throw std::runtime_error(error);
    return DecryptStringFromBytes_AES(*bytes, encryptionKey());
}

std::string Utility::GetFileMD5(const std::string& path) {
    // An empty result means there is no such file; one that exists but cannot be read throws.
    if (!base::FileExists(path)) return {};
    const std::optional<std::string> digest = base::Md5OfFile(path);
    if (!digest) throw std::runtime_error(path + " cannot be read");
    return base::ToUpperHex(*digest);
}

std::string Utility::GetStringMD5(std::string_view text) {
    // Gives the same text as GetFileMD5 does for a file with these exact bytes.
    return base::ToUpperHex(base::Md5(text));
}
std::string Utility::ByteArrayToHexString(std::string_view bytes) {
    return base::ToHex(bytes);
}

std::int64_t Utility::GetFileSize(const std::string& path) {
    // A result of 0 can mean a missing file or an empty one. file_size throws when the size cannot
    // be found.
    return base::FileExists(path) ? static_cast<std::int64_t>(std::filesystem::file_size(path)) : 0;
}

int Utility::ReadAllBytesFromStream(std::istream& stream, std::span<char> buffer) {
    std::size_t total = 0;
    while (true) {
        // Each read needs room for a full block, even the last one, which only finds the end. A
        // stream of 250 bytes is read as 100, 100, 50 and 0, so the buffer must hold 350.
        if (buffer.size() - total < kStreamReadSize) {
            throw std::invalid_argument(fmt::format("a read of {} bytes at {} does not fit a buffer of {}",
                                                    kStreamReadSize, total, buffer.size()));
        }
        const auto read = stream.read(buffer.data() + total, kStreamReadSize).gcount();
        if (read == 0) return static_cast<int>(total);
        total += static_cast<std::size_t>(read);
    }
}

}  // namespace Tavrin
