/*
 * Runs tweens started from code. Each factory wraps its effect in a setter that takes eased
 * progress, and Start puts it in a Run on the one Player's list. The Player owns the runs and
 * advances them every update, while a Motion holds only a weak pointer, so calls on a handle whose
 * run has gone do nothing. Ending a run just sets a flag; the Player removes it at the end of its
 * next pass.
 */
#include "kit/tween/Motion.h"

#include <cmath>

#include "base/FirstUse.h"
#include "engine/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace kit {

using engine::SceneObject;
using engine::Vec3;

struct Motion::Run {
    // The reference to the node turns false once the object is destroyed, which ends the run
    // without its callback.
    bool IsActive() const { return !ended && node; }

    void Advance(float delta) {
        elapsed += delta;
        // The elapsed time includes the delay: with a delay of 0.5 and 2 seconds, an elapsed 1.5
        // is progress 0.5. Testing for the end first also keeps a duration of zero from reaching
        // the division below.
        if (elapsed >= delay + seconds) {
            Complete();
        } else if (elapsed >= delay) {
            apply(curve.Evaluate((elapsed - delay) / seconds));
        }
    }

    void Complete() {
        // Set before the calls below, so that a callback which asks or completes this motion again
        // finds it ended.
        ended = true;
        // The curve decides where the motion ends: a punch finishes at 0, not 1.
        apply(curve.Evaluate(1));
        onComplete();
    }

    engine::Ref<SceneObject> node;
    float seconds = 0;
    Setter apply;  // Takes the eased progress.
    Curve curve;
    float delay = 0;
    base::Delegate<void()> onComplete;
    float elapsed = 0;
    bool ended = false;
};

// Owns and advances every motion, on an object that survives scene loads.
class Motion::Player : public engine::Behaviour {
public:
    static Player& Get() {
        auto& player = base::FirstUse<engine::Ref<Player>>();
        // Makes the player on first use, and again if its object has been destroyed.
        if (!player) {
            player = SceneObject::Create("Motions")->AddComponent<Player>();
            player->Node().MakePersistent();
        }
        return *player;
    }

    std::vector<std::shared_ptr<Run>> runs;

private:
    void OnUpdate() override {
        // Goes through a copy, because a callback may start a motion and so grow the list. Such a
        // motion first advances in the next update. The copy also keeps each run alive during its
        // own callback.
        for (const std::shared_ptr<Run>& run : std::vector(runs)) {
            // Checked just before each step, since an earlier callback in this pass may have
            // killed this run. A step that fails ends its own run only.
            if (run->IsActive() && !engine::Guard([&] { run->Advance(engine::Time::Delta()); }))
                run->ended = true;
        }
        std::erase_if(runs, [](const std::shared_ptr<Run>& run) { return !run->IsActive(); });
    }
};

namespace {

// The turning points of a shake, from rest to rest.
std::vector<Vec3> ShakeSwings(int count, Vec3 strength, float randomness) {
    // Gives count + 1 points, with rest at both ends. For a count of 4, the three swings between
    // have 1, 0.75 and 0.5 of the strength.
    std::vector<Vec3> swings{engine::kZero};
    float heading = engine::Random::Range(0.f, 360.f);
    for (int i = 0; i + 1 < count; ++i) {
        const float angle = heading * engine::kDegToRad;
        const Vec3 direction(std::cos(angle), std::sin(angle), i % 2 == 0 ? 1 : -1);
        swings.push_back(direction * strength * (1 - static_cast<float>(i) / count));
        heading += 180 + engine::Random::Range(-randomness, randomness);
    }
    swings.push_back(engine::kZero);
    return swings;
}

}  // namespace

Motion Motion::Start(SceneObject& node, float seconds, Setter apply) {
    const auto run = std::make_shared<Run>(Run{.node = &node, .seconds = seconds, .apply = std::move(apply)});
    Player::Get().runs.push_back(run);
    return Motion(run);
}

