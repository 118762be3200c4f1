#pragma once

#include <optional>
#include <vector>

#include "battle/ai/AIBase.h"
#include "battle/ai/AIWalker.h"

namespace Tavrin {

// Wanders around the place where it was entered, running and staying by turns. It never ends by itself.
class AIPatrol : public AIBase {
public:
    enum class AIPatrolState { None, Stay, Run };
    // The numbers of "PathType". With any other the unit has nowhere to go.
    enum class PathType { InCircle, RoundCircle, InRectangle, RoundRectangle };

    AIPatrol() : AIBase(eAIType::patrol) {}

    void PostInit() override;
    bool SetAIData() override;

    const std::vector<engine::Vec3>& PatrolPath() const { return patrolPath_; }
    AIPatrolState PatrolState() const { return patrolState_; }

private:
    struct Settings {
        int dirSign = 0;  // Forward above 0, backward below; 0 draws a direction.
        PathType patrolType{-1};
        float radius = 0, length = 0, width = 0;
        float stayMinSeconds = 0, stayMaxSeconds = 0;
        float patrolMinSeconds = 0, patrolMaxSeconds = 0;
    };

    void PostEnter() override;
    void UpdateRunState() override;

    void BuildPath();
    void ChangeToRun();
    void ChangeToStay();
    void MoveTo(engine::Vec3 target);
    std::optional<engine::Vec3> NextTarget();
    std::optional<engine::Vec3> NextWaypoint();

    Settings settings_;
    engine::Vec3 initPos_ = engine::kZero;
    std::vector<engine::Vec3> patrolPath_;
    size_t stepIdx_ = 0;
    float runForwardSign_ = 1;

    AIWalker walker_{*this};
    engine::Vec3 targetPos_ = engine::kZero;
    AIPatrolState patrolState_ = AIPatrolState::None;
    float timeCounter_ = 0;
};

}  // namespace Tavrin
