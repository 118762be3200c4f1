#pragma once

#include <string>

#include "battle/ai/AIBase.h"
#include "battle/ai/AIUserData.h"
#include "battle/units/components/ComponentBase.h"

namespace Tavrin {

// Makes a unit act on its own.
class ComponentAI : public ComponentBase {
public:
    bool Initialize(AvatarBase* unit) override;
    void Update() override;
    void OnPostInit() override {}  // TODO: post-initialise the behaviours and enter the first.
    void OnDestroy() override;

    AIUserData& UserData() { return userData_; }
    // Null when the unit has no behaviour of that type. Logs nothing: skill states ask any unit.
    AIBase* FindAI(AIBase::eAIType type) const { return nullptr; }  // TODO: search the behaviours.

    void OnDead();
    void OnRelive();
    void OnAnimEnd() {}                           // TODO: tell the active behaviour.
    void UpdateActiveAISkillData() {}             // TODO: have the active behaviour read its skills again.
    void PauseAI(bool pause) {}                   // TODO: pause or resume the active behaviour.
    void SetTempAI(const std::string& tempAI) {}  // TODO: replace the behaviours by those named.
    void UnsetTempAI() {}                         // TODO: load the unit's own behaviours.

private:
    AIUserData userData_;
};

}  // namespace Tavrin
