/*
 * Cuts an amount's text at its variables, then fills the gaps with present values and computes the
 * result again only when one of them has changed.
 */
#include "battle/units/effects/EffectExpression.h"

namespace Tavrin {

EffectExpression::EffectExpression(std::string text) : text_(std::move(text)) {
    size_t cut = 0;
    // Only the places of the variables are wanted here, not the replaced text.
    Expression::ReplaceVariables(text_, [&](std::string_view first, std::string_view second) {
        const std::string word = std::string(first) + "_" + std::string(second);
        // Searching from `cut` lets a repeated variable match its next place: in "a_b+a_b" the
        // second search starts at 3 and finds 4, which leaves "+" as the text before it.
        const size_t start = text_.find(word, cut);
        variables_.push_back({text_.substr(cut, start - cut), std::string(first), std::string(second)});
        cut = start + word.size();
        return 0.0f;
    });
    tail_ = text_.substr(cut);
}

float EffectExpression::Evaluate(const Expression::Variable& valueOf) const {
    for (const Variable& variable : variables_) {
        const float value = valueOf(variable.first, variable.second);
        // The loop goes on after a change, because the new text needs every present value.
        if (value != variable.value) result_.reset();
        variable.value = value;
    }
    if (!result_) result_ = Expression::Evaluate(Expression::ReplacePowers(ExpressMatchAndReplace()));
    return *result_;
}

std::string EffectExpression::ExpressMatchAndReplace() const {
    std::string text;
    for (const Variable& variable : variables_)
        text += variable.textBefore + Expression::NumberText(variable.value);
    return text + tail_;
}

}  // namespace Tavrin
