/*
 * Tweens a unit along its lane by a given distance, cut off at the lane's limits. castSelf and
 * casterPosition choose the direction and must be set before StartHitBack. inHitBack_ stays set
 * after the tween completes, so StopHitBack is needed before another push.
 */
#include "battle/scene/view/HitBackBehaviour.h"

#include <algorithm>

#include "battle/ai/ComponentAI.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "core/GameManager.h"
#include "core/TweenPresetManager.h"

namespace Tavrin {

void HitBackBehaviour::StartHitBack(float x, float durTime) {
    AvatarBase* unit = AvatarBehaviour::GetAvatar(&Node());
    if (!unit || std::exchange(inHitBack_, true)) return;

    const SystemLevel& level = GameManager::LevelSys();
    const float start = level.getWayStartPoint(unit->wayId(), unit->IsMonster()).x;
    const float end = level.FixPosition(unit, level.getWayEndPoint(unit->wayId(), unit->IsMonster())).x;

    const engine::Vec3 from = Node().Position();
    // For a self-push, a negative x scale means facing left. Otherwise a unit left of the caster
    // goes left, and one at the same x goes right.
    const bool leftward = castSelf ? Node().WorldScale().x < 0 : from.x < casterPosition.x;
    targetPos_ = from;
    // With limits at 0 and 20, a unit at 1 pushed left by 3 would reach -2 and is held at 0. The
    // tween then covers -1 instead of -3.
    targetPos_.x = std::clamp(from.x + (leftward ? -x : x), std::min(start, end), std::max(start, end));
    tween_ = kit::Motion::MoveBy(Node(), targetPos_ - from, durTime)
                 .Eased(TweenPresetManager::instance().hitBack)
                 .OnComplete({this, &HitBackBehaviour::onComplete});
}

void HitBackBehaviour::onComplete() {
    // The tween moves by a difference, so anything else that shifted the unit meanwhile would
    // leave it off target. This puts it on the exact spot.
    Node().SetPosition(targetPos_);
    if (AvatarBase* unit = AvatarBehaviour::GetAvatar(&Node()))
        unit->GetAIComponent()->UserData().ClearBlockAvatar();
}

void HitBackBehaviour::StopHitBack() {
    inHitBack_ = false;
    tween_.Kill();
}

}  // namespace Tavrin
