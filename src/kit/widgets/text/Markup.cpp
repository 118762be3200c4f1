/*
 * Splits tagged label text into characters and a parallel list of styles. TagLength alone decides
 * what is a tag, and ParseMarkup asks it at each offset.
 */
#include "kit/widgets/text/Markup.h"

#include "base/Utf8.h"

namespace kit {
namespace {

constexpr std::string_view kCloseColor = "[-]";
constexpr std::string_view kOpenBold = "[b]";
constexpr std::string_view kCloseBold = "[/b]";
constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;

}  // namespace

size_t TagLength(std::string_view text) {
    if (!text.starts_with('[')) return 0;
    for (const std::string_view tag : {kCloseColor, kOpenBold, kCloseBold}) {
        if (text.starts_with(tag)) return tag.size();
    }
    const size_t close = text.find_first_not_of("0123456789abcdefABCDEF", 1);
    // In "[ffcc00]" the bracket is found at 7, which makes 6 digits and a tag of 8. "[abc]" has 3
    // digits, so it stays text.
    if (close == text.npos || text[close] != ']') return 0;
    const size_t digits = close - 1;
    return digits == kRgbDigits || digits == kRgbaDigits ? close + 1 : 0;
}

StyledText ParseMarkup(std::string_view text) {
    StyledText styled;
    std::vector<engine::Color> openColors;
    bool bold = false;
    for (size_t offset = 0; offset < text.size();) {
        const std::string_view tag = text.substr(offset, TagLength(text.substr(offset)));
        offset += tag.size();
        if (tag.empty()) {
            // Decoding moves the offset past the character; the loop has no step of its own.
            const char32_t character = base::DecodeUtf8(text, offset);
            // Skipped before either list grows, so characters and styles stay the same length.
            if (character == U'\r') continue;
            styled.characters += character;
            styled.styles.push_back(
                {openColors.empty() ? std::nullopt : std::optional(openColors.back()), bold});
        } else if (tag == kOpenBold || tag == kCloseBold) {
            // Bold is a flag and does not nest: one "[/b]" ends any number of "[b]".
            bold = tag == kOpenBold;
        } else if (tag != kCloseColor) {
            // Only 6 or 8 hex digits get here. Colours stack, so closing one brings back the
            // colour around it.
            openColors.push_back(*engine::Color::FromHex(tag.substr(1, tag.size() - 2)));
        } else if (!openColors.empty()) {
            // A "[-]" with no colour open is dropped from the text all the same.
            openColors.pop_back();
        }
    }
    return styled;
}

StyledText PlainText(std::string_view text) {
    StyledText plain{base::ToUtf32(text)};
    plain.styles.resize(plain.characters.size());
    return plain;
}

std::string StripMarkup(std::string_view text) {
    return base::ToUtf8(std::u32string_view(ParseMarkup(text).characters));
}

}  // namespace kit
