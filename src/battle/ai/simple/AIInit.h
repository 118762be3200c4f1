#pragma once

#include <string>

#include "battle/ai/AIBase.h"

namespace Tavrin {

// Plays the unit's "enterAnimation", during which it makes no contacts. With "keepAnim" it stays so until
// another behaviour's conditions hold.
class AIInit : public AIBase {
public:
    AIInit() : AIBase(eAIType::init) {}

    bool Leave(bool bPassive) override;

private:
    void PostEnter() override;
    void UpdateRunState() override;
    void OnAnimEndRunning() override;

    std::string enterAnimName_;
    bool keepAnim_ = false;
    bool playedEnterAnim_ = false;
    // What the leave puts back.
    int initPriority_ = 0;
    bool enableCollider_ = false;
};

}  // namespace Tavrin
