#include "engine/physics/Contacts.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/RunningList.h"
#include "engine/scene/Scene.h"

namespace engine {

void Contacts::Watch() {
    base::FirstUse<Contacts>();
}

Contacts::Contacts() {
    Scene::Get().onFixedStep += base::Delegate(this, &Contacts::Step);
}

// A listener may destroy either side, so each is checked again before every call.
void Contacts::Step() {
    for (const Contact& contact : FindNewContacts()) {
        if (!contact.own) continue;
        for (const Ref<Component>& component : contact.own->Node().GetComponents<Component>()) {
            auto* listener = ComponentAs<ContactListener>(component.Get());
            if (listener && contact.other) Guard([&] { listener->OnContact(*contact.other); });
        }
    }
}

std::vector<Contacts::Contact> Contacts::FindNewContacts() {
    const std::vector<Collider*>& colliders = RunningList<Collider>::All();
    volumes_.clear();
    for (const Collider* collider : colliders) volumes_.push_back(collider->WorldVolume());

    std::swap(touchedBefore_, touching_);
    touching_.clear();
    std::vector<Contact> begun;
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider* own = colliders[i];
        if (!own->Node().HasComponent<ContactListener>()) continue;
        for (size_t j = 0; j < colliders.size(); ++j) {
            Collider* other = colliders[j];
            if (&own->Node() == &other->Node() || !volumes_[i].Overlaps(volumes_[j])) continue;
            const Touch touch{own->Id(), other->Id()};
            touching_.push_back(touch);
            if (!std::ranges::binary_search(touchedBefore_, touch)) begun.push_back({own, other});
        }
    }
    std::ranges::sort(touching_);
    return begun;
}

}  // namespace engine
