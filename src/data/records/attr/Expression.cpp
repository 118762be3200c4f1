/*
 * Evaluates the arithmetic of table cells through the XPath engine of pugixml. Prepare rewrites
 * the operators into XPath's spelling, and EvaluatePrepared runs the result. ReplaceVariables and
 * ReplacePowers work on the raw text and have to come before Prepare, which puts spaces between
 * the parts.
 */
#include "data/records/attr/Expression.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "base/Numbers.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "core/DebugManager.h"

namespace Tavrin {

float Expression::Evaluate(std::string_view text) {
    return static_cast<float>(EvaluatePrepared(Prepare(text)));
}

std::string Expression::Prepare(std::string_view text) {
    std::string prepared;
    for (const char character : text) {
        switch (character) {
            // XPath would take a "-" that touches a word as part of it.
            case '+':
            case '-':
            case '*': prepared += {' ', character, ' '}; break;
            // In XPath "/" separates path steps, so division has to be spelled as a word.
            case '/': prepared += " div "; break;
            case '%': prepared += " mod "; break;
            default: prepared += character;
        }
    }
    return prepared;
}

double Expression::EvaluatePrepared(std::string_view prepared) {
    // An empty number() would convert the context node, whose text is empty, and give NaN instead
    // of 0.
    if (base::IsBlank(prepared)) return 0;
    try {
        pugi::xml_document context;
        context.append_child("r");
        // The query's constructor parses the text and throws when it is malformed, which the
        // handler below turns into 0.
        return pugi::xpath_query(fmt::format("number({})", prepared).c_str()).evaluate_number(context);
    } catch (const pugi::xpath_exception& error) {
        DebugManager::LogError(fmt::format("cannot evaluate \"{}\": {}", prepared, error.what()));
        return 0;
    }
}

std::string Expression::ReplaceVariables(std::string_view text, const Variable& valueOf) {
    if (!base::Contains(text, "_")) return std::string(text);
    // The first group takes as much as it can, so "a_b_c" splits into "a_b" and "c".
    static const base::Regex kVariable(R"((\w+)_(\w+))");
    return kVariable.ReplaceWith(text, [&](const base::Regex::Match& match) {
        return NumberText(valueOf(match.groups[1], match.groups[2]));
    });
}

std::string Expression::ReplacePowers(std::string_view text) {
    if (!base::Contains(text, "^")) return std::string(text);
    static const base::Regex kPower(R"(([0-9]*\.?[0-9]+)\^([0-9]*\.?[0-9]+))");
    // "1.5^2" becomes "2.25".
    return kPower.ReplaceWith(text, [](const base::Regex::Match& match) {
        return NumberText(std::pow(base::ParseFloat(match.groups[1]).value_or(0),
                                   base::ParseFloat(match.groups[2]).value_or(0)));
    });
}

std::string Expression::NumberText(float value) {
    const std::string general = base::FloatToString(value);
    const std::size_t exponentMark = general.find('E');
    if (exponentMark == std::string::npos) return general;

    // One digit before the point and six after it make seven. An exponent of -5 therefore needs 6
    // + 5 = 11 decimals, and one of 7 needs none.
    constexpr int kDigitsAfterFirst = 6;
    const int exponent = base::ParseInt(general.substr(exponentMark + 1)).value_or(0);
    return fmt::format("{:.{}f}", base::ParseDouble(general).value_or(0),
                       std::max(0, kDigitsAfterFirst - exponent));
}

}  // namespace Tavrin
