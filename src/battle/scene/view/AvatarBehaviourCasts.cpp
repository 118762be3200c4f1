// How a unit's view times the hit and the end of a cast.

#include "battle/ai/ComponentAI.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/skills/ComponentSkill.h"
#include "battle/units/skills/Skill.h"
#include "core/DebugManager.h"
#include "data/records/skill/SkillInfo.h"
#include "engine/Log.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {

void AvatarBehaviour::StartUseSkillTimer() {
    if (!pAvatar_) return;
    // What is left of the last cast's timer must not hit or end this one.
    if (castTimer_ && castTimer_->castEnded) AbandonCastTimer();
    if (ending_) return;

    const std::shared_ptr<Skill> skill = pAvatar_->GetSkillComponent()->GetUsingSkill();
    if (!skill || !skill->data()) return DebugManager::LogError("no using skill.");
    ending_ = true;
    const auto timer = castTimer_ = std::make_shared<CastTimer>();
    timer->routine = StartRoutine(CheckSkillState(skill, timer));
}

void AvatarBehaviour::OnCastEnded() {
    if (!castTimer_) return;
    castTimer_->castEnded = true;
    // The animation has been cut short, so its "fire" would never come. Its end is still told, once the
    // skill has finished ending.
    if (castTimer_->waitsForFire) {
        AbandonCastTimer();
        Invoke(&AvatarBehaviour::ReportCutShortCast, 0);
    }
}

void AvatarBehaviour::ReportCutShortCast() {
    // A cast begun since reports its own end.
    if (castTimer_ || ending_) return;
    if (const AvatarPtr unit = pAvatar_; unit && unit->IsAlive()) unit->GetAIComponent()->OnAnimEnd();
}

void AvatarBehaviour::AbandonCastTimer() {
    const std::shared_ptr<CastTimer> timer = std::exchange(castTimer_, nullptr);
    timer->routine.Stop();
    ending_ = false;
    // A speed that an effect has set since, such as a freeze's, stays.
    if (skeletonAnim_ && skeletonAnim_->timeScale == timer->fittedTimeScale) {
        skeletonAnim_->timeScale = timer->rememberedTimeScale;
    }
}

engine::Routine AvatarBehaviour::CheckSkillState(std::shared_ptr<Skill> skill,
                                                 std::shared_ptr<CastTimer> timer) {
    const std::shared_ptr<SkillInfo> row = skill->data();
    if (pAvatar_->IsBuilding() || !skeletonAnim_ || !skill->HasFireEvent()) {
        co_await engine::Seconds(row->hitTime());
    } else {
        FitAnimationTo(pAvatar_->GetSkillComponent()->GetSetSkillCD(row->name()), *timer);
        timer->waitsForFire = true;
        co_await skeletonAnim_->WaitForEvent("fire");
        timer->waitsForFire = false;
    }

    if (!timer->castEnded) Hit();
    // The hit may have destroyed the unit, or started another cast with a timer of its own.
    if (!pAvatar_ || timer != castTimer_) co_return;
    if (!timer->castEnded) co_await engine::Seconds(row->endTime());

    if (skeletonAnim_) skeletonAnim_->timeScale = timer->rememberedTimeScale;
    castTimer_ = nullptr;
    End();
}

// Speeds up an animation that would outlast the skill's cool-down.
void AvatarBehaviour::FitAnimationTo(float coolDown, CastTimer& timer) {
    kit::SkeletonAnimation& skeleton = *skeletonAnim_;
    timer.rememberedTimeScale = skeleton.timeScale;
    if (coolDown > 0 && skeleton.CurrentDuration() > coolDown) {
        skeleton.timeScale *= skeleton.CurrentDuration() / coolDown;
    }
    timer.fittedTimeScale = skeleton.timeScale;
}

void AvatarBehaviour::Hit() {
    const AvatarPtr unit = pAvatar_;
    if (unit && unit->IsAlive()) unit->GetSkillComponent()->CheckSkillHit();
}

void AvatarBehaviour::End() {
    ending_ = false;
    if (const AvatarPtr unit = pAvatar_) {
        unit->GetAIComponent()->OnAnimEnd();
        if (unit->GetActionComponent()->CheckAnimationQueEmpty())
            return unit->GetSkillComponent()->CheckSkillEnd();
    }
    engine::Log::Error("nonono");
}

}  // namespace Tavrin
