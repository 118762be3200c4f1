/*
 * On its start, schedules the destruction of its whole object, not just of this component, after
 * LiveTime.
 */
#include "battle/scene/effects/AutoDestroyBehaviour.h"

#include "engine/resources/Fields.h"

namespace Tavrin {

ENGINE_COMPONENT(AutoDestroyBehaviour);

void AutoDestroyBehaviour::Describe(engine::Fields& fields) {
    fields("LiveTime", LiveTime);
}

void AutoDestroyBehaviour::OnStart() {
    Invoke([this] { engine::DestroyImmediate(&Node()); }, LiveTime);
}

}  // namespace Tavrin
