/*
 * Fills the numbers into a description text. Fill finds a placeholder, has the caller's function
 * turn its expression into plain numbers, evaluates that, and puts the formatted result in its
 * place until no brace opens any more.
 */
#include "data/records/attr/Description.h"

#include <optional>

#include "base/Numbers.h"
#include "base/Text.h"
#include "data/records/attr/Expression.h"
#include "engine/Log.h"

namespace Tavrin {
namespace {

struct Placeholder {
    std::string text;
    std::string expression;
    std::string numberForm = "F0";
};

// Reads the placeholder whose "{" is at `open`; nothing when it is never closed.
std::optional<Placeholder> ReadPlaceholder(const std::string& text, std::size_t open) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) return std::nullopt;

    const std::string inside = text.substr(open + 1, close - open - 1);
    Placeholder placeholder{.text = "{" + inside + "}", .expression = inside};
    if (const std::size_t comma = inside.find(','); comma != std::string::npos) {
        placeholder.expression = inside.substr(0, comma);
        // "{x}" and "{x,}" keep the form F0, while "{x,1 }" drops the last character, reads 1 and
        // gets F1.
        if (const std::string digits = inside.substr(comma + 1); !digits.empty()) {
            constexpr int kDefaultDecimals = 2;
            const std::optional<int> decimals = base::ParseInt(digits.substr(0, digits.size() - 1));
            placeholder.numberForm = fmt::format("F{}", decimals.value_or(kDefaultDecimals));
        }
    }
    return placeholder;
}

std::string ValueText(const Placeholder& placeholder, const Description::Substitute& substitute) {
    const float value = Expression::Evaluate(substitute(placeholder.expression));
    return Description::RemoveTrailingZeros(base::FormatFloat(value, placeholder.numberForm));
}

}  // namespace

std::string Description::Fill(std::string text, const Substitute& substitute) {
    // The search starts again from the front because each replacement changes the length of the
    // text and so the positions in it.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{')) {
        const std::optional<Placeholder> placeholder = ReadPlaceholder(text, open);
        // The text keeps the values filled in so far, and the rest stays as it was.
        if (!placeholder) {
            engine::Log::Info("error: GetSkillDesc : indexR <= indexL ");
            break;
        }
        text = base::Replace(text, placeholder->text, substitute ? ValueText(*placeholder, substitute) : "*");
    }
    return text;
}

std::string Description::RemoveTrailingZeros(std::string number) {
    // Without this test a whole number such as "100" would shrink to "1"; "10.00" loses its zeros,
    // then its point, and gives "10".
    if (!base::Contains(number, ".")) return number;
    return base::TrimEnd(base::TrimEnd(number, "0"), ".");
}

}  // namespace Tavrin
