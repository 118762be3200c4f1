#pragma once

#include <vector>

#include "core/Callback.h"

namespace Tavrin {

// The reply to a request: whether it succeeded.
struct WeakCallbackArgs {
    bool result = false;
};

// A reply with one to four values: TWeakCallbackArgs<std::string>{true, name}.
template <class... Values>
struct TWeakCallbackArgs;

template <class T1>
struct TWeakCallbackArgs<T1> {
    bool result = false;
    T1 v1{};
};

template <class T1, class T2>
struct TWeakCallbackArgs<T1, T2> {
    bool result = false;
    T1 v1{};
    T2 v2{};
};

template <class T1, class T2, class T3>
struct TWeakCallbackArgs<T1, T2, T3> {
    bool result = false;
    T1 v1{};
    T2 v2{};
    T3 v3{};
};

template <class T1, class T2, class T3, class T4>
struct TWeakCallbackArgs<T1, T2, T3, T4> {
    bool result = false;
    T1 v1{};
    T2 v2{};
    T3 v3{};
    T4 v4{};
};

// The callers that wait for replies of one kind. Each reply answers one of them: the last to ask whose
// owner still exists.
template <class Reply = WeakCallbackArgs>
class WeakCallback {
public:
    // A callback waits while its owner exists; one added with no owner is dead from the start.
    void Add(const base::Tracked* owner, Callback<const Reply&> callback) {
        DropDead();
        if (owner) waiting_.push_back(Callback<const Reply&>(owner, std::move(callback)));
    }

    // A callback that throws keeps waiting. One that asks again is answered by the next reply.
    void Fire(const Reply& reply) {
        DropDead();
        if (waiting_.empty()) return;
        const Callback<const Reply&> last = waiting_.back();
        waiting_.pop_back();
        try {
            last(reply);
        } catch (...) {
            waiting_.push_back(last);
            throw;
        }
    }

    int Count() const { return static_cast<int>(waiting_.size()); }

private:
    void DropDead() {
        std::erase_if(waiting_, [](const auto& callback) { return !callback; });
    }

    std::vector<Callback<const Reply&>> waiting_;
};

}  // namespace Tavrin
