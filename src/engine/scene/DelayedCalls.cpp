#include "engine/scene/DelayedCalls.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/time/Time.h"

namespace engine {

void DelayedCalls::Add(Call call, float delay, float interval) {
    base::LifeSign owner = call.Owner();
    ++entriesOf_[owner];
    entries_.push_back({std::move(call), std::move(owner), Time::PreciseNow() + delay, interval});
}

void DelayedCalls::Cancel(const Call& call) {
    for (Entry& entry : entries_) {
        if (entry.call == call) entry.call = nullptr;
    }
}

void DelayedCalls::CancelAllOf(const base::Tracked& owner) {
    const base::LifeSign& life = owner.Life();
    if (!entriesOf_.contains(life)) return;
    for (Entry& entry : entries_) {
        if (entry.owner == life) entry.call = nullptr;
    }
}

bool DelayedCalls::Holds(const Call& call) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.call == call; });
}

void DelayedCalls::FireDue() {
    std::vector<size_t> due;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (Time::HasReached(entries_[i].due)) due.push_back(i);
    }
    std::ranges::stable_sort(due, {}, [this](size_t i) { return entries_[i].due; });

    for (const size_t index : due) {
        Entry& entry = entries_[index];
        const Call call = entry.call;
        // A call whose owner has gone is spent when it falls due, so that the list is swept without reaching
        // into every call it holds.
        if (entry.interval > 0 && call) {
            entry.due = std::max(entry.due + entry.interval, Time::PreciseNow());
        } else {
            entry.call = nullptr;
        }
        Guard(call);
    }
    std::erase_if(entries_, [this](const Entry& entry) {
        if (!entry.call.IsNull()) return false;
        const auto count = entriesOf_.find(entry.owner);
        if (--count->second == 0) entriesOf_.erase(count);
        return true;
    });
}

}  // namespace engine
