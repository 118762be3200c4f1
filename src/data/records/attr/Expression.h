#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tavrin {

// The arithmetic of table cells: XPath 1.0 number expressions, with "/" for division and "%" for the
// remainder. A word that is no number makes the result NaN. Text that is no expression is logged and gives 0.
class Expression {
public:
    // The value of the variable `first`_`second`, where `second` follows the word's last underscore.
    using Variable = std::function<float(std::string_view first, std::string_view second)>;

    // Empty text gives 0.
    static float Evaluate(std::string_view text);

    // The two halves of Evaluate, for a formula that is prepared once and evaluated often.
    static std::string Prepare(std::string_view text);
    static double EvaluatePrepared(std::string_view prepared);

    static std::string ReplaceVariables(std::string_view text, const Variable& valueOf);
    // Works out each power of two unsigned numbers, such as "1.5^2".
    static std::string ReplacePowers(std::string_view text);
    // A value as it is put into an expression: up to seven significant digits, never an exponent.
    static std::string NumberText(float value);
};

}  // namespace Tavrin
