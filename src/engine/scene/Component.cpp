/*
 * Keeps a component's callbacks in step with its flags and its object's activity. RefreshRunning
 * derives running_ from them and calls back only on a change; destruction sets dying_ first and
 * goes through the same path, so OnDisable precedes OnDestroy, and then ownership moves to the
 * scene's dead_ list.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "engine/scene/Scene.h"

namespace engine {

std::string Component::ClassName() const {
    return ShortTypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::WakeIfDue() {
    if (awake_ || dying_ || !node_->ActiveInHierarchy()) return;
    awake_ = true;
    Guard([this] { OnWake(); });
}

void Component::RefreshRunning() {
    const bool due = awake_ && enabled_ && !dying_ && node_->ActiveInHierarchy();
    if (due == running_) return;
    // Stored before the callbacks, so that a SetEnabled from within OnEnable compares with the new
    // state.
    running_ = due;
    running_ ? JoinFrameLoop() : LeaveFrameLoop();
    Guard([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::RunLastCallbacks() {
    dying_ = true;
    RefreshRunning();
    if (awake_) Guard([this] { OnDestroy(); });
    OnNodeDeactivated();
}

void Component::DestroyNow() {
    RunLastCallbacks();
    Bury();
}

void Component::Bury() {
    if (IsDestroyed()) return;
    Expire();
    auto& siblings = node_->components_;
    const auto own =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // The memory stays until Scene::FreeTheDead, as this very method still runs on it.
    Scene::Get().dead_.push_back(std::unique_ptr<Component>(std::move(*own)));
    siblings.erase(own);
    ++Scene::Get().hierarchyVersion_;
}

}  // namespace engine
