#pragma once

#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Delegate.h"

namespace engine {

// The scene's list of calls that wait for a moment of game time.
class DelayedCalls {
public:
    using Call = base::Delegate<void()>;

    // An interval above 0 repeats the call, at most once a frame.
    void Add(Call call, float delay, float interval);
    void Cancel(const Call& call);
    void CancelAllOf(const base::Tracked& owner);
    bool Holds(const Call& call) const;

    // Earliest first. Calls added meanwhile wait for the next frame.
    void FireDue();

private:
    static constexpr double kSpent = std::numeric_limits<double>::infinity();

    struct Entry {
        Call call;  // Emptied when it is spent or cancelled, or falls due after its owner has gone.
        // Kept beside the call, so that cancelling all of an object's calls reads the list alone.
        base::LifeSign owner;
        float interval;
    };

    bool IsSpent(size_t index) const { return dues_[index] == kSpent; }
    void Spend(size_t index);
    void SweepSpent();

    std::vector<Entry> entries_;
    // When each entry falls due, in the same order, or kSpent: a frame reads this list alone to find the
    // calls that are due, and spent entries are swept only once they are half of the list.
    std::vector<double> dues_;
    size_t spentCount_ = 0;
    // How many live entries each owner has, so that cancelling the calls of an owner with none reads nothing.
    // Owners left with none are forgotten at the sweep.
    std::unordered_map<base::LifeSign, int, base::LifeSign::Hash> entriesOf_;
};

}  // namespace engine
