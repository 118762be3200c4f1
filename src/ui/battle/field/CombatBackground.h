#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

class GlobalEffectInfo;
class LevelInfo;

// What lies under the units: the level's map, the lane guides of a selected card and a tactic's lane warning.
class CombatBackground : public engine::Behaviour {
public:
    static engine::Ref<CombatBackground> Inst();
    // Has the level's map rasterised while the level is being chosen, so that its battle opens at once.
    static void ForeseeMap(const LevelInfo& level);

    void ShowWay(bool show);
    // Warns of one lane, or of none for -1.
    void SetWarningTip(int lane);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    using Object = engine::Ref<engine::SceneObject>;
    // Lane 3 comes first, as on the screen.
    template <class T>
    using PerLane = std::array<T, 3>;

    void OnLevelStart(const std::shared_ptr<LevelInfo>& level);
    void LoadMap(const LevelInfo& level);
    void OnWayEndabled(int lane, bool enabled);
    void OnGlobalEffectAdd(const std::shared_ptr<GlobalEffectInfo>& effect);

    PerLane<Object> wayTips_;
    PerLane<Object> warningTips_;
    PerLane<Object> buffs_;
    std::vector<Object> lines_;
    Object scene_;
    PerLane<bool> wayEnabled_{true, true, true};
};

}  // namespace Tavrin
