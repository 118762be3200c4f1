/*
 * Works on plain text without parsing it: both mark searches share FindLaterMark, which compares
 * first occurrences only.
 */
#include "core/util/ScriptsAnalysisTool.h"

#include "base/Regex.h"
#include "base/Text.h"

namespace Tavrin {
namespace {

bool FindLaterMark(std::string_view text, char a, char b, std::string& mark) {
    // Counted from 1, so that a missing mark comes before all.
    const std::size_t placeOfA = text.find(a) + 1;
    const std::size_t placeOfB = text.find(b) + 1;
    // Equal places mean that both marks are missing. In "2*3/4" the places are 2 and 4, so the
    // mark is "/".
    const bool found = placeOfA != placeOfB;
    mark = found ? std::string(1, placeOfA > placeOfB ? a : b) : "null";
    return found;
}

}  // namespace

bool ScriptsAnalysisTool::GetSeniorCalculateMark(std::string_view text, std::string& mark) {
    return FindLaterMark(text, '*', '/', mark);
}
bool ScriptsAnalysisTool::GetJuniorCalculateMark(std::string_view text, std::string& mark) {
    return FindLaterMark(text, '+', '-', mark);
}
// Neither order nor pairing is checked, so ")(" counts too.
bool ScriptsAnalysisTool::IsBracketsExist(std::string_view text) {
    return base::Contains(text, "(") && base::Contains(text, ")");
}

bool ScriptsAnalysisTool::IsString(std::string_view text) {
    static const base::Regex kLeadingLetter("^[a-zA-Z]");
    return kLeadingLetter.IsMatch(text);
}

}  // namespace Tavrin
