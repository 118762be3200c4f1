#include "engine/scene/DelayedCalls.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/time/Time.h"

namespace engine {

void DelayedCalls::Add(Call call, float delay, float interval) {
    base::LifeSign owner = call.Owner();
    ++entriesOf_[owner];
    entries_.push_back({std::move(call), std::move(owner), interval});
    dues_.push_back(Time::PreciseNow() + delay);
}

void DelayedCalls::Cancel(const Call& call) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!IsSpent(i) && entries_[i].call == call) Spend(i);
    }
}

void DelayedCalls::CancelAllOf(const base::Tracked& owner) {
    const base::LifeSign& life = owner.Life();
    if (const auto count = entriesOf_.find(life); count == entriesOf_.end() || count->second == 0) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!IsSpent(i) && entries_[i].owner == life) Spend(i);
    }
}

bool DelayedCalls::Holds(const Call& call) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!IsSpent(i) && entries_[i].call == call) return true;
    }
    return false;
}

void DelayedCalls::FireDue() {
    std::vector<size_t> due;
    for (size_t i = 0; i < dues_.size(); ++i) {
        if (Time::HasReached(dues_[i])) due.push_back(i);
    }
    std::ranges::stable_sort(due, {}, [this](size_t i) { return dues_[i]; });

    for (const size_t index : due) {
        // An earlier call may have cancelled it.
        if (IsSpent(index)) continue;
        const Call call = entries_[index].call;
        // A call whose owner has gone is spent when it falls due, so that the list is swept without reaching
        // into every call it holds.
        if (entries_[index].interval > 0 && call) {
            dues_[index] = std::max(dues_[index] + entries_[index].interval, Time::PreciseNow());
        } else {
            Spend(index);
        }
        Guard(call);
    }
    if (2 * spentCount_ > entries_.size()) SweepSpent();
}

void DelayedCalls::Spend(size_t index) {
    Entry& entry = entries_[index];
    entry.call = nullptr;
    dues_[index] = kSpent;
    ++spentCount_;
    // An owner's count stays at 0 until the sweep, as most owners soon make another call.
    --entriesOf_.find(entry.owner)->second;
}

void DelayedCalls::SweepSpent() {
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (IsSpent(i)) continue;
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
            dues_[kept] = dues_[i];
        }
        ++kept;
    }
    entries_.resize(kept);
    dues_.resize(kept);
    spentCount_ = 0;
    std::erase_if(entriesOf_, [](const auto& count) { return count.second == 0; });
}

}  // namespace engine
