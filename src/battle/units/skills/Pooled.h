#pragma once

#include <cstdint>
#include <memory>

namespace Tavrin {

// Base of casts and effects, which come from the battle's free lists. Either can be ended by its own work;
// it then goes back only when that work has unwound, so that nobody takes it while it is still running.
// T provides `void ReturnToPool()`.
template <class T>
class Pooled : public std::enable_shared_from_this<T> {
public:
    // Differs from one use of the object to the next.
    std::uint32_t Use() const { return use_; }

protected:
    // Keeps the object alive, and out of the pool, until the end of the scope.
    class Busy {
    public:
        explicit Busy(Pooled& object) : object_(object.shared_from_this()) { ++object.busyDepth_; }
        Busy(const Busy&) = delete;
        ~Busy() {
            Pooled& object = *object_;
            if (--object.busyDepth_ == 0 && object.releaseDue_) object.Release();
        }

    private:
        std::shared_ptr<T> object_;
    };

    void BeginUse() { ++use_; }

    void Release() {
        releaseDue_ = busyDepth_ > 0;
        if (!releaseDue_) static_cast<T*>(this)->ReturnToPool();
    }

private:
    std::uint32_t use_ = 0;
    int busyDepth_ = 0;
    bool releaseDue_ = false;
};

}  // namespace Tavrin
