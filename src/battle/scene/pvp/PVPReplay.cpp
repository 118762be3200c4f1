/*
 * Feeds recorded steps back to the lock-step after a scene reload. Setting replayImmediately makes
 * OnUpdate start the reload; when that ends, PvPStart sees the flag still set and calls
 * StartReplay, which clears it and begins the timed pushes.
 */
#include "battle/scene/pvp/PVPReplay.h"

#include "base/FirstUse.h"
#include "battle/scene/pvp/SystemPvP.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace Tavrin {

engine::Ref<PVPReplay> PVPReplay::instance() {
    return base::FirstUse<engine::Ref<PVPReplay>>();
}

void PVPReplay::OnWake() {
    base::FirstUse<engine::Ref<PVPReplay>>() = this;
    Node().MakePersistent();
}

void PVPReplay::Reset() {
    StopAllRoutines();  // A replay's lock-step must not run beside the next match's.
    commandResult.clear();
    delTimer_ = 0;
    replayImmediately = replaying_ = false;
}

void PVPReplay::StartReplay() {
    replayImmediately = false;
    replaying_ = true;
    delTimer_ = 0;
    if (pvpSys_) StartRoutine(pvpSys_->LockStepUpdate());
}

void PVPReplay::OnUpdate() {
    if (replaying_ && (delTimer_ += engine::Time::SmoothDelta()) >= timeGap) {
        delTimer_ = 0;
        ReplayNextPush();
    }
    // The flag stays set until StartReplay, so loading_ is what keeps the reload from being
    // started again in the next frame.
    if (replayImmediately && !loading_) {
        loading_ = true;
        StopAllRoutines();
        reload_ = engine::Scene::Get().LoadAsync(engine::Scene::Get().LoadedName());
    }
    if (loading_ && !reload_.IsRunning()) {
        loading_ = false;
        if (pvpSys_) pvpSys_->PvPStart();
    }
}

void PVPReplay::ReplayNextPush() {
    if (replayToStepToPause <= 0 || commandResult.empty() || !pvpSys_) return;
    // A check that failed at step 7 sets the limit to 6, so step 7 stays at the front and is not
    // fed.
    if (commandResult.front()["step"].AsInt() > replayToStepToPause) return;
    pvpSys_->ParseCommand(commandResult.front());
    commandResult.pop_front();
}

}  // namespace Tavrin
