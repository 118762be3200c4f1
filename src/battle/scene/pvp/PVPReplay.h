#pragma once

#include <deque>

#include "base/Json.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

class SystemPvP;

// A debugging aid: records the steps of a PvP match and, once the peers have drifted apart, feeds them to the
// lock-step again in a reloaded scene.
class PVPReplay : public engine::Behaviour {
public:
    static constexpr float timeGap = 0.05f;  // Seconds between two replayed steps.

    static engine::Ref<PVPReplay> instance();

    void Set(SystemPvP* pvpSys) { pvpSys_ = pvpSys; }
    void Reset();
    void StartReplay();

    // Set it to reload the scene and replay.
    bool replayImmediately = false;
    int replayToStepToPause = -1;
    std::deque<base::Json> commandResult;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void ReplayNextPush();

    SystemPvP* pvpSys_ = nullptr;
    engine::RoutineHandle reload_;
    float delTimer_ = 0;
    bool loading_ = false;
    bool replaying_ = false;
};

}  // namespace Tavrin
