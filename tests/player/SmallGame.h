#pragma once

#include "data/records/level/LevelInfo.h"
#include "support/SaveFixture.h"

namespace Tavrin::test {

// A few cards, items, levels and achievements, and the defaults of a new save. The save is not open yet.
class SmallGame : public AccountFixture {
protected:
    void SetUp() override;

    static std::shared_ptr<LevelInfo> Level(const std::string& name) {
        return LevelInfo::datasByName()[name];
    }
};

// The same, seeded and open.
class OpenGame : public SmallGame {
protected:
    void SetUp() override;
};

}  // namespace Tavrin::test
