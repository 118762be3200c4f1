#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
}

namespace Tavrin {

class LevelInfo;

// Counts down the time until a level can be played again, beside the price of not waiting. Its template is
// "parts/CooldownPrice".
class CooldownPrice : public engine::Behaviour {
public:
    // Shows nothing for a level that is ready in the mode being browsed.
    void SetCost(const std::shared_ptr<LevelInfo>& level);

    void Describe(engine::Fields& fields) override;

private:
    void UpdateTimeLeft();

    engine::Ref<kit::Label> costLab_;
    engine::Ref<kit::Label> timeLeftLab_;
    int cost_ = 0;
    std::int64_t leftSeconds_ = 0;
};

}  // namespace Tavrin
