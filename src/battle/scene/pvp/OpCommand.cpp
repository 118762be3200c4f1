/*
 * Turns one JSON object of a step's message into an OpCommand. The letter under "c" decides which
 * further members are read, and those that the letter does not use keep the defaults of the
 * struct.
 */
#include "battle/scene/pvp/OpCommand.h"

#include "base/Numbers.h"
#include "core/DebugManager.h"
#include "net/Replies.h"

namespace Tavrin {

OpCommand OpCommand::Parse(const base::Json& object) {
    const auto text = [&](const char* name) { return object[name].AsString(); };
    const auto number = [&](const char* name) { return static_cast<float>(object[name].AsDouble()); };

    OpCommand parsed{.command = text("c"), .uid = text("uid")};
    // Text that is empty or longer than one letter becomes '\0', which no case takes, so "open"
    // ends in the default branch and is not mistaken for "o".
    switch (parsed.command.size() == 1 ? parsed.command[0] : '\0') {
        case 'h':
        case 'e': break;
        case 'o': parsed.open = base::TruncateToInt(object["f"].AsDouble()) == 1; break;
        case 'j': parsed.joyStickVec = {number("x"), number("y")}; break;
        case 't': parsed.spiritName = text("s"); break;
        case 'p':
            parsed.position = {number("px"), number("py"), number("pz")};
            parsed.rotation = {.x = number("rx"), .y = number("ry"), .z = number("rz"), .w = number("rw")};
            break;
        case 's':
            parsed.skillName = text("b");
            parsed.isNext = IsOn(object["n"]);
            break;
        case 'c':
            // Built afresh, so uid stays empty: this report concerns two players.
            return {.command = parsed.command,
                    .step = object["step"].AsInt(),
                    .uid1 = text("uid1"),
                    .uid2 = text("uid2"),
                    .uid1Str = text("uid1Str"),
                    .uid2Str = text("uid2Str")};
        default:
            DebugManager::LogError("SystemPvP::ParseCommand: " + TextForLog(object));
            return {.command = parsed.command};
    }
    return parsed;
}

}  // namespace Tavrin
