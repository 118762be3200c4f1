#include "battle/units/LaneIndex.h"

#include "battle/units/AvatarBase.h"
#include "battle/units/components/MovementAgent.h"

namespace Tavrin {

LaneIndex::~LaneIndex() {
    Clear();
}

void LaneIndex::Add(AvatarBase& unit, std::uint32_t mark) {
    if (places_.contains(&unit)) return;
    Lane& lane = lanes_[unit.wayId()];
    Entry entry{{.unit = &unit, .x = ReadX(unit), .mark = mark}, registered_++};
    if (const MovementAgent* agent = unit.Agent()) entry.radius = agent->Radius();
    lane.widest = std::max(lane.widest, entry.radius);
    lane.entries.insert(std::upper_bound(lane.entries.begin(), lane.entries.end(), entry), entry);

    Place& place = places_.try_emplace(&unit, *this, unit, unit.wayId(), entry.x, entry.order).first->second;
    if (const auto& owner = unit.Owner()) owner->SetMoveListener(&place);
}

void LaneIndex::Remark(const AvatarBase& unit, std::uint32_t mark) {
    const auto found = places_.find(&unit);
    if (found != places_.end()) Find(lanes_[found->second.wayId], found->second)->mark = mark;
}

void LaneIndex::Remove(AvatarBase& unit) {
    const auto found = places_.find(&unit);
    if (found == places_.end()) return;
    Place& place = found->second;
    if (const auto& owner = unit.Owner()) owner->SetMoveListener(nullptr);
    std::erase(moved_, &place);
    Lane& lane = lanes_[place.wayId];
    lane.entries.erase(Find(lane, place));
    places_.erase(found);
}

void LaneIndex::Clear() {
    for (auto& [unit, place] : places_) {
        if (const auto& owner = place.unit.Owner()) owner->SetMoveListener(nullptr);
    }
    lanes_.clear();
    places_.clear();
    moved_.clear();
}

void LaneIndex::Place::OnMoved(engine::SceneObject&) {
    if (!std::exchange(moved, true)) index.moved_.push_back(this);
}

const LaneIndex::Lane* LaneIndex::Current(int wayId) {
    for (Place* place : std::exchange(moved_, {})) Reposition(*place);
    const auto found = lanes_.find(wayId);
    return found == lanes_.end() ? nullptr : &found->second;
}

// Units move little from one query to the next, so the entry walks to its new place.
void LaneIndex::Reposition(Place& place) {
    place.moved = false;
    Lane& lane = lanes_[place.wayId];
    auto entry = Find(lane, place);
    place.x = entry->x = ReadX(place.unit);
    while (entry != lane.entries.begin() && *entry < *std::prev(entry)) {
        std::iter_swap(entry, std::prev(entry));
        --entry;
    }
    while (std::next(entry) != lane.entries.end() && *std::next(entry) < *entry) {
        std::iter_swap(entry, std::next(entry));
        ++entry;
    }
}

std::vector<LaneIndex::Entry>::iterator LaneIndex::Find(Lane& lane, const Place& place) {
    const Entry key{{.unit = &place.unit, .x = place.x}, place.order};
    const auto found = std::lower_bound(lane.entries.begin(), lane.entries.end(), key);
    if (found != lane.entries.end() && found->unit == &place.unit) return found;
    // Only an x that orders with nothing (not a number) gets here.
    return std::ranges::find(lane.entries, &place.unit, &Entry::unit);
}

float LaneIndex::ReadX(AvatarBase& unit) {
    if (const auto& owner = unit.Owner()) owner->Position();
    return unit.position().x;
}

}  // namespace Tavrin
