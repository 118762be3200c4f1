/*
 * Hands out slot numbers for the table of life counts and takes them back. Returned slots are used
 * before new ones, and one mutex guards both the queue and the next new number; neither function
 * touches the counts.
 */
#include "base/Lifetime.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace base::detail {
namespace {

struct FreeSlots {
    std::mutex lock;
    std::deque<uint32_t> given;
    uint32_t next = 1;
};

// Never destructed, since objects with a static lifetime may end after everything else.
FreeSlots& Free() {
    static auto* free = new FreeSlots;
    return *free;
}

}  // namespace

uint32_t Lives::counts_[kSlots];

uint32_t Lives::Take() {
    FreeSlots& free = Free();
    const std::lock_guard lock(free.lock);
    if (!free.given.empty()) {
        const uint32_t slot = free.given.front();
        free.given.pop_front();
        return slot;
    }
    // Checked before the increment, so the highest slot given is kSlots - 1, the table's last
    // index.
    if (free.next == kSlots) {
        std::fputs("more tracked objects alive at once than the table holds\n", stderr);
        std::abort();
    }
    return free.next++;
}

void Lives::Give(uint32_t slot) {
    FreeSlots& free = Free();
    const std::lock_guard lock(free.lock);
    free.given.push_back(slot);
}

}  // namespace base::detail
