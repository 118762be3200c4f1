#include "engine/physics/Contacts.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    if (ContactListener::Count() == 0) {
        touching_.clear();
        return {};
    }
    // A volume costs a world pose, so none is taken while nobody listens.
    FindListeners();
    if (!listeners_.empty()) GatherSpans();
    FindOverlaps();

    const std::vector<Collider*>& colliders = RunningList<Collider>::All();
    std::swap(touchedBefore_, touching_);
    touching_.clear();
    std::vector<Contact> begun;
    for (const auto [i, j] : overlaps_) {
        const Touch touch{colliders[i]->Id(), colliders[j]->Id()};
        touching_.push_back(touch);
        if (!std::ranges::binary_search(touchedBefore_, touch)) begun.push_back({colliders[i], colliders[j]});
    }
    std::ranges::sort(touching_);
    return begun;
}

void Contacts::FindListeners() {
    nodes_.clear();
    listeners_.clear();
    for (const Collider* collider : RunningList<Collider>::All()) {
        if (collider->Node().HasComponent<ContactListener>())
            listeners_.push_back(static_cast<int>(nodes_.size()));
        nodes_.push_back(&collider->Node());
    }
}

void Contacts::GatherSpans() {
    volumes_.clear();
    spans_.clear();
    widest_ = 0;
    for (const Collider* collider : RunningList<Collider>::All()) {
        volumes_.push_back(collider->WorldVolume());
        spans_.push_back(SpanOf(volumes_.back(), static_cast<int>(spans_.size())));
        widest_ = std::max(widest_, spans_.back().end - spans_.back().start);
    }
    std::ranges::sort(spans_, {}, &Span::start);
}

// Only the spans that start at most the widest span before a listener's start, and no later than its end, can
// meet its span. Each listener's pairs are put back in the order of the running list, the order of the calls.
void Contacts::FindOverlaps() {
    overlaps_.clear();
    for (const int i : listeners_) {
        const Span own = SpanOf(volumes_[i], i);
        const size_t firstOfListener = overlaps_.size();
        auto span = std::ranges::lower_bound(spans_, own.start - widest_, {}, &Span::start);
        for (; span != spans_.end() && span->start <= own.end; ++span) {
            const int j = span->index;
            if (span->end < own.start || nodes_[j] == nodes_[i] || !volumes_[i].Overlaps(volumes_[j]))
                continue;
            overlaps_.emplace_back(i, j);
        }
        std::sort(overlaps_.begin() + static_cast<std::ptrdiff_t>(firstOfListener), overlaps_.end());
    }
}

// The slack is far above the rounding in Volume::Overlaps and in the search, so that the spans of two volumes
// that overlap always meet. A span that is not finite covers every x.
Contacts::Span Contacts::SpanOf(const Volume& volume, int index) {
    constexpr float kSlack = 1e-5f;
    const float reach = std::abs(volume.halfSize.x) + std::abs(volume.radius);
    const float slack = kSlack * (std::abs(volume.center.x) + reach) + std::numeric_limits<float>::min();
    Span span{volume.center.x - reach - slack, volume.center.x + reach + slack, index};
    if (!std::isfinite(span.start) || !std::isfinite(span.end)) {
        span.start = -std::numeric_limits<float>::infinity();
        span.end = std::numeric_limits<float>::infinity();
    }
    return span;
}

}  // namespace engine
