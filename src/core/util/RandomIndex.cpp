/*
 * Moves on by a random step from 1 to count - 1, wrapping around; a count of 1 stays at 0.
 */
#include "core/util/RandomIndex.h"

#include "engine/time/Random.h"

namespace Tavrin {

int RandomIndex::getRandomIndex() {
    if (count_ > 1) index_ = (index_ + engine::Random::Range(1, count_)) % count_;
    return index_;
}

}  // namespace Tavrin
