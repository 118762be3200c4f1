// The behaviours that do one small thing.
#pragma once

#include "battle/ai/AIBase.h"

namespace Tavrin {

// Stands idle until a better behaviour takes over.
class AIIdle : public AIBase {
public:
    AIIdle() : AIBase(eAIType::idle) {}

private:
    void SetDefaultActions() override;
};

// Keeps within "followDistance" of the unit's master.
class AIFollow : public AIBase {
public:
    AIFollow() : AIBase(eAIType::follow) {}

    bool SetAIData() override;

private:
    void SetDefaultActions() override;
};

// Sends the unit to a fixed point. The walk goes on after the behaviour has left.
class AIMove : public AIBase {
public:
    AIMove() : AIBase(eAIType::move) {}

    bool Leave(bool bPassive) override;

    engine::Vec3 Dest = engine::kZero;
    // Puts the unit there at once.
    bool IsForceTo = false;
    float NearDist = 100;

private:
    void PostEnter() override;
    bool HasArrived() const;
};

// Enters the spirit form that suits the nearest enemy, and leaves.
class AIChangeSpirit : public AIBase {
public:
    AIChangeSpirit() : AIBase(eAIType::changeSpirit) {}

private:
    void PostEnter() override;
};

// Draws another element for the unit, and leaves. In a lane battle a monster's whole side changes with it.
class AIChangeFiveElement : public AIBase {
public:
    AIChangeFiveElement() : AIBase(eAIType::changeFiveElement) {}

private:
    void PostEnter() override;
};

}  // namespace Tavrin
