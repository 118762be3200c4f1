#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Moves the progress bar on its object in real time, and counts along on its child "ExpLabel", if it has one.
class ProgressFade : public engine::Behaviour {
public:
    void setNewValue(float from, float to, float time, int value);

    base::Delegate<void()> OnFinished;

protected:
    void OnUpdate() override;

private:
    void Show(float fraction, const std::string& text);

    std::optional<float> startTime_;
    float from_ = 0;
    float to_ = 0;
    float playTime_ = 0;
    int showValue_ = 0;
};

}  // namespace Tavrin
