#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/util/Utility.h"
#include "engine/scene/SceneObject.h"

namespace Tavrin {

class AvatarBase;

// The units of each lane in order of x, so that a query along a lane reads only the units within its reach
// instead of the whole lane. Distance along a lane is a matter of x alone (Utility::Distance), so the
// units nearest a point lie beside it in this order.
//
// A unit's object tells the index when it moves, and the unit takes its new place at the next query, by
// its position() as a walk over the lane would read it. Its radius is read when it joins: a unit's size is
// set before that and never changes. Each entry also keeps a mark that its owner gives and renews, and a
// lane keeps the units of each mark apart, so that a scan passes over every unit of a mark it does not want
// without reading one. Between units as near as each other, the one registered first comes first, as in a
// walk over the lane in order of registration.
class LaneIndex {
public:
    LaneIndex() = default;
    LaneIndex(const LaneIndex&) = delete;
    LaneIndex& operator=(const LaneIndex&) = delete;
    ~LaneIndex();

    // What the index knows of a unit.
    struct Spot {
        AvatarBase* unit = nullptr;
        float x = 0;
        float radius = 0;
        std::uint32_t mark = 0;
        std::uint64_t order = 0;  // Of registration: a unit registered later has a larger one.
    };

    // A unit joins the lane of its wayId() and stays there until it is removed.
    void Add(AvatarBase& unit, std::uint32_t mark);
    void Remark(const AvatarBase& unit, std::uint32_t mark);
    void Remove(AvatarBase& unit);
    void Clear();

    // The nearest unit of the lane nearer than `limit` that the tests take; `confirms` is asked only of a
    // unit that would be the nearest yet. `marks` is asked first, once for each mark in the lane, and must
    // take every unit that `admits` takes.
    template <class Marks, class Admits, class Confirms>
    AvatarBase* Nearest(int wayId, engine::Vec3 origin, float limit, Marks marks, Admits admits,
                        Confirms confirms);

    // In order of registration, the units of the lane nearer to `point` than `reach(radius)` for their own
    // radius that `keeps` takes, of the marks that `marks` takes. `marks` is asked first, once for each
    // mark in the lane, and the units of a mark that it refuses are passed over unread. `reach` must not
    // shrink as the radius grows.
    template <class Marks, class Reach, class Keeps>
    std::vector<Spot> Within(int wayId, engine::Vec3 point, Marks marks, Reach reach, Keeps keeps);

    // Where the unit is now in the lane, if it is in that lane.
    std::optional<Spot> SpotOf(const AvatarBase& unit, int wayId);

private:
    struct Entry {
        AvatarBase* unit;
        float x;
        float radius;
        std::uint64_t order;

        bool operator<(const Entry& other) const { return x != other.x ? x < other.x : order < other.order; }
    };

    // The units of a lane that have one mark.
    struct Group {
        std::uint32_t mark;
        std::vector<Entry> entries;  // By x, then by order.
    };

    struct Lane {
        std::vector<Group> groups;  // None is empty.
        float widest = 0;           // No unit of the lane has a larger radius.
    };

    // The nearest unit yet of a walk over the groups of a lane.
    struct Best {
        AvatarBase* unit = nullptr;
        std::uint64_t order = 0;
        float limit;
    };

    // Where the index last saw a unit. It hears of its moves.
    struct Place : engine::MoveListener {
        Place(LaneIndex& index, AvatarBase& unit, int wayId, std::uint32_t mark, float x, std::uint64_t order)
            : index(index), unit(unit), wayId(wayId), mark(mark), x(x), order(order) {}
        void OnMoved(engine::SceneObject& object) override;

        LaneIndex& index;
        AvatarBase& unit;
        int wayId;
        std::uint32_t mark;
        float x;
        std::uint64_t order;
        bool moved = false;
    };

