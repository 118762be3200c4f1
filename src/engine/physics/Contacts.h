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

    // Where a collider's volume lies along x, a little widened; with the collider's index.
    struct Span {
        float start = 0;
        float end = 0;
        int index = 0;
    };

    void Step();
    std::vector<Contact> FindNewContacts();
    // Notes each collider's object, and which colliders have a listener.
    void FindListeners();
    // Notes each collider's volume and span, and orders the spans by start.
    void GatherSpans();
    // Pairs each listening collider with every collider of another object that it overlaps.
    void FindOverlaps();
    static Span SpanOf(const Volume& volume, int index);

    using Touch = std::pair<int, int>;  // The colliders' ids.

    // Sorted, and kept with the others from step to step so that a step allocates nothing new.
    std::vector<Touch> touching_;
    std::vector<Touch> touchedBefore_;
    // By index in the running list.
    std::vector<const SceneObject*> nodes_;
    std::vector<int> listeners_;
    std::vector<Volume> volumes_;
    // By start.
    std::vector<Span> spans_;
    float widest_ = 0;
    // The indices of a listening collider and of one it overlaps, in the order of the running list.
    std::vector<std::pair<int, int>> overlaps_;
};

}  // namespace engine
