/*
 * Times the steps of a summon and ties each servant to its master. The constructor puts a flag on
 * the effect's end waiter, and Update counts through the plan and lifts the flag after the last
 * step. SetUpServant works apart from that clock: given a unit and its step index, it sets
 * ownership, attributes, faction and position, then enforces the limit on servants. Both sides
 * share the plan and the owner.
 */
#include "battle/units/effects/objects/SEAssistSummon.h"

#include <algorithm>

#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "core/GameBehaviour.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

// Added and removed under this one name, so the waiter's entry matches.
constexpr const char* kWaiterFlag = "CreateAvatar";
constexpr int kFullCircleDegrees = 360;
constexpr std::string_view kOwnKeys[] = {"hit", "dodge", "hitB", "speed", "level", "criB", "criD", "mpMax"};

}  // namespace

SEAssistSummon::SEAssistSummon(SkillEffectBase& effect, Plan plan)
    : effect_(effect), plan_(std::move(plan)), ownerAvatar_(effect.GetOwnerAvatar()) {
    effect_.endEffectWaiter().Add(kWaiterFlag);
}

bool SEAssistSummon::isSummonAvatarInheritValueKey(std::string_view key) {
    return std::ranges::find(kOwnKeys, key) == std::end(kOwnKeys);
}

// The first call takes a step at once, since the delay starts at 0. With gaps 0.5 and 1, the
// second step follows once 0.5 seconds are used up. The call after it finishes the plan without
// waiting out the last gap, and an empty plan finishes on the first call.
void SEAssistSummon::Update() {
    if (!running_) return;
    if (nextStep_ >= plan_.steps.size()) {
        running_ = false;
        // Members are still used after this call, so the maker must keep the object alive beyond
        // its removal.
        effect_.RemoveAssist(this);
        effect_.endEffectWaiter().Remove(kWaiterFlag);
    } else if (delTime_ > 0) {
        delTime_ -= GameBehaviour::delt();
    } else {
        delTime_ = plan_.steps[nextStep_].gap;
        if (ownerAvatar_ && ownerAvatar_->Owner()) ++nextStep_;
    }
}

void SEAssistSummon::SetUpServant(AvatarBase& servant, int stepIndex) const {
    if (!AvatarBase::IsValid(ownerAvatar_.Get()) || !servant.Owner()) return;
    AvatarBase& master = *ownerAvatar_.Get();
    // An index outside the plan throws.
    const Step& step = plan_.steps.at(stepIndex);

    servant.IsSummonAvatar = true;
    servant.masterAvatar = Hold(&master);
    servant.cankillWhileMasterChangeSpirit = plan_.canKillWhileMasterAvatarSpiritChange;
    if (step.attrCoeff > 0) InheritAttributes(servant, step);
    if (step.followsFiveElement) {
        servant.GetAttrComponent()->ResetFiveElement(master.GetAttrComponent()->FiveElement(), true);
        servant.GetAttrComponent()->ListenTargetFiveElementChange();
    }
    if (step.inheritFaction) {
        const ComponentFaction& side = *master.GetFactionComponent();
        servant.GetFactionComponent()->ResetFaction(side.GetFriends(), side.GetEnemys(), side.IsNeutral(),
                                                    side.CurFaction());
    }
    Place(servant, stepIndex);

    const std::string& effectName = effect_.skillEffectName();
    master.AddSummonAvatarToDictList(effectName, &servant);
    // The count runs per effect name, so repeated casts share it. The new servant is already
    // included: with a limit of 3, the fourth pushes out the first.
    if (master.GetSumAvatarCountBySkillEffectName(effectName) > plan_.totalCount) {
        master.RemoveFirstSummonAvatarFromDictList(effectName, true);
    }
    // Sent last, so listeners find the servant bound and placed.
    Messenger::Broadcast(Messenger::eEvent::SummonAvatarAdd, &servant);
}

void SEAssistSummon::InheritAttributes(AvatarBase& servant, const Step& step) const {
    const AvatarAttr& master = ownerAvatar_->GetAttrComponent()->GetAttrTotal();
    const base::Json own = GameDataManager::GetInstance().GetNPCData(step.id);
    AvatarAttr& layer = *servant.GetAttrComponent()->GetLayer(eAttrType::summon);
    // In a spirit form, the master's life is its spirit points.
    const float life = master["spMax"] > 0 ? master["spMax"] : master["hpMax"];

    for (const auto& [key, value] : master.GetAttrDic()) {
        if (isSummonAvatarInheritValueKey(key)) {
            // Both life keys start from the maximum, not the master's present life: hpMax 1000 at
            // 0.5 gives 500 for each. With spMax 300 they become 150.
            layer.SetAttr(key, (key == "hp" || key == "hpMax" ? life : value) * step.attrCoeff);
        } else if (key != "level") {
            // The servant's own keys come unscaled from its NPC row; "level" is left untouched.
            layer.SetAttr(key, own[key].AsFloat());
        }
    }
    servant.GetAttrComponent()->OnSummon();
}

void SEAssistSummon::Place(AvatarBase& servant, int stepIndex) const {
    const engine::SceneObject& master = *ownerAvatar_->Owner();
    if (plan_.randomPos) {
        const float distance = engine::Random::Range(0.0f, plan_.radius);
        return servant.Owner()->SetPosition(Utility::CaculateAvatarAroundPos(master.Position(), distance));
    }
    const engine::Vec3 front = engine::Quat::AngleAxis(plan_.forwarddeg, engine::kUp) * master.Forward();
    // Four steps stand at 0, 90, 180 and 270 degrees. The step lookup in SetUpServant has already
    // thrown on an empty plan, so the divisor is not 0.
    const int degrees = kFullCircleDegrees / static_cast<int>(plan_.steps.size()) * stepIndex;
    servant.Owner()->SetPosition(Utility::CaculateAvatarAroundPos(master.Position(), master.Rotation(), front,
                                                                  static_cast<float>(degrees), plan_.radius));
}

}  // namespace Tavrin
