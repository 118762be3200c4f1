/*
 * Builds a unit's components and drives them through set-up, updates, spirit changes and
 * destruction. The table owns them, one place for each type, while the typed pointers are
 * shortcuts into it. Initialize creates all components before it sets any up, then gathers the
 * ticking set that CustomUpdate walks. Once OnDestroy has run, passes stop and lookups give null,
 * but the components live on until the manager itself goes.
 */
#include "battle/units/components/ComponentMgr.h"

#include <algorithm>
#include <bit>

#include "battle/ai/ComponentAI.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentController.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentInventory.h"
#include "battle/units/components/ComponentRune.h"
#include "battle/units/components/ComponentSpirit.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"

namespace Tavrin {

static_assert(static_cast<size_t>(eComponentType::End) < 32, "the ticking set has a bit for each type");

// A step can destroy the unit, which ends the pass.
template <class Step>
void ComponentMgr::ForEach(Step step) {
    for (const auto& component : table_) {
        if (destroyed_) return;
        if (component) step(*component);
    }
}

void ComponentMgr::Initialize(AvatarBase* unit) {
    avatar_ = unit;
    CreateComponents();
    // Comes before the set-up pass, so that a component finds the pointers to all the others
    // filled, whatever its place in the order.
    FillTypedPointers();
    ForEach([unit](ComponentBase& component) { component.Initialize(unit); });
    // A component says in its set-up whether it ticks, and may change its mind later. The others are left
    // alone in each frame, so that a crowded battle does not fetch them into the cache only to ask.
    ticking_ = 0;
    for (const auto& component : table_) {
        if (component) RetickComponent(*component);
    }
    OnPostInit();
    OnSpirit(false);
}

void ComponentMgr::CreateComponents() {
    for (size_t place = static_cast<size_t>(eComponentType::Inventory); place < table_.size(); ++place) {
        const auto type = static_cast<eComponentType>(place);
        // The place of a type that the unit does not need stays null, and so does its typed
        // pointer.
        if (!avatar_->NeedCreteComponent(type)) continue;
        table_[place] = ComponentBase::ComponentFactory(type);
        if (!table_[place]) DebugManager::LogError("Create Component failed, type " + base::EnumName(type));
    }
}

void ComponentMgr::FillTypedPointers() {
    Inventory = GetComponent<ComponentInventory>(eComponentType::Inventory);
    Attribute = GetComponent<ComponentAttribute>(eComponentType::Attribute);
    AI = GetComponent<ComponentAI>(eComponentType::AI);
    Event = GetComponent<ComponentEvent>(eComponentType::Event);
    State = GetComponent<ComponentState>(eComponentType::State);
    Skill = GetComponent<ComponentSkill>(eComponentType::Skill);
    Faction = GetComponent<ComponentFaction>(eComponentType::Faction);
    Action = GetComponent<ComponentAction>(eComponentType::Action);
    Spirit = GetComponent<ComponentSpirit>(eComponentType::Spirit);
    Achieve = GetComponent<ComponentAchieve>(eComponentType::Achieve);
    Rune = GetComponent<ComponentRune>(eComponentType::Rune);
    Controller = GetComponent<ComponentController>(eComponentType::Controller);
}

void ComponentMgr::OnPostInit() {
    ForEach([](ComponentBase& component) { component.OnPostInit(); });
}

void ComponentMgr::OnSpirit(bool bEnter) {
    ForEach([bEnter](ComponentBase& component) { component.OnSpirit(bEnter); });
}

// The ticking set is read afresh at each step, since an update may change it.
void ComponentMgr::CustomUpdate() {
    for (size_t place = NextTicking(0); place < table_.size(); place = NextTicking(place + 1)) {
        if (destroyed_) return;
        // Not tested for null, because RetickComponent sets a bit only for a component that it
        // found in the table.
        table_[place]->Update();
    }
}

void ComponentMgr::RetickComponent(const ComponentBase& component) {
    const auto place = std::ranges::find(table_, &component, &std::unique_ptr<ComponentBase>::get);
    // A component that this table does not hold is ignored.
    if (place == table_.end()) return;
    const uint32_t bit = 1u << (place - table_.begin());
    ticking_ = component.NeedTick() ? ticking_ | bit : ticking_ & ~bit;
}

size_t ComponentMgr::NextTicking(size_t from) const {
    // Clears the bits below `from`. With places 1, 2 and 4 ticking (binary 10110) and `from` at 3,
    // the mask leaves 10000, which gives 4. `from` can reach the table's size, and the assertion
    // above keeps that shift below 32.
    const uint32_t later = ticking_ & ~((1u << from) - 1);
    return later == 0 ? table_.size() : static_cast<size_t>(std::countr_zero(later));
}

void ComponentMgr::OnDestroy() {
    ForEach([](ComponentBase& component) { component.OnDestroy(); });
    // Set after the pass, since ForEach would otherwise stop at once, and so that components can
    // still look each other up while they shut down. A second call then does nothing.
    destroyed_ = true;
}

ComponentBase* ComponentMgr::Find(eComponentType type) const {
    const auto place = static_cast<size_t>(type);
    return destroyed_ || place >= table_.size() ? nullptr : table_[place].get();
}

}  // namespace Tavrin
