#pragma once

#include <string>
#include <string_view>

namespace base {

// Decoding turns each byte that is not part of a valid sequence into U+FFFD.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character at `offset`, which must be inside the text, and moves `offset` past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t character);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view characters);
std::string ToUtf8(std::u16string_view units);

bool IsValidUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

// Lengths and positions here count characters, not bytes.
int Utf8Length(std::string_view text);
// Up to `count` characters from `start`; a negative count takes the rest.
std::string Utf8Substring(std::string_view text, int start, int count = -1);
// The text when it has no more than `count` characters, else its first ones and "…", `count` in all.
std::string Utf8Shortened(std::string_view text, int count);

}  // namespace base
