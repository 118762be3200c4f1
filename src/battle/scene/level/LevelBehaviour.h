#pragma once

#include <vector>

#include "battle/scene/level/LevelEnums.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

class DamageWarning;

// Stands in the scene of an online level: starts the level once everything has loaded, keeps its warning
// areas, and clears the field when the scene goes. Offline levels have none.
class LevelBehaviour : public engine::Behaviour {
public:
    static engine::Ref<LevelBehaviour> Instance();

    // Only the first call acts.
    void LevelStart();

    void RefreshWarningArea(DamageWarning* area);
    void RemoveWarningArea(DamageWarning* area);
    bool IsAvatarInWarningsArea(engine::Vec3 position) const;

    void Describe(engine::Fields& fields) override;

    eLevelType LevelType = eLevelType::Invalid;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void onLoadDataFinish();
    engine::Routine CheckStart();

    bool bStart_ = false;
    std::vector<engine::Ref<DamageWarning>> levelWarningArea_;
};

}  // namespace Tavrin
