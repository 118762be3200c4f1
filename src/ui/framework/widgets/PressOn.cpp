/*
 * Turns one press into clicks: a hold repeats through a timer, a tap clicks on release, and one
 * slot shared by all instances remembers the holder.
 */
#include "ui/framework/widgets/PressOn.h"

#include "base/FirstUse.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"

namespace Tavrin {

namespace {

constexpr float kRepeatSeconds = 0.5f;

engine::Ref<PressOn>& Held() {
    return base::FirstUse<engine::Ref<PressOn>>();
}

}  // namespace

ENGINE_COMPONENT(PressOn);

PressOn& PressOn::Get(engine::SceneObject* object) {
    return *engine::Ref<engine::SceneObject>(object)->GetOrAddComponent<PressOn>();
}

bool PressOn::IsPressOn() {
    return Held() != nullptr;
}

// A hold of 1.2 s clicks at 0.5 and 1.0 s and, as repeated_ is set by then, not on release; a
// release at 0.3 s clicks once.
void PressOn::OnPress(bool pressed) {
    CancelInvoke(&PressOn::Repeat);
    Held() = pressed ? this : nullptr;
    if (pressed) {
        repeated_ = false;
        InvokeRepeating(&PressOn::Repeat, kRepeatSeconds, kRepeatSeconds);
    } else if (!repeated_) {
        Click();
    }
}

void PressOn::Repeat() {
    repeated_ = true;
    Click();
}

void PressOn::Click() {
    engine::Log::Info("PressOn click");
    onClick(&Node());
}

}  // namespace Tavrin
