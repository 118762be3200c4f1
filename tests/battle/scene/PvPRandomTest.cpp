#include <gtest/gtest.h>

#include <bit>
#include <climits>

#include "base/FirstUse.h"
#include "battle/scene/level/PvPRandom.h"

namespace Tavrin {
namespace {

std::uint32_t MixedDraw(PvPRandom& random, int n) {
    switch (n % 4) {
        case 0: return random.Range(-n, n + 7);
        case 1: return random.Range(5, 5);
        case 2: return random.Range(-2000000000, 2000000000);
        default: return std::bit_cast<std::uint32_t>(random.Range(-1.5f, static_cast<float>(n)));
    }
}

// The digests come from a separate model of the generator, pvp_random_reference.py beside this file.
TEST(PvPRandom, TenThousandMixedDrawsNeverChange) {
    const std::pair<int, std::uint32_t> digests[] = {
        {100, 2569035076u}, {0, 4263695906u}, {INT_MIN, 3846806918u}};
    for (const auto& [seed, expected] : digests) {
        PvPRandom random(seed);
        std::uint32_t digest = 0;
        for (int n = 0; n < 10000; ++n) digest = digest * 31 + MixedDraw(random, n);
        EXPECT_EQ(digest, expected) << seed;
    }
}

TEST(PvPRandom, StreamsShareOneSequenceAndASeedWaitsForTheReset) {
    base::ResetAllInstances();
    PvPRandomList::GetInst(0);
    PvPRandomList::Seed(7);
    EXPECT_THROW(PvPRandomList::GetInst(0).Range(1, 0), std::invalid_argument);
    int stream = 0;
    for (const int expected : {96, 15, 66, 90, 35})
        EXPECT_EQ(PvPRandomList::GetInst(++stream).Range(0, 100), expected);

    PvPRandomList::Reset();
    EXPECT_EQ(PvPRandomList::GetInst(0).Range(0, INT_MAX), PvPRandom(-7).Range(0, INT_MAX));
}

}  // namespace
}  // namespace Tavrin
