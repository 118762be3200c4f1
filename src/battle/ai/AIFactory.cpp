// AIBase: which class each type of behaviour is.
#include "battle/ai/AIBase.h"
#include "battle/ai/combat/AICombat.h"
#include "battle/ai/combat/AIFoolCombat.h"
#include "battle/ai/combat/AIHeroCombatAndMove.h"
#include "battle/ai/combat/AITavrinCombat.h"
#include "battle/ai/combat/AITotem.h"
#include "battle/ai/pve/AIPVECombat.h"
#include "battle/ai/simple/AIInit.h"
#include "battle/ai/simple/AIPatrol.h"
#include "battle/ai/simple/LaneBehaviours.h"
#include "battle/ai/simple/SimpleBehaviours.h"
#include "core/DebugManager.h"

namespace Tavrin {
namespace {

// A behaviour is built without arguments here and receives its unit and row afterwards, in
// AIFactory.
std::unique_ptr<AIBase> MakeBehaviour(AIBase::eAIType type) {
    using enum AIBase::eAIType;
    switch (type) {
        case idle: return std::make_unique<AIIdle>();
        case tavrinCombat: return std::make_unique<AITavrinCombat>();
        case changeSpirit: return std::make_unique<AIChangeSpirit>();
        case move: return std::make_unique<AIMove>();
        case follow: return std::make_unique<AIFollow>();
        case goal: return std::make_unique<AIGoal>();
        case retreat: return std::make_unique<AIRetreat>();
        case changeFiveElement: return std::make_unique<AIChangeFiveElement>();
        case init: return std::make_unique<AIInit>();
        case patrol: return std::make_unique<AIPatrol>();
        case totem: return std::make_unique<AITotem>();
        case combat: return std::make_unique<AICombat>();
        case cautiousCombat: return std::make_unique<AICautiousCombat>();
        case sneerCombat: return std::make_unique<AISneerCombat>();
        case foolCombat: return std::make_unique<AIFoolCombat>();
        case heroCombatAndMove: return std::make_unique<AIHeroCombatAndMove>();
        case pveCombat: return std::make_unique<AIPVECombat>();
        // Reached by start and end, which only bound the list, and by any value outside it. A new
        // type without a case of its own also ends up here, and AIFactory then logs it.
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<AIBase> AIBase::AIFactory(eAIType type, AvatarBase* avatar, std::shared_ptr<AIInfo> info) {
    std::unique_ptr<AIBase> ai = MakeBehaviour(type);
    if (ai) {
        // Initialize calls the virtual SetDefaultActions, which would not reach the derived class
        // from within AIBase's constructor; hence the separate step. If the unit or the row is
        // null, the caller still gets the object, but it has no actions and no owner. PostInit is
        // not called here.
        ai->Initialize(avatar, std::move(info));
    } else {
        DebugManager::LogError(base::EnumName(type) + " is not defined.");
    }
    return ai;
}

}  // namespace Tavrin
