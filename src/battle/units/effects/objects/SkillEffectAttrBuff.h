#pragma once

#include <string>
#include <vector>

#include "battle/units/effects/EffectExpression.h"
#include "battle/units/effects/SkillEffectObject.h"

namespace Tavrin {

// "buffAttr" and "attribute": adds to the owner's buff layers, one attribute a line. "atk|a_10" adds 10 and
// "atk|p_0.5" half as much again. Repeats add up. The end takes back all that "buffAttr" gave; what
// "attribute" gave stays. In a row with both, each applies the "buffAttr" text.
class SkillEffectAttrBuff : public SkillEffectObject {
public:
    explicit SkillEffectAttrBuff(SkillEffectBase& parent);

    void Initialize() override;
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    struct Buff {
        std::string key;
        bool percentage = false;
        EffectExpression amount;
        // What this use has added so far.
        float added = 0;
    };

    void SetData(const std::string& cell);
    void AddToLayer(const Buff& buff, float amount) const;
    bool Changes(std::string_view key) const;

    std::vector<Buff> buffs_;
    bool forever_ = false;
};

}  // namespace Tavrin
