#include "base/Encoding.h"

#include <openssl/evp.h>

#include <charconv>

#include "base/Text.h"

namespace base {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsOneOf(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
}

std::optional<char> HexByte(std::string_view pair) {
    unsigned char byte = 0;
    const char* end = pair.data() + pair.size();
    if (pair.size() != 2 || std::from_chars(pair.data(), end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return text;
}

std::string ToUpperHex(std::string_view bytes) {
    return ToUpper(ToHex(bytes));
}

std::optional<std::string> FromHex(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const std::optional<char> byte = HexByte(text.substr(at, 2));
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return IsOneOf(c, kWhitespace); });
    // The library reads padding as zero bytes, wherever it stands.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && !digits.ends_with('='))) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(digits.data()),
                                       static_cast<int>(digits.size()));
    if (length != std::ssize(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsOneOf(c, kLettersAndDigits) || IsOneOf(c, "-._~")) {
            encoded += c;
        } else {
            encoded += '%' + ToUpperHex({&c, 1});
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const auto byte = text[at] == '%' ? HexByte(text.substr(at + 1, 2)) : std::nullopt) {
            decoded += *byte;
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

}  // namespace base
