#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>

#include "battle/units/components/ComponentBase.h"

namespace Tavrin {

class ComponentAction;
class ComponentAI;
class ComponentAttribute;
class ComponentController;
class ComponentEvent;
class ComponentFaction;
class ComponentInventory;
class ComponentRune;
class ComponentSkill;
class ComponentSpirit;
class ComponentState;

// A unit's set of components. Every pass over them runs in type order.
class ComponentMgr {
public:
    // Makes the components that the unit's kind asks for, then sets them up.
    void Initialize(AvatarBase* unit);
    void OnPostInit();
    void OnSpirit(bool bEnter);
    void CustomUpdate();
    // Reads the component's NeedTick again. One that starts ticking during a pass still runs in it, at its
    // place, if the pass has not gone by.
    void RetickComponent(const ComponentBase& component);
    // Ends this and all later passes; the typed pointers below stay good.
    void OnDestroy();

    // Null when the set holds none of that type. Throws std::bad_cast unless T is the component's own class;
    // a base class is refused too.
    template <class T>
    T* GetComponent(eComponentType type) const {
        ComponentBase* component = Find(type);
        if (!component) return nullptr;
        if (typeid(*component) != typeid(T)) throw std::bad_cast();
        return static_cast<T*>(component);
    }
    AvatarBase* GetAvatar() const { return avatar_; }

    ComponentInventory* Inventory = nullptr;
    ComponentAttribute* Attribute = nullptr;
    ComponentAI* AI = nullptr;
    ComponentEvent* Event = nullptr;
    ComponentState* State = nullptr;
    ComponentSkill* Skill = nullptr;
    ComponentFaction* Faction = nullptr;
    ComponentAction* Action = nullptr;
    ComponentSpirit* Spirit = nullptr;
    ComponentAchieve* Achieve = nullptr;
    ComponentRune* Rune = nullptr;
    ComponentController* Controller = nullptr;

private:
    ComponentBase* Find(eComponentType type) const;
    void CreateComponents();
    void FillTypedPointers();
    template <class Step>
    void ForEach(Step step);
    // The first place at or after `from` whose component ticks, or the table's size.
    size_t NextTicking(size_t from) const;

    AvatarBase* avatar_ = nullptr;
    std::array<std::unique_ptr<ComponentBase>, static_cast<size_t>(eComponentType::End)> table_;
    uint32_t ticking_ = 0;  // A bit for each place in the table whose component ticks.
    bool destroyed_ = false;
};

}  // namespace Tavrin
