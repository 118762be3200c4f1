#include "battle/ai/ComponentAI.h"

#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/components/MovementAgent.h"

namespace Tavrin {

bool ComponentAI::Initialize(AvatarBase* unit) {
    // TODO: load the behaviours and subscribe.
    bNeedTick = true;
    return ComponentBase::Initialize(unit);
}

void ComponentAI::Update() {
    GetAvatar()->Agent()->DoMove();
    // TODO: evaluate the behaviours on every fourth frame.
}

void ComponentAI::OnDestroy() {
    // TODO: destroy the behaviours and unsubscribe.
    userData_.Clear();
    // Two units that hate each other would keep each other in memory.
    userData_.hatredEnemy = nullptr;
}

void ComponentAI::OnDead() {
    // TODO: leave and drop the behaviours.
    userData_.Clear();
}

void ComponentAI::OnRelive() {
    GetAvatar()->GetStateComponent()->ChangeToAvatarToRelive();
    // TODO: load the unit's own behaviours again.
    GetAvatar()->GetAttrComponent()->ResetHPMPSP(true, true, true);
}

}  // namespace Tavrin