    // The lane with every unit in its current place, or null when the lane has never had a unit.
    const Lane* Current(int wayId);
    void Reposition(Place& place);
    static Group& GroupOf(Lane& lane, std::uint32_t mark);
    static void Insert(Group& group, const Entry& entry);
    // Takes the unit's entry out of its group, and the group out of the lane when it empties.
    static Entry Take(Lane& lane, const Place& place);
    static std::vector<Entry>::iterator Find(Group& group, const Place& place);
    // Walks outwards from the origin, nearer side first, so that distances never fall.
    template <class Admits, class Confirms>
    static void Walk(const std::vector<Entry>& entries, engine::Vec3 origin, Best& nearest, Admits& admits,
                     Confirms& confirms);
    // Reads the unit's place; reading it also makes the unit's object tell of its next move.
    static float ReadX(AvatarBase& unit);
    static float DistanceTo(engine::Vec3 origin, const Entry& entry) {
        return Utility::Distance(origin, {entry.x, origin.y, origin.z});
    }

    std::map<int, Lane> lanes_;
    std::unordered_map<const AvatarBase*, Place> places_;
    std::vector<Place*> moved_;
    std::uint64_t registered_ = 0;
    // Within's scratch, kept for its capacity: what it found, and for each its order of registration above
    // its place there, so that one sort of plain numbers puts them in order.
    static constexpr int kPlaceBits = 24;
    std::vector<Spot> near_;
    std::vector<std::uint64_t> byOrder_;
};

template <class Marks, class Admits, class Confirms>
AvatarBase* LaneIndex::Nearest(int wayId, engine::Vec3 origin, float limit, Marks marks, Admits admits,
                               Confirms confirms) {
    const Lane* lane = Current(wayId);
    if (!lane) return nullptr;
    Best nearest{.limit = limit};
    for (const Group& group : lane->groups) {
        if (marks(group.mark)) Walk(group.entries, origin, nearest, admits, confirms);
    }
    return nearest.unit;
}

template <class Admits, class Confirms>
void LaneIndex::Walk(const std::vector<Entry>& entries, engine::Vec3 origin, Best& nearest, Admits& admits,
                     Confirms& confirms) {
    auto right = std::ranges::lower_bound(entries, origin.x, {}, &Entry::x);
    auto left = right;
    while (left != entries.begin() || right != entries.end()) {
        constexpr float kNone = std::numeric_limits<float>::infinity();
        const float toLeft = left != entries.begin() ? DistanceTo(origin, *std::prev(left)) : kNone;
        const float toRight = right != entries.end() ? DistanceTo(origin, *right) : kNone;
        const bool tie = toLeft == toRight && left != entries.begin() && right != entries.end();
        const bool leftFirst = toLeft < toRight || (tie && std::prev(left)->order < right->order);
        const Entry& entry = leftFirst ? *--left : *right++;
        const float distance = leftFirst ? toLeft : toRight;
        if (nearest.unit ? distance > nearest.limit : distance >= nearest.limit) break;
        // As near as the nearest yet, of another group: the one registered first wins.
        if (nearest.unit && distance == nearest.limit && entry.order > nearest.order) continue;
        if (!admits(*entry.unit) || !confirms(*entry.unit)) continue;
        nearest = {.unit = entry.unit, .order = entry.order, .limit = distance};
    }
}

template <class Marks, class Reach, class Keeps>
std::vector<LaneIndex::Spot> LaneIndex::Within(int wayId, engine::Vec3 point, Marks marks, Reach reach,
                                               Keeps keeps) {
    std::vector<Spot> found;
    const Lane* lane = Current(wayId);
    if (!lane) return found;
    const float bound = reach(lane->widest);
    near_.clear();
    byOrder_.clear();
    for (const Group& group : lane->groups) {
        if (!marks(group.mark)) continue;
        const std::vector<Entry>& entries = group.entries;
        const auto start = std::ranges::lower_bound(entries, point.x, {}, &Entry::x);
        auto first = start;
        while (first != entries.begin() && DistanceTo(point, *std::prev(first)) < bound) --first;
        auto last = start;
        while (last != entries.end() && DistanceTo(point, *last) < bound) ++last;
        for (auto entry = first; entry != last; ++entry) {
            const Spot spot{entry->unit, entry->x, entry->radius, group.mark, entry->order};
            if (DistanceTo(point, *entry) < reach(entry->radius) && keeps(spot)) {
                byOrder_.push_back(entry->order << kPlaceBits | near_.size());
                near_.push_back(spot);
            }
        }
    }
    std::ranges::sort(byOrder_);
    found.reserve(near_.size());
    for (const std::uint64_t key : byOrder_) found.push_back(near_[key & ((1u << kPlaceBits) - 1)]);
    return found;
}

}  // namespace Tavrin
