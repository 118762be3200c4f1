#include "engine/physics/Contacts.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/RunningList.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool HasListener(const SceneObject& node) {
    return std::ranges::any_of(node.ComponentList(), [](const auto& component) {
        return dynamic_cast<ContactListener*>(component.get()) != nullptr;
    });
}

}  // namespace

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
            auto* listener = dynamic_cast<ContactListener*>(component.Get());
            if (listener && contact.other) Guard([&] { listener->OnContact(*contact.other); });
        }
    }
}

std::vector<Contacts::Contact> Contacts::FindNewContacts() {
    const std::vector<Collider*>& colliders = RunningList<Collider>::All();
    std::vector<Volume> volumes;
    for (const Collider* collider : colliders) volumes.push_back(collider->WorldVolume());

    const std::set<std::pair<int, int>> touchedBefore = std::exchange(touching_, {});
    std::vector<Contact> begun;
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider* own = colliders[i];
        if (!HasListener(own->Node())) continue;
        for (size_t j = 0; j < colliders.size(); ++j) {
            Collider* other = colliders[j];
            if (&own->Node() == &other->Node() || !volumes[i].Overlaps(volumes[j])) continue;
            touching_.emplace(own->Id(), other->Id());
            if (!touchedBefore.contains({own->Id(), other->Id()})) begun.push_back({own, other});
        }
    }
    return begun;
}

}  // namespace engine
