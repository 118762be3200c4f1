#include "base/Utf8.h"

#include <bit>

namespace base {
namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr int kSurrogateBits = 10;

// A continuation byte is 10xxxxxx.
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationMask = 0x3F;
constexpr int kContinuationBits = 6;

bool IsCharacter(char32_t code) {
    return code <= kLastCharacter && (code < kHighSurrogates || code >= kSurrogatesEnd);
}

int EncodedLength(char32_t character) {
    if (character < 0x80) return 1;
    if (character < 0x800) return 2;
    return character < kFirstPaired ? 3 : 4;
}

std::size_t SkipCharacters(std::string_view text, std::size_t offset, int count) {
    for (; count > 0 && offset < text.size(); --count) DecodeUtf8(text, offset);
    return offset;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
    const std::size_t start = offset++;
    const auto lead = static_cast<unsigned char>(text[start]);
    if (lead < kContinuationMark) return lead;

    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || start + length > text.size()) return kReplacementCharacter;
    char32_t character = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(offset, length - 1)) {
        if ((byte & ~kContinuationMask) != kContinuationMark) return kReplacementCharacter;
        character = character << kContinuationBits | (byte & kContinuationMask);
    }
    if (!IsCharacter(character) || EncodedLength(character) != length) return kReplacementCharacter;
    offset = start + length;
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = kReplacementCharacter;
    const int length = EncodedLength(character);
    int shift = (length - 1) * kContinuationBits;
    const unsigned leadMark = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadMark | character >> shift);
    while (shift > 0) {
        shift -= kContinuationBits;
        text += static_cast<char>(kContinuationMark | (character >> shift & kContinuationMask));
    }
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += DecodeUtf8(text, offset);
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : ToUtf32(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(kHighSurrogates + ((character - kFirstPaired) >> kSurrogateBits));
            units += static_cast<char16_t>(kLowSurrogates + character % (1 << kSurrogateBits));
        }
    }
    return units;
}

std::string ToUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        const char32_t next = i + 1 < units.size() ? units[i + 1] : 0;
        if (code >= kHighSurrogates && code < kLowSurrogates && next >= kLowSurrogates &&
            next < kSurrogatesEnd) {
            code = kFirstPaired + ((code - kHighSurrogates) << kSurrogateBits) + (next - kLowSurrogates);
            ++i;
        }
        AppendUtf8(text, code);
    }
    return text;
}

bool IsValidUtf8(std::string_view text) {
    return ToUtf8(ToUtf32(text)) == text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

int Utf8Length(std::string_view text) {
    return static_cast<int>(ToUtf32(text).size());
}

std::string Utf8Substring(std::string_view text, int start, int count) {
    const std::size_t first = SkipCharacters(text, 0, start);
    const std::size_t end = count < 0 ? text.size() : SkipCharacters(text, first, count);
    return std::string(text.substr(first, end - first));
}

std::string Utf8Shortened(std::string_view text, int count) {
    if (Utf8Length(text) <= count) return std::string(text);
    return Utf8Substring(text, 0, count - 1) + "…";
}

}  // namespace base
