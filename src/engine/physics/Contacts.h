#pragma once

#include <utility>
#include <vector>

#include "base/Lifetime.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

namespace engine {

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

    using Touch = std::pair<int, int>;  // The colliders' ids.

    // Sorted, and kept with the volumes from step to step so that a step allocates nothing new.
    std::vector<Touch> touching_;
    std::vector<Touch> touchedBefore_;
    std::vector<Volume> volumes_;
};

}  // namespace engine
