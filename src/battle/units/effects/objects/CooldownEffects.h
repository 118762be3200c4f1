#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/effects/SkillEffectObject.h"

// The effect columns that change cooldowns.
namespace Tavrin {

class ComponentSkill;

// A cell of three words, such as "all|minus|2": who, "set", "plus" or "minus", and whole seconds. Who is
// "using" for the running skill, "all", or a skill's name.
struct CooldownChange {
    enum class Operation { None, Set, Plus, Minus };

    explicit CooldownChange(const std::string& cell);

    // Of the skills that have an entry, those that are meant.
    std::vector<std::string> Select(std::vector<std::string> entries, const ComponentSkill& skills) const;
    bool NamesOneSkill() const { return who != "using" && who != "all"; }
    // What "plus" or "minus" adds.
    float Shift() const;

    std::string who;
    Operation operation = Operation::None;
    float seconds = 0;
    bool wellFormed = false;
};

// "leftCDExpress": changes the time until skills are ready again, once at each start.
class SkillEffectChangeLeftCD : public SkillEffectObject {
public:
    explicit SkillEffectChangeLeftCD(SkillEffectBase& parent);
    void EffectStart() override;

private:
    CooldownChange change_;
};

// "baseCDExpress": changes base cooldowns. The end undoes "plus" and "minus", but not "set".
class SkillEffectChangeBaseCD : public SkillEffectObject {
public:
    explicit SkillEffectChangeBaseCD(SkillEffectBase& parent);
    void Initialize() override { shifted_.clear(); }
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    struct Shifted {
        std::string skillName;
        std::uint32_t serial = 0;
    };

    CooldownChange change_;
    std::vector<Shifted> shifted_;
};

}  // namespace Tavrin
