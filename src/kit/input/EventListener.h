#pragma once

#include <functional>

#include "base/Delegate.h"
#include "engine/resources/Handler.h"
#include "engine/scene/Component.h"
#include "kit/input/PointerHandler.h"

namespace kit {

// Hands the pointer events of its object to one listener each; assigning a listener replaces the last. The
// object needs no collider: it takes the pointer over its widget, or with none over the widgets below it.
//
//     kit::EventListener::Get(card).onDrag = {this, &Hand::OnCardDrag};
class EventListener : public engine::Component, public PointerHandler {
public:
    // The object's listener, added when it has none.
    static EventListener& Get(engine::SceneObject* node);
    static EventListener& Get(const engine::Component* component);

    void Describe(engine::Fields& fields) override;

    base::Delegate<void(engine::SceneObject*)> onClick;
    base::Delegate<void(engine::SceneObject*, bool pressed)> onPress;
    base::Delegate<void(engine::SceneObject*, bool over)> onHover;
    base::Delegate<void(engine::SceneObject*, engine::Vec2 delta)> onDrag;
    base::Delegate<void(engine::SceneObject*, engine::SceneObject* dragged)> onDrop;

    // A template's own wiring, for an object that should not look like a Button.
    engine::Handler click;

private:
    void OnClick() override;
    void OnPress(bool pressed) override { onPress(&Node(), pressed); }
    void OnHover(bool over) override { onHover(&Node(), over); }
    void OnDrag(engine::Vec2 delta) override { onDrag(&Node(), delta); }
    void OnDrop(engine::SceneObject* dragged) override { onDrop(&Node(), dragged); }
    bool TakesDrags() const override { return static_cast<bool>(onDrag); }
};

// Binds the click of an object, or of a component's object; a null target is skipped. The method or lambda
// may take the clicked object or nothing, and goes quiet with its owner.
//
//     kit::BindClick(goBtnShop, this, &HomePanel::OnShopClick);
//     kit::BindClick(tab, this, [this, page] { ShowPage(page); });
template <class Target, class Owner, class Call>
void BindClick(const Target& target, Owner* owner, Call call) {
    if (!target) return;
    const auto listener = [=]([[maybe_unused]] engine::SceneObject* clicked) {
        if constexpr (std::invocable<Call, Owner*, engine::SceneObject*>) {
            std::invoke(call, owner, clicked);
        } else if constexpr (std::is_member_function_pointer_v<Call>) {
            std::invoke(call, owner);
        } else if constexpr (std::invocable<Call>) {
            call();
        } else {
            call(clicked);
        }
    };
    EventListener::Get(target).onClick = {owner, listener};
}

}  // namespace kit
