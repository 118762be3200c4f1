/*
 * Pins down a map that refills erased slots, the one freed last first, and per-type instances that
 * are built on first use and reset by scope.
 */
#include <gmock/gmock.h>

#include "base/FirstUse.h"
#include "base/OrderedMap.h"

namespace base {
namespace {

TEST(OrderedMap, ReusesTheSlotFreedLast) {
    OrderedMap<char, int> map = {{'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}};
    const int& kept = map['d'];
    for (const auto& [key, value] : map) {
        if (value % 2 == 1) map.erase(key);
    }
    // Erasing a and then c frees slots 0 and 2, so x takes slot 2, y slot 0, and z a new one at
    // the end. As b is still there, its emplace changes nothing.
    for (const char key : {'x', 'y', 'z', 'b'}) map.emplace(key, 0);
    EXPECT_THAT(map.Keys(), testing::ElementsAre('y', 'b', 'x', 'd', 'z'));
    EXPECT_EQ(map.at('b'), 2);
    EXPECT_EQ(&kept, map.Find('d'));
}

TEST(FirstUse, AccountResetSparesProcessInstances) {
    struct PerAccount;
    FirstUse<int>() = 1;
    FirstUse<int, PerAccount>(Scope::Account) = 2;
    ResetAccountInstances();
    EXPECT_EQ((ExistingInstance<int, PerAccount>()), nullptr);
    EXPECT_EQ(FirstUse<int>(), 1);
    ResetAllInstances();
    EXPECT_EQ(FirstUse<int>(), 0);
}

TEST(FirstUse, AFailedBuildCanBeTriedAgain) {
    const auto usesItself = [] { return FirstUse<long>(); };
    EXPECT_THROW(FirstUse<long>(Scope::Process, usesItself), std::logic_error);
    EXPECT_EQ(FirstUse<long>(Scope::Process, [] { return 7L; }), 7);
    ResetAllInstances();
}

}  // namespace
}  // namespace base
