#pragma once

#include <string>

#include "base/Json.h"
#include "engine/Math.h"

namespace Tavrin {

// One player's command in one step of a PvP match. Its letter says which members count.
struct OpCommand {
    // An unknown letter is logged, and kept with nothing else.
    static OpCommand Parse(const base::Json& object);

    std::string command;
    std::string uid;  // All but "c". "h" and "e", an animation's hit and end, have no more.

    bool open = false;               // "o": the hero fights by itself.
    engine::Vec2 joyStickVec{0, 0};  // "j"
    engine::Vec3 position{0, 0, 0};  // "p"
    engine::Quat rotation;
    std::string skillName;  // "s"
    bool isNext = false;
    std::string spiritName;  // "t"

    // "c": the room found that the two players' checks of a step differ.
    int step = 0;
    std::string uid1, uid2;
    std::string uid1Str, uid2Str;
};

}  // namespace Tavrin
