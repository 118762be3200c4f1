/*
 * Creates a unit's components by type and holds what they share: the link to their unit and the
 * switch for frame updates. A component from ComponentFactory is not usable until Initialize has
 * stored its unit, since IsDead and the derived classes reach everything through that pointer.
 */
#include "battle/units/components/ComponentBase.h"

#include "battle/ai/ComponentAI.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentController.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentInventory.h"
#include "battle/units/components/ComponentRune.h"
#include "battle/units/components/ComponentSpirit.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"

namespace Tavrin {

std::unique_ptr<ComponentBase> ComponentBase::ComponentFactory(eComponentType type) {
    switch (type) {
        case eComponentType::Inventory: return std::make_unique<ComponentInventory>();
        case eComponentType::Attribute: return std::make_unique<ComponentAttribute>();
        case eComponentType::AI: return std::make_unique<ComponentAI>();
        case eComponentType::Event: return std::make_unique<ComponentEvent>();
        case eComponentType::State: return std::make_unique<ComponentState>();
        case eComponentType::Skill: return std::make_unique<ComponentSkill>();
        case eComponentType::Faction: return std::make_unique<ComponentFaction>();
        case eComponentType::Action: return std::make_unique<ComponentAction>();
        case eComponentType::Spirit: return std::make_unique<ComponentSpirit>();
        case eComponentType::Achieve: return std::make_unique<ComponentAchieve>();
        case eComponentType::Rune: return std::make_unique<ComponentRune>();
        case eComponentType::Controller: return std::make_unique<ComponentController>();
        // An unknown type is logged and gives null, so the result has to be checked before use.
        default: DebugManager::LogError(base::EnumName(type) + " is not defined."); return nullptr;
    }
}

// Overrides call this first, because GetAvatar returns null until it has run.
bool ComponentBase::Initialize(AvatarBase* unit) {
    avatar_ = unit;
    return true;
}

void ComponentBase::SetNeedTick(bool tick) {
    // Asking for the current state again must not reach the manager, which is told of real changes
    // alone.
    if (tick == bNeedTick) return;
    bNeedTick = tick;
    // The flag is already updated when the manager looks at the component. Before Initialize there
    // is no unit to ask, so just the flag changes.
    if (avatar_) avatar_->GetComponentMgr()->RetickComponent(*this);
}

bool ComponentBase::IsDead() const {
    return avatar_->IsDead();
}

}  // namespace Tavrin