Motion Motion::Value(SceneObject& node, float from, float to, float seconds, Setter set) {
    // std::lerp also goes beyond its ends, so a curve may overshoot.
    return Start(node, seconds, [=](float progress) { set(std::lerp(from, to, progress)); });
}

Motion Motion::MoveTo(SceneObject& node, Vec3 position, float seconds) {
    return Start(node, seconds, [&node, position, start = std::optional<Vec3>()](float progress) mutable {
        // Read at the first step, which comes after the delay, and kept for the later ones.
        if (!start) start = node.Position();
        node.SetPosition(*start * (1 - progress) + position * progress);
    });
}

Motion Motion::MoveBy(SceneObject& node, Vec3 offset, float seconds) {
    return JumpBy(node, offset, 0, 1, seconds);
}

// It adds each step to the position rather than setting it, so that other movement at the same time is kept.
Motion Motion::JumpBy(SceneObject& node, Vec3 offset, float height, int jumps, float seconds) {
    return Start(node, seconds, [=, &node, done = engine::kZero](float progress) mutable {
        // The fraction of the present jump. With two jumps, progress 0.25 gives 0.5, the top of
        // the first, where 4 * hop * (1 - hop) is 1. Progress is clamped here only, so an
        // overshooting curve still carries the offset too far.
        const float hop = engine::Repeat(engine::Clamp01(progress) * jumps, 1);
        const Vec3 due = offset * progress + engine::kUp * (4 * height * hop * (1 - hop));
        // `done` is what has been added so far. For an offset of 10 without height, progress 0.2
        // and then 0.5 add 2 and then 3.
        node.SetLocalPosition(node.LocalPosition() + due - std::exchange(done, due));
    });
}

Motion Motion::ShakeRotation(SceneObject& node, float seconds, Vec3 strength, int vibrato, float randomness) {
    const int count = std::max(2, static_cast<int>(vibrato * seconds));
    const std::vector<Vec3> swings = ShakeSwings(count, strength, randomness);
    // The resting rotation is taken when the shake is started, not after its delay as in MoveTo.
    return Start(node, seconds, [=, &node, rest = node.LocalRotation()](float progress) {
        const float along = engine::Clamp01(progress) * count;
        // At progress 1 `along` equals the count; the cap keeps the next index in range, and the
        // blend of 1 lands on the final rest.
        const int swing = std::min(static_cast<int>(along), count - 1);
        const Vec3 angles = engine::Lerp(swings[swing], swings[swing + 1], along - swing);
        node.SetLocalRotation(rest * engine::Quat::Euler(angles));
    });
}

void Motion::KillAll(const SceneObject& node) {
    // Looks for a player without making one, as there is nothing to kill when none exists.
    const auto* player = base::ExistingInstance<engine::Ref<Player>>();
    if (!player || !*player) return;
    for (const std::shared_ptr<Run>& run : (*player)->runs) {
        // The list itself is left alone, so this may be called from a callback during the player's
        // pass.
        if (run->node == &node) run->ended = true;
    }
}

Motion& Motion::Eased(Curve curve) {
    if (const auto run = run_.lock()) run->curve = std::move(curve);
    return *this;
}

Motion& Motion::Delayed(float seconds) {
    if (const auto run = run_.lock()) run->delay = seconds;
    return *this;
}

Motion& Motion::OnComplete(base::Delegate<void()> callback) {
    if (const auto run = run_.lock()) run->onComplete = std::move(callback);
    return *this;
}

bool Motion::IsActive() const {
    const auto run = run_.lock();
    return run && run->IsActive();
}

void Motion::Kill() {
    if (const auto run = run_.lock()) run->ended = true;
}

void Motion::Complete() {
    // The locked pointer lasts until the call returns, so the run outlives its callback.
    if (IsActive()) run_.lock()->Complete();
}

}  // namespace kit
