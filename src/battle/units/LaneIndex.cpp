/*
 * Keeps the units of each lane sorted by x within groups of equal mark, and renews that order only
 * when a query asks. A move merely queues the unit's Place; Current empties the queue before
 * SpotOf or a templated query in the header reads the lane. A Place repeats the x and order of its
 * unit's entry, by which Find reaches the entry with a binary search, so the two must change
 * together.
 */
#include "battle/units/LaneIndex.h"

#include "battle/units/AvatarBase.h"
#include "battle/units/components/MovementAgent.h"

namespace Tavrin {

LaneIndex::~LaneIndex() {
    Clear();
}

void LaneIndex::Add(AvatarBase& unit, std::uint32_t mark) {
    // A unit already known keeps its mark and order; Remark is the way to change the mark.
    if (places_.contains(&unit)) return;
    Lane& lane = lanes_[unit.wayId()];
    Entry entry{.unit = &unit, .x = ReadX(unit), .radius = 0, .order = registered_++};
    if (const MovementAgent* agent = unit.Agent()) entry.radius = agent->Radius();
    // Removing a unit does not lower this, so it stays an upper bound, at the price of a wider
    // scan in Within.
    lane.widest = std::max(lane.widest, entry.radius);
    Insert(GroupOf(lane, mark), entry);

    // The map's nodes stay put when it rehashes, so the owner and moved_ can hold this address
    // until the unit is removed.
    Place& place =
        places_.try_emplace(&unit, *this, unit, unit.wayId(), mark, entry.x, entry.order).first->second;
    if (const auto& owner = unit.Owner()) owner->AddMoveListener(place);
}

void LaneIndex::Remark(const AvatarBase& unit, std::uint32_t mark) {
    const auto found = places_.find(&unit);
    if (found == places_.end() || found->second.mark == mark) return;
    Place& place = found->second;
    Lane& lane = lanes_[place.wayId];
    // Take searches the group of place.mark, so the mark may change only after the entry is out.
    const Entry entry = Take(lane, place);
    Insert(GroupOf(lane, mark), entry);
    place.mark = mark;
}

void LaneIndex::Remove(AvatarBase& unit) {
    const auto found = places_.find(&unit);
    if (found == places_.end()) return;
    Place& place = found->second;
    if (const auto& owner = unit.Owner()) owner->RemoveMoveListener(place);
    // A move still queued would leave a dangling pointer for the next Current.
    std::erase(moved_, &place);
    Take(lanes_[place.wayId], place);
    places_.erase(found);
}

void LaneIndex::Clear() {
    for (auto& [unit, place] : places_) {
        if (const auto& owner = place.unit.Owner()) owner->RemoveMoveListener(place);
    }
    lanes_.clear();
    places_.clear();
    moved_.clear();
}

std::optional<LaneIndex::Spot> LaneIndex::SpotOf(const AvatarBase& unit, int wayId) {
    const auto found = places_.find(&unit);
    if (found == places_.end() || found->second.wayId != wayId) return std::nullopt;
    Place& place = found->second;
    Current(wayId);
    const Entry& entry = *Find(GroupOf(lanes_[wayId], place.mark), place);
    return Spot{entry.unit, entry.x, entry.radius, place.mark, entry.order};
}

void LaneIndex::Place::OnMoved(engine::SceneObject&) {
    // However often a unit moves between two queries, it is queued once.
    if (!std::exchange(moved, true)) index.moved_.push_back(this);
}

const LaneIndex::Lane* LaneIndex::Current(int wayId) {
    for (Place* place : std::exchange(moved_, {})) Reposition(*place);
    const auto found = lanes_.find(wayId);
    return found == lanes_.end() ? nullptr : &found->second;
}

// Units move little from one query to the next, so the entry walks to its new place.
void LaneIndex::Reposition(Place& place) {
    // Cleared before the position is read, so that a move told from here on queues the place
    // again.
    place.moved = false;
    Group& group = GroupOf(lanes_[place.wayId], place.mark);
    std::vector<Entry>& entries = group.entries;
    // Find searches by the old x, so it must run before place.x is renewed.
    auto entry = Find(group, place);
    place.x = entry->x = ReadX(place.unit);
    // With entries at 1, 4 and 6, a unit that goes from 1 to 5 swaps once, giving 4, 5, 6.
    while (entry != entries.begin() && *entry < *std::prev(entry)) {
        std::iter_swap(entry, std::prev(entry));
        --entry;
    }
    while (std::next(entry) != entries.end() && *std::next(entry) < *entry) {
        std::iter_swap(entry, std::next(entry));
        ++entry;
    }
}

// A group added here is empty and may shift the lane's other groups in memory, so callers insert
// at once and keep no older reference.
LaneIndex::Group& LaneIndex::GroupOf(Lane& lane, std::uint32_t mark) {
    const auto found = std::ranges::find(lane.groups, mark, &Group::mark);
    return found != lane.groups.end() ? *found : lane.groups.emplace_back(Group{.mark = mark, .entries = {}});
}

void LaneIndex::Insert(Group& group, const Entry& entry) {
    group.entries.insert(std::upper_bound(group.entries.begin(), group.entries.end(), entry), entry);
}

LaneIndex::Entry LaneIndex::Take(Lane& lane, const Place& place) {
    Group& group = GroupOf(lane, place.mark);
    const auto found = Find(group, place);
    const Entry entry = *found;
    group.entries.erase(found);
    if (group.entries.empty())
        std::erase_if(lane.groups, [](const Group& each) { return each.entries.empty(); });
    return entry;
}

std::vector<LaneIndex::Entry>::iterator LaneIndex::Find(Group& group, const Place& place) {
    const Entry key{.unit = &place.unit, .x = place.x, .radius = 0, .order = place.order};
    const auto found = std::lower_bound(group.entries.begin(), group.entries.end(), key);
    if (found != group.entries.end() && found->unit == &place.unit) return found;
    // Only an x that orders with nothing (not a number) gets here.
    return std::ranges::find(group.entries, &place.unit, &Entry::unit);
}

float LaneIndex::ReadX(AvatarBase& unit) {
    if (const auto& owner = unit.Owner()) owner->Position();
    return unit.position().x;
}

}  // namespace Tavrin
