/*
 * Moves a unit by one jump of random length away from casterPosition, which has to be set before
 * StartBounce. The lane's two ends limit the jump, and inBounce_ blocks further starts until
 * StopBounce, even when the tween has already finished.
 */
#include "battle/scene/view/BounceBehaviour.h"

#include <algorithm>

#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "core/GameManager.h"
#include "core/TweenPresetManager.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

constexpr float kShortestHop = 0.1f;
constexpr float kLongestHop = 0.5f;

}  // namespace

void BounceBehaviour::StartBounce(float y, float durTime) {
    const AvatarBase* unit = AvatarBehaviour::GetAvatar(&Node());
    // The flag is set only once a unit is found, so a failed start does not block the next.
    if (!unit || std::exchange(inBounce_, true)) return;

    const SystemLevel& level = GameManager::LevelSys();
    const float start = level.getWayStartPoint(unit->wayId(), unit->IsMonster()).x;
    const float end = level.getWayEndPoint(unit->wayId(), unit->IsMonster()).x;

    const float hop = engine::Random::Range(kShortestHop, kLongestHop);
    const float x = Node().Position().x;
    // A caster to the right sends the unit left, otherwise it goes right. With lane ends at 0 and
    // 20, a unit at 0.3 and a hop of 0.5 to the left, the larger of -0.3 and -0.5 is taken, and
    // the unit lands on 0.
    const float dx = casterPosition.x > x ? std::max(std::min(start, end) - x, -hop)
                                          : std::min(std::max(start, end) - x, hop);
    tween_ =
        kit::Motion::JumpBy(Node(), {dx, 0, 0}, y, 1, durTime).Eased(TweenPresetManager::instance().Bounce);
}

void BounceBehaviour::StopBounce() {
    inBounce_ = false;
    tween_.Complete();
}

}  // namespace Tavrin
