#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text, and back. Decoding gives nothing for a malformed text.
namespace base {

std::string ToHex(std::string_view bytes);
std::string ToUpperHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

std::string ToBase64(std::string_view bytes);
// White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

// Percent-encodes every byte except letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
// Reads "%XX", and "+" as a blank; a stray "%" stays.
std::string UrlDecode(std::string_view text);

}  // namespace base
