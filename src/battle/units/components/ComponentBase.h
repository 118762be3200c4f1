#pragma once

#include <memory>

#include "base/Lifetime.h"
#include "battle/units/BattleEnums.h"

namespace Tavrin {

class AvatarBase;

// One concern of a battle unit. The unit owns its components, so they are readable for as long as it is.
class ComponentBase : public base::Tracked {
public:
    using eComponentType = Tavrin::eComponentType;

    // A new, uninitialised component; null for a type that names none.
    static std::unique_ptr<ComponentBase> ComponentFactory(eComponentType type);

    ComponentBase() = default;
    ComponentBase(const ComponentBase&) = delete;
    ComponentBase& operator=(const ComponentBase&) = delete;
    virtual ~ComponentBase() = default;

    // Every other component of the unit exists by now, though it may not be initialised yet.
    virtual bool Initialize(AvatarBase* unit);
    virtual void Update() {}
    virtual void OnSpirit(bool /*bEnter*/) {}
    virtual void OnPostInit() {}
    virtual void OnSummon() {}
    virtual void OnDestroy() {}

    // Null only before Initialize.
    AvatarBase* GetAvatar() const { return avatar_; }
    bool IsDead() const;
    bool NeedTick() const { return bNeedTick; }

protected:
    // Later on, for an update that has nothing to do for a while: it stops being called, and when it starts
    // again it runs in its place among the unit's components, from the same pass as if it had never stopped.
    // Stop it only when the update would do nothing until it starts again.
    void SetNeedTick(bool tick);

    // Set in Initialize to have Update called every frame.
    bool bNeedTick = false;

private:
    AvatarBase* avatar_ = nullptr;
};

// Marks a unit whose deeds can count toward achievements; the counting is the statistics' job.
class ComponentAchieve : public ComponentBase {};

}  // namespace Tavrin
