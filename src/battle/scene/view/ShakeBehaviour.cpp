/*
 * Starts a one-second shake of its node's rotation, with a strength of 30 degrees about x and y
 * and none about z, eased by a shared preset.
 */
#include "battle/scene/view/ShakeBehaviour.h"

#include "core/TweenPresetManager.h"
#include "kit/tween/Motion.h"

namespace Tavrin {
namespace {

constexpr float kSeconds = 1;
constexpr engine::Vec3 kStrengthDegrees{30, 30, 0};
constexpr int kVibrato = 2;
constexpr float kRandomnessDegrees = 90;

}  // namespace

void ShakeBehaviour::StartShake() {
    kit::Motion::ShakeRotation(Node(), kSeconds, kStrengthDegrees, kVibrato, kRandomnessDegrees)
        .Eased(TweenPresetManager::instance().Shake);
}

}  // namespace Tavrin
