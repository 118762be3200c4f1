#include "core/TimerMgr.h"

#include "base/FirstUse.h"
#include "engine/time/Time.h"

namespace Tavrin {

TimerMgr& TimerMgr::Inst() {
    auto& instance = base::FirstUse<engine::Ref<TimerMgr>>();
    if (!instance) instance = engine::SceneObject::Create("TimerMgr")->AddComponent<TimerMgr>();
    return *instance;
}

void TimerMgr::addTimer(Callback<> call, float time, bool realTime, bool loop, float interval) {
    timers_.addTimer({std::move(call), time, loop, interval, realTime});
}

void TimerMgr::OnUpdate() {
    timers_.Advance(engine::Time::Delta(), engine::Time::UnscaledDelta());
}

}  // namespace Tavrin
