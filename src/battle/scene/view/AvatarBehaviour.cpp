#include "battle/scene/view/AvatarBehaviour.h"

#include "battle/ai/ComponentAI.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/skills/ComponentSkill.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/unit/AvatarInfo.h"

namespace Tavrin {

void AvatarBehaviour::Initialize(std::shared_ptr<AvatarInfo> info, const AvatarInstInfo& instInfo) {
    if (avatar_) return;
    // TODO: the tint, the sight indicator and the shadow.
    avatar_ = AvatarBase::AvatarFactory(&Node(), std::move(info), instInfo);
    if (avatar_) PostInit();
}

void AvatarBehaviour::PostInit() {
    // TODO: the boss aura, tactic heroes, the sort order, the fade-in, treasure skills and the lane check.
    AvatarBase& unit = *avatar_;
    unit.GetSkillComponent()->UsePassiveSkill();
    if (unit.Data()->lifeTime() > 0) unit.KillSelf(unit.Data()->lifeTime());
}

void AvatarBehaviour::CustomUpdate() {
    // TODO: the assists and the first step's scale check.
    if (avatar_) avatar_->CustomUpdate();
}

void AvatarBehaviour::OnDestroy() {
    // From here on the registry keeps the unit in memory for the rest of the frame.
    if (avatar_) avatar_->OnDestroy();
    avatar_ = nullptr;
    ClearAvatarObject();
}

void AvatarBehaviour::AddInitAvatarObj(engine::SceneObject* model) {
    // TODO: the model's renderers, its animation events and the switch between models.
    Node().SetPosition(model->Position());
    Node().SetRotation(model->Rotation());
    model->SetParent(&Node());
    model->SetLayerOfTree(Node().Layer());
    models_.emplace_back(model);
}

void AvatarBehaviour::ClearAvatarObject() {
    for (const auto& model : std::exchange(models_, {})) CacheManager::GetInstance().Despawn(model);
}

engine::Ref<engine::SceneObject> AvatarBehaviour::GetActiveAvatarObject() const {
    for (const auto& model : models_) {
        if (model && model->ActiveSelf()) return model;
    }
    return &Node();
}

void AvatarBehaviour::StartUseSkillTimer() {
    if (ending_ || !avatar_) return;
    // TODO: wait for the skeleton's "fire" event where the skill has one.
    const auto skill = SkillInfo::byName()[avatar_->GetSkillComponent()->GetUsingSkillName()];
    if (!skill) return;
    ending_ = true;
    StartRoutine(TimeSkill(skill->hitTime(), skill->endTime()));
}

engine::Routine AvatarBehaviour::TimeSkill(float hitTime, float endTime) {
    co_await engine::Seconds(hitTime);
    Hit();
    co_await engine::Seconds(endTime);
    End();
}

void AvatarBehaviour::Hit() {
    if (avatar_ && avatar_->IsAlive()) avatar_->GetSkillComponent()->CheckSkillHit();
}

void AvatarBehaviour::End() {
    ending_ = false;
    AvatarBase* unit = Avatar();
    if (!unit) return;
    unit->GetAIComponent()->OnAnimEnd();
    if (unit->GetActionComponent()->CheckAnimationQueEmpty()) unit->GetSkillComponent()->CheckSkillEnd();
}

}  // namespace Tavrin
