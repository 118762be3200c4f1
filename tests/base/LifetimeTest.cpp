/*
 * Checks that a sign taken from a tracked object reports whether that very life still lasts,
 * whatever later reuses its slot. A life ends when the object is destroyed or expires, and
 * renewing starts another that older signs do not follow. The last test does the same with several
 * threads taking and returning slots at once.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "base/Lifetime.h"

namespace base {
namespace {

// Makes the two members public, so that tests can end and restart a life without destroying the
// object.
struct Thing : Tracked {
    using Tracked::Expire;
    using Tracked::Renew;
};

TEST(Lifetime, ASignOutlivesItsObjectAndNeverWakesForTheNextInItsPlace) {
    std::optional<Thing> first(std::in_place);
    const LifeSign sign = first->Life();
    EXPECT_TRUE(sign.Alive());
    first.reset();
    EXPECT_FALSE(sign.Alive());

    // Objects made now may take the slot that the first one gave back.
    std::vector<std::unique_ptr<Thing>> later;
    for (int i = 0; i < 8; ++i) later.push_back(std::make_unique<Thing>());
    EXPECT_FALSE(sign.Alive());
    for (const auto& thing : later) {
        EXPECT_TRUE(thing->Life().Alive());
        EXPECT_NE(thing->Life(), sign);
    }
    EXPECT_FALSE(LifeSign().Alive());
}

TEST(Lifetime, ExpiringAndRenewingEndTheOldLifeOnly) {
    Thing thing;
    const LifeSign old = thing.Life();
    thing.Expire();
    EXPECT_FALSE(old.Alive());
    EXPECT_FALSE(thing.Life().Alive());
    // Expiring a second time must do no harm, and Renew must still work after it.
    thing.Expire();
    thing.Renew();
    EXPECT_TRUE(thing.Life().Alive());
    EXPECT_FALSE(old.Alive());
    EXPECT_NE(thing.Life(), old);

    // A copy starts a life of its own; sharing one would end both objects' signs together.
    const Thing copy = thing;
    EXPECT_NE(copy.Life(), thing.Life());
    EXPECT_TRUE(copy.Life().Alive());
}

TEST(Lifetime, ThreadsMakingObjectsAtOnceGetLivesOfTheirOwn) {
    constexpr int kThreads = 4, kEach = 2000;
    // Both outer vectors get their full size before the threads start, so each thread touches only
    // its own element and needs no lock.
    std::vector<std::vector<LifeSign>> signs(kThreads);
    std::vector<std::vector<std::unique_ptr<Thing>>> things(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                things[t].push_back(std::make_unique<Thing>());
                if (i % 2 == 1) things[t].pop_back();  // Gives slots back while others take them.
            }
            for (const auto& thing : things[t]) signs[t].push_back(thing->Life());
        });
    }
    for (std::thread& thread : threads) thread.join();

    // Had two objects been given one life, ending one thread's objects would end some of another's.
    things[0].clear();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(signs[t].size(), size_t{kEach / 2});
        const bool ended = t == 0;
        EXPECT_EQ(std::ranges::count_if(signs[t], &LifeSign::Alive), ended ? 0 : kEach / 2) << "thread " << t;
    }
}

}  // namespace
}  // namespace base
