#pragma once

#include <string>
#include <string_view>

namespace Tavrin {

// Finds the operators of a formula.
class ScriptsAnalysisTool {
public:
    // Of "*" and "/", or of "+" and "-": the one whose first occurrence comes later. With neither in the text
    // the mark is "null" and the result false.
    static bool GetSeniorCalculateMark(std::string_view text, std::string& mark);
    static bool GetJuniorCalculateMark(std::string_view text, std::string& mark);

    static bool IsBracketsExist(std::string_view text);
    // Whether the text begins with an ASCII letter.
    static bool IsString(std::string_view text);
};

}  // namespace Tavrin
