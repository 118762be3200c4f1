#pragma once

#include <set>
#include <utility>
#include <vector>

#include "base/Lifetime.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;

// Finds, in each fixed step, the colliders that have begun to touch, and tells their ContactListeners.
class Contacts : public base::Tracked {
public:
    // Joins the frame loop, if it has not yet.
    static void Watch();
    Contacts();

private:
    struct Contact {
        Ref<Collider> own;
        Ref<Collider> other;
    };

    void Step();
    std::vector<Contact> FindNewContacts();

    std::set<std::pair<int, int>> touching_;  // By the colliders' ids.
};

}  // namespace engine
