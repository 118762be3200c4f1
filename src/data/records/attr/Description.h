#pragma once

#include <functional>
#include <string>

namespace Tavrin {

// The descriptions of skills and tactics hold their numbers as "{expression}" or "{expression,digits }". The
// last character before the brace never counts as a digit, so "{x,1}" has the default of two decimals.
class Description {
public:
    // Turns a placeholder's expression into one of plain numbers.
    using Substitute = std::function<std::string(const std::string& expression)>;

    // Replaces each placeholder by its value, or by "*" when `substitute` is empty. A malformed placeholder
    // is logged and ends the work.
    static std::string Fill(std::string text, const Substitute& substitute);
    // Drops the zeros that end a fraction, and then a final point.
    static std::string RemoveTrailingZeros(std::string number);
};

}  // namespace Tavrin
