#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/attr/Expression.h"

namespace Tavrin {

// An amount in an effect's row, such as "caster_atk*1.5+skill_lv^2". The text is cut at its variables once;
// the result is kept for as long as their values stay the same, as they mostly do from hit to hit.
class EffectExpression {
public:
    EffectExpression() = default;
    explicit EffectExpression(std::string text);

    const std::string& Text() const { return text_; }
    // 0 for an empty text.
    float Evaluate(const Expression::Variable& valueOf) const;

private:
    struct Variable {
        std::string textBefore;
        std::string first;
        std::string second;
        mutable float value = 0;
    };

    std::string ExpressMatchAndReplace() const;

    std::string text_;
    std::vector<Variable> variables_;
    std::string tail_;
    mutable std::optional<float> result_;
};

}  // namespace Tavrin
