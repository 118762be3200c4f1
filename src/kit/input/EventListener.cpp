/*
 * Passes a click first to the wiring a template gave and then to the listener assigned in code;
 * Get adds the component to an object that lacks one.
 */
#include "kit/input/EventListener.h"

#include "engine/resources/Fields.h"

namespace kit {

ENGINE_COMPONENT(EventListener);

EventListener& EventListener::Get(engine::SceneObject* node) {
    return *engine::Ref<engine::SceneObject>(node)->GetOrAddComponent<EventListener>();
}

EventListener& EventListener::Get(const engine::Component* component) {
    return Get(component ? &component->Node() : nullptr);
}

void EventListener::Describe(engine::Fields& fields) {
    fields("click", click);
}

void EventListener::OnClick() {
    click();
    onClick(&Node());
}

}  // namespace kit
