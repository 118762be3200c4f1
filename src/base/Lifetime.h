#pragma once

#include <atomic>
#include <cstdint>

namespace base {

namespace detail {

// Every Tracked object holds a slot in one table, whose count moves on when the object's life ends. A sign
// is the slot and the count that the life began with, so it stays small, copies without touching shared
// memory, and asks one compact table whether the life goes on. A slot is given again once its object is
// destructed, the one given back longest ago first; its count only grows, so an old sign could match a
// later life only after its slot had held four billion more. The table takes address space for the most
// objects that can live at once, but memory only for the slots that have been used.
class Lives {
public:
    static constexpr uint32_t kSlots = 1u << 22;

    static uint32_t Count(uint32_t slot) {
        return std::atomic_ref<uint32_t>(counts_[slot]).load(std::memory_order_acquire);
    }
    // Moves the slot's count on, so that no sign of the life that had `count` matches any more.
    static void End(uint32_t slot, uint32_t count) {
        std::atomic_ref<uint32_t>(counts_[slot])
            .compare_exchange_strong(count, count + 1, std::memory_order_acq_rel);
    }
    // A free slot, whose current count begins a life.
    static uint32_t Take();
    static void Give(uint32_t slot);

private:
    // Plain zeros in static storage, so that objects made before any code has run find the table ready.
    static uint32_t counts_[kSlots];
};

}  // namespace detail

// Tells whether a Tracked object is still there. It may outlive the object.
class LifeSign {
public:
    LifeSign() = default;

    bool Alive() const { return slot_ != 0 && detail::Lives::Count(slot_) == count_; }
    friend bool operator==(const LifeSign&, const LifeSign&) = default;

    struct Hash {
        size_t operator()(const LifeSign& sign) const { return (uint64_t{sign.slot_} << 32) | sign.count_; }
    };

private:
    friend class Tracked;
    uint32_t slot_ = 0;  // Slot 0 is never given, so a default sign is never alive.
    uint32_t count_ = 0;
};

// Base of whatever owns listeners or is held by checked handles. They all go quiet when the object is
// destructed, or earlier when it calls Expire.
class Tracked {
public:
    const LifeSign& Life() const { return life_; }

protected:
    Tracked() {
        life_.slot_ = detail::Lives::Take();
        life_.count_ = detail::Lives::Count(life_.slot_);
    }
    // A copy is another object, with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() {
        Expire();
        detail::Lives::Give(life_.slot_);
    }

    void Expire() { detail::Lives::End(life_.slot_, life_.count_); }

    // Begins a new life, for a pooled object: what listened for its last use stays quiet.
    void Renew() {
        Expire();
        life_.count_ = detail::Lives::Count(life_.slot_);
    }

private:
    LifeSign life_;
};

}  // namespace base
