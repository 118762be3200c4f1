#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Lifetime.h"

namespace base {

// Names a function, or a member function of one object, in a form that can be compared.
class CallKey {
public:
    CallKey() = default;

    template <class Function>
    CallKey(const void* owner, Function function) : owner_(owner) {
        static_assert(sizeof function <= sizeof function_);
        std::memcpy(function_.data(), &function, sizeof function);
    }

    friend bool operator==(const CallKey&, const CallKey&) = default;

private:
    const void* owner_ = nullptr;
    std::array<void*, 2> function_{};
};

template <class Signature>
class Delegate;

// A listener or callback. Calling an empty one, or one whose owner is gone, does nothing and gives R().
//
//     Delegate(this, &Panel::OnClose)        equals every other made from the same two
//     Delegate<void()>(this, [this] {...})   equals its copies
//     Delegate<void()>([] {...})             has no owner, so it must capture nothing that can die
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, Owner*, Args...>
    Delegate(Owner* owner, Method method) {
        Bind([owner, method](Args... args) { return R((owner->*method)(std::forward<Args>(args)...)); });
        target_->key = CallKey(static_cast<const Tracked*>(owner), method);
        target_->Follow(*owner);
    }

    template <class Callable>
    requires(!std::is_member_function_pointer_v<Callable> && std::is_invocable_r_v<R, Callable&, Args...>)
        Delegate(const Tracked* owner, Callable callable) {
        Bind(std::move(callable));
        target_->Follow(*owner);
    }

    template <class Callable>
    requires(!std::same_as<Callable, Delegate> && std::is_invocable_r_v<R, Callable&, Args...>)
        Delegate(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            Bind(callable);
            target_->key = CallKey(nullptr, callable);
        } else {
            Bind(std::move(callable));
        }
    }

    R operator()(Args... args) const {
        if (!*this) return R();
        // The call may overwrite or destroy this delegate.
        const std::shared_ptr<Target> held = target_;
        return held->call(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return target_ && (!target_->owned || target_->life.Alive()); }
    // Whether it was ever given a call, alive or not. It reads nothing beyond the delegate itself.
    bool IsNull() const { return !target_; }
    bool IsOwnedBy(const Tracked& owner) const { return target_ && target_->life == owner.Life(); }
    // The life of the object that the call belongs to; none for a call without an owner.
    LifeSign Owner() const { return target_ ? target_->life : LifeSign(); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.target_ || !b.target_) return !a && !b;
        return a.target_->key == b.target_->key && a.target_->life == b.target_->life;
    }

private:
    struct Target {
        void Follow(const Tracked& owner) {
            life = owner.Life();
            owned = true;
        }

        std::function<R(Args...)> call;
        CallKey key;
        LifeSign life;
        bool owned = false;
    };

    void Bind(std::function<R(Args...)> call) {
        target_ = std::make_shared<Target>();
        target_->call = std::move(call);
        target_->key = CallKey(target_.get(), nullptr);
    }

    std::shared_ptr<Target> target_;
};

template <class Owner, class R, class Class, class... Args>
Delegate(Owner*, R (Class::*)(Args...)) -> Delegate<R(Args...)>;
template <class Owner, class R, class Class, class... Args>
Delegate(Owner*, R (Class::*)(Args...) const) -> Delegate<R(Args...)>;
template <class R, class... Args>
Delegate(R (*)(Args...)) -> Delegate<R(Args...)>;

// A list of listeners. A dispatch walks a snapshot, so a listener may add, remove and raise again: one that
// was added waits for the next dispatch, and one that was removed is still called by the dispatch under way.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    void operator+=(Listener listener) {
        std::erase_if(listeners_, [](const Listener& held) { return !held; });
        listeners_.push_back(std::move(listener));
    }

    // Removes the last listener equal to this one.
    void operator-=(const Listener& listener) {
        const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
    }

    void operator()(Args... args) const {
        if (listeners_.empty()) return;
        for (const Listener& listener : std::vector<Listener>(listeners_)) listener(args...);
    }

    void RemoveAllOf(const Tracked& owner) {
        std::erase_if(listeners_, [&](const Listener& held) { return held.IsOwnedBy(owner); });
    }

    bool Contains(const Listener& listener) const {
        return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
    }

    // Counts only listeners whose owner is still there.
    size_t Count() const {
        return std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return bool(l); });
    }

    bool Empty() const { return Count() == 0; }
    void Clear() { listeners_.clear(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace base
