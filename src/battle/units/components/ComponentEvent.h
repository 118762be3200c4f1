#pragma once

#include <string>
#include <tuple>

#include "base/Delegate.h"
#include "battle/units/components/ComponentBase.h"

namespace Tavrin {

class Spirit;

// Tells listeners what happens to one unit. Each event has one signature, checked while compiling:
//
//     events->AddListener<eLocalEvent::damaged>({this, &ComponentAI::OnEventDamageded});
//     events->Broadcast<eLocalEvent::damaged>(caster, source);
//
// Listeners of the end table run after all those of the normal table.
class ComponentEvent : public ComponentBase {
    // In the order of eLocalEvent.
    using Table = std::tuple<
        // attrChanged: key, new value, old value, kind of change, maximum
        base::Event<const std::string&, float, float, eAttributeChangeType, float>,
        base::Event<bool>,                        // dead: always false
        base::Event<>,                            // preDead: hp is about to be stored as 0
        base::Event<bool, Spirit*>,               // transform: entered, the form
        base::Event<>,                            // hitted
        base::Event<AvatarBase*, int>,            // damaged: caster, damage source
        base::Event<AvatarBase*>,                 // targetDead: the victim
        base::Event<>,                            // revive
        base::Event<const std::string&>,          // useSkill: skill name
        base::Event<AvatarBase*>,                 // useSneerSkill: caster
        base::Event<const std::string&>,          // skillEnd: skill name
        base::Event<AvatarBase*, float, float>>;  // damagedHp: target, its hp, its maximum

public:
    using eLocalEvent = Tavrin::eLocalEvent;
    template <eLocalEvent E>
    using Listener = typename std::tuple_element_t<static_cast<size_t>(E), Table>::Listener;

    ComponentEvent();
    ~ComponentEvent() override;

    template <eLocalEvent E>
    void AddListener(Listener<E> listener) {
        ListOf<E>(normal_) += std::move(listener);
    }
    template <eLocalEvent E>
    void AddListenerEnd(Listener<E> listener) {
        ListOf<E>(end_) += std::move(listener);
    }
    template <eLocalEvent E>
    void RemoveListener(const Listener<E>& listener) {
        ListOf<E>(normal_) -= listener;
    }
    template <eLocalEvent E>
    void RemoveListener_End(const Listener<E>& listener) {
        ListOf<E>(end_) -= listener;
    }
    // Removes every listener of that owner from both tables.
    void RemoveAllOf(const base::Tracked& owner);

    // The end table is read after the normal one has run, so it sees that one's changes.
    template <eLocalEvent E, class... Args>
    void Broadcast(const Args&... args) {
        ListOf<E>(normal_)(args...);
        ListOf<E>(end_)(args...);
    }

    void OnDestroy() override;

private:
    template <eLocalEvent E>
    static auto& ListOf(Table& table) {
        return std::get<static_cast<size_t>(E)>(table);
    }

    Table normal_;
    Table end_;
};

}  // namespace Tavrin
